// Sections...: the members' second moments of area and areas, the elastic
// modulus and the drift limit, the bases, one a storey or member by member.
pagePart((page) => {
  const { session } = page;
  addMarkup(document.body, `
<dialog id="frmSections"><form method="dialog">
  <h3>Sections</h3>
  <label>Elastic modulus <input id="edModulus" type="text"> <select id="cbModulusUnit"><option>MPa</option><option>GPa</option><option>kN/m2</option><option>kg/cm2</option><option>ksi</option><option>psi</option></select></label>
  <label>Second moments of area <select id="cbInertiaUnit"><option>relative</option><option>m4</option><option>cm4</option><option>mm4</option><option>ft4</option><option>in4</option></select></label>
  <label>Areas <select id="cbAreaUnit"><option>relative</option><option>m2</option><option>cm2</option><option>mm2</option><option>ft2</option><option>in2</option></select></label>
  <label>Drift limit h/ <input id="edDriftLimit" type="text"></label>
  <label>Bases <select id="cbBases"><option>fixed</option><option>pinned</option></select></label>
  <label><input id="cbMemberByMember" type="checkbox"> Member by member</label>
  <div class="grids">
    <table id="sgColumnInertia"></table>
    <table id="sgBeamInertia"></table>
    <table id="sgColumnAreas"></table>
  </div>
  <menu><button value="ok" id="sectionsOK">OK</button><button value="cancel">Cancel</button></menu>
</form></dialog>`);

  const grids = () => [$("sgColumnInertia"), $("sgBeamInertia"), $("sgColumnAreas")];
  const numbered = (what, count) => Array.from({ length: count }, (_, i) => what + " " + (i + 1));

  // One a storey, level and line: a column of values each.
  function showNarrow(ci, bi, ca) {
    const n = session.columnLines(), m = session.storeys();
    gridRows($("sgColumnInertia"), "Column I", numbered("storey", m), lines(ci));
    gridRows($("sgBeamInertia"), "Beam I", numbered("level", m), lines(bi));
    gridRows($("sgColumnAreas"), "Column A", numbered("line", n), lines(ca));
  }

  // Member by member: a column a column line (bay), a row a storey (level).
  function memberGrid(table, corner, member, count, rows) {
    table.replaceChildren();
    const head = table.insertRow();
    head.insertCell().textContent = corner;
    for (let k = 1; k <= count; ++k) head.insertCell().textContent = member + " " + k;
    lines(rows).forEach((row, i) => {
      const tr = table.insertRow();
      tr.insertCell().textContent = String(i + 1);
      row.split("\t").forEach((value, k) => {
        const input = document.createElement("input");
        input.type = "text";
        input.value = value;
        input.name = table.id + "_" + (i + 1) + "_" + (k + 1);
        tr.insertCell().appendChild(input);
      });
    });
  }
  function showWide(text) {
    const [ci, bi, ca] = text.split("\f");
    const n = session.columnLines();
    memberGrid($("sgColumnInertia"), "storey", "Line", n, ci);
    memberGrid($("sgBeamInertia"), "level", "Bay", n - 1, bi);
    memberGrid($("sgColumnAreas"), "storey", "Line", n, ca);
  }
  // A grid's rows, each its cells tab-separated.
  const wideValues = (table) => Array.from(table.rows).slice(1).map((row) =>
    Array.from(row.querySelectorAll("input")).map((i) => i.value).join("\t")).join("\n") + "\n";

  $("Sections1").addEventListener("click", () => {
    const [ci, bi, ca, choices] = session.sections().split("\f");
    const [modulus, modulusUnit, inertiaUnit, areaUnit, drift] = lines(choices);
    const [bases, byMember] = lines(session.framing());
    $("cbMemberByMember").checked = byMember === "1";
    if (byMember === "1") showWide(session.memberGrids());
    else showNarrow(ci, bi, ca);
    $("edModulus").value = modulus;
    $("cbModulusUnit").value = modulusUnit;
    $("cbInertiaUnit").value = inertiaUnit;
    $("cbAreaUnit").value = areaUnit;
    $("edDriftLimit").value = drift;
    $("cbBases").value = bases;
    openDialog($("frmSections"));
  });
  // Checked, each row's value goes across; unchecked, members that differ
  // are refused and the box goes back.
  $("cbMemberByMember").addEventListener("change", () => {
    const on = $("cbMemberByMember").checked;
    const values = grids().map(on ? gridValues : wideValues);
    const text = on ? session.widenGrids(...values) : session.narrowGrids(...values);
    if (text.startsWith("!")) {
      $("cbMemberByMember").checked = !on;
      dialogMessage($("frmSections")).textContent = text.slice(1);
      return;
    }
    dialogMessage($("frmSections")).textContent = "";
    if (on) showWide(text);
    else showNarrow(...text.split("\f"));
  });
  commitButton($("frmSections"), $("sectionsOK"), () => {
    const byMember = $("cbMemberByMember").checked;
    const values = grids().map(byMember ? wideValues : gridValues);
    const message = session.storeBuiltSections(...values, $("edModulus").value,
      $("cbModulusUnit").value, $("cbInertiaUnit").value, $("cbAreaUnit").value,
      $("edDriftLimit").value, $("cbBases").value, byMember);
    if (!message) page.changed();
    return message;
  });
});
