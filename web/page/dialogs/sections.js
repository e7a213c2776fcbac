// Sections...: the members' second moments of area and areas, the elastic
// modulus and the drift limit.
pagePart((page) => {
  const { session } = page;
  addMarkup(document.body, `
<dialog id="frmSections"><form method="dialog">
  <h3>Sections</h3>
  <label>Elastic modulus <input id="edModulus" type="text"> <select id="cbModulusUnit"><option>MPa</option><option>GPa</option><option>kN/m2</option><option>kg/cm2</option><option>ksi</option><option>psi</option></select></label>
  <label>Second moments of area <select id="cbInertiaUnit"><option>relative</option><option>m4</option><option>cm4</option><option>mm4</option><option>ft4</option><option>in4</option></select></label>
  <label>Areas <select id="cbAreaUnit"><option>relative</option><option>m2</option><option>cm2</option><option>mm2</option><option>ft2</option><option>in2</option></select></label>
  <label>Drift limit h/ <input id="edDriftLimit" type="text"></label>
  <div class="grids">
    <table id="sgColumnInertia"></table>
    <table id="sgBeamInertia"></table>
    <table id="sgColumnAreas"></table>
  </div>
  <menu><button value="ok" id="sectionsOK">OK</button><button value="cancel">Cancel</button></menu>
</form></dialog>`);

  $("Sections1").addEventListener("click", () => {
    const [ci, bi, ca, choices] = session.sections().split("\f");
    const [modulus, modulusUnit, inertiaUnit, areaUnit, drift] = lines(choices);
    const n = session.columnLines(), m = session.storeys();
    gridRows($("sgColumnInertia"), "Column I", Array.from({ length: m }, (_, i) => "storey " + (i + 1)), lines(ci));
    gridRows($("sgBeamInertia"), "Beam I", Array.from({ length: m }, (_, i) => "level " + (i + 1)), lines(bi));
    gridRows($("sgColumnAreas"), "Column A", Array.from({ length: n }, (_, i) => "line " + (i + 1)), lines(ca));
    $("edModulus").value = modulus;
    $("cbModulusUnit").value = modulusUnit;
    $("cbInertiaUnit").value = inertiaUnit;
    $("cbAreaUnit").value = areaUnit;
    $("edDriftLimit").value = drift;
    openDialog($("frmSections"));
  });
  commitButton($("frmSections"), $("sectionsOK"), () => {
    const message = session.storeSections(gridValues($("sgColumnInertia")), gridValues($("sgBeamInertia")),
      gridValues($("sgColumnAreas")), $("edModulus").value, $("cbModulusUnit").value,
      $("cbInertiaUnit").value, $("cbAreaUnit").value, $("edDriftLimit").value);
    if (!message) page.changed();
    return message;
  });
});
