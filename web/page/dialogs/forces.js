// Fx...: the level forces.
pagePart((page) => {
  const { session } = page;
  addMarkup(document.body, `
<dialog id="frmF"><form method="dialog">
  <h3>Lateral Forces</h3>
  <table id="sgF"></table>
  <menu><button value="ok" id="forcesOK">OK</button><button value="cancel">Cancel</button></menu>
</form></dialog>`);

  $("btnF").addEventListener("click", () => {
    const m = session.storeys();
    const force = session.units().split(" ")[0];
    gridRows($("sgF"), "Forces (UNIT = " + (force === "kg" ? "Kg" : force) + ")", Array.from({ length: m }, (_, i) => String(i + 1)), lines(session.forces()));
    openDialog($("frmF"));
  });
  commitButton($("frmF"), $("forcesOK"), () => {
    const bad = firstBadCell(session, $("sgF"), (k) => "Level " + k);
    if (bad) return bad;
    const message = session.storeForces(gridValues($("sgF")));
    if (!message) page.changed();
    return message;
  });
});
