// Lateral Loads...: the seismic or wind generator, its table redrawn at
// every change, its message below it while a value does not read.
pagePart((page) => {
  const { session } = page;
  addMarkup(document.body, `
<dialog id="frmLoads"><form method="dialog">
  <h3>Lateral Loads</h3>
  <div class="grids">
    <div>
      <div id="tcLoads" class="tabs">
        <label><input type="radio" name="tcLoads" id="tsSeismic" value="seismic"> Seismic</label>
        <label><input type="radio" name="tcLoads" id="tsWind" value="wind"> Wind</label>
      </div>
      <fieldset id="pageSeismic">
        <label><input type="radio" name="shear" id="rbBaseShear"> <span id="lbBaseShear">Base shear V</span> <input id="edBaseShear" type="text"></label>
        <label><input type="radio" name="shear" id="rbCoefficient"> Coefficient C_s <input id="edCoefficient" type="text"></label>
        <label><input type="radio" name="exponent" id="rbExponent"> Exponent k <input id="edExponent" type="text"></label>
        <label><input type="radio" name="exponent" id="rbPeriod"> Period T (s) <input id="edPeriod" type="text"></label>
        <label><input type="checkbox" id="cbTopForce"> Roof force F_t = 0.07 T V</label>
        <label>Frame's share s <input id="edShare" type="text"></label>
        <table id="sgWeights"></table>
      </fieldset>
      <fieldset id="pageWind">
        <label><input type="radio" name="pressure" id="rbUniform"> <span id="lbUniform">Uniform pressure p</span> <input id="edPressure" type="text"></label>
        <label><input type="radio" name="pressure" id="rbProfile"> Profile: height, pressure</label>
        <table id="sgProfile"></table>
        <label><span id="lbTributary">Tributary width b</span> <input id="edTributary" type="text"></label>
        <label><span id="lbParapet">Parapet height</span> <input id="edParapet" type="text"></label>
      </fieldset>
    </div>
    <div>
      <p>Level forces of the page shown</p>
      <div class="scroll"><table id="sgGenerated"></table></div>
      <p id="lbMessage" role="status"></p>
    </div>
  </div>
  <menu><button value="apply" id="loadsApply">Apply</button><button value="ok" id="loadsOK">OK</button><button value="cancel">Cancel</button></menu>
</form></dialog>
`);

  function loadsKind() {
    return $("tsWind").checked ? "wind" : "seismic";
  }
  function loadsValues() {
    const flag = (id) => ($(id).checked ? "1" : "0");
    return [flag("rbBaseShear"), $("edBaseShear").value, $("edCoefficient").value, flag("rbExponent"),
      $("edExponent").value, $("edPeriod").value, flag("cbTopForce"), $("edShare").value,
      flag("rbUniform"), $("edPressure").value, $("edTributary").value, $("edParapet").value].join("\n") + "\n";
  }
  function loadsArguments() {
    return [loadsKind(), loadsValues(), gridValues($("sgWeights")), tableValues($("sgProfile"))];
  }
  function updateLoads() {
    $("pageSeismic").hidden = $("tsWind").checked;
    $("pageWind").hidden = !$("tsWind").checked;
    $("edBaseShear").disabled = !$("rbBaseShear").checked;
    $("edCoefficient").disabled = $("rbBaseShear").checked;
    $("edExponent").disabled = !$("rbExponent").checked;
    // The roof force needs the period whatever gives the exponent.
    $("edPeriod").disabled = !$("rbPeriod").checked && !$("cbTopForce").checked;
    $("edPressure").disabled = !$("rbUniform").checked;
    for (const input of $("sgProfile").querySelectorAll("input")) input.disabled = $("rbUniform").checked;
    const grid = $("sgGenerated");
    grid.replaceChildren();
    // Weights not yet typed are what is still to do, not a fault.
    const weights = Array.from($("sgWeights").querySelectorAll("input"));
    if (!$("tsWind").checked && weights.some((input) => input.value.trim() === "")) {
      $("lbMessage").textContent = "Enter the seismic weight of every level";
      return;
    }
    const table = session.loadsTable(...loadsArguments());
    if (table.startsWith("!")) {
      $("lbMessage").textContent = table.slice(1);
      return;
    }
    $("lbMessage").textContent = "";
    for (const line of lines(table)) {
      const row = grid.insertRow();
      for (const cell of line.split("\t")) row.insertCell().textContent = cell;
    }
  }
  $("Loads1").addEventListener("click", () => {
    const [values, weights, profile, words] = session.loadsTexts().split("\f");
    const v = lines(values);
    const [force, length, pressure] = lines(words);
    $(v[0] === "wind" ? "tsWind" : "tsSeismic").checked = true;
    $(v[1] === "1" ? "rbBaseShear" : "rbCoefficient").checked = true;
    $("edBaseShear").value = v[2];
    $("edCoefficient").value = v[3];
    $(v[4] === "1" ? "rbExponent" : "rbPeriod").checked = true;
    $("edExponent").value = v[5];
    $("edPeriod").value = v[6];
    $("cbTopForce").checked = v[7] === "1";
    $("edShare").value = v[8];
    $(v[9] === "1" ? "rbUniform" : "rbProfile").checked = true;
    $("edPressure").value = v[10];
    $("edTributary").value = v[11];
    $("edParapet").value = v[12];
    $("lbBaseShear").textContent = "Base shear V (" + force + ")";
    $("lbUniform").textContent = "Uniform pressure p (" + pressure + ")";
    $("lbTributary").textContent = "Tributary width b (" + length + ")";
    $("lbParapet").textContent = "Parapet height (" + length + ")";
    const m = session.storeys();
    gridRows($("sgWeights"), "Weight (" + force + ")", Array.from({ length: m }, (_, i) => String(i + 1)), lines(weights));
    const points = lines(profile).map((p) => p.split("\t"));
    // As many points as the desktop's grid has rows.
    while (points.length < 20) points.push(["", ""]);
    tableRows($("sgProfile"), ["", "Height (" + length + ")", "Pressure (" + pressure + ")"], points);
    updateLoads();
    openDialog($("frmLoads"));
  });
  $("frmLoads").addEventListener("input", updateLoads);
  $("frmLoads").addEventListener("change", updateLoads);
  // OK and Apply set every level's force; a value that does not read keeps the dialog open.
  for (const id of ["loadsOK", "loadsApply"])
    commitButton($("frmLoads"), $(id), () => {
      const message = session.storeLoads(...loadsArguments());
      if (!message) page.changed();
      return message;
    }, { stayOpen: id === "loadsApply" });
});
