// Gravity Loads...: the dead and live loads of every level's beams.
pagePart((page) => {
  const { session } = page;
  addMarkup(document.body, `
<dialog id="frmGravity"><form method="dialog">
  <h3>Gravity Loads</h3>
  <div class="grids">
    <table id="sgDead"></table>
    <table id="sgLive"></table>
  </div>
  <menu><button value="ok" id="gravityOK">OK</button><button value="cancel">Cancel</button></menu>
</form></dialog>
`);

  $("Gravity1").addEventListener("click", () => {
    const [dead, live] = session.gravity().split("\f").map(lines);
    const levels = Array.from({ length: session.storeys() }, (_, i) => String(i + 1));
    gridRows($("sgDead"), dead[0], levels, dead.slice(1));
    gridRows($("sgLive"), live[0], levels, live.slice(1));
    openDialog($("frmGravity"));
  });
  commitButton($("frmGravity"), $("gravityOK"), () => {
    const message = session.storeGravity(gridValues($("sgDead")), gridValues($("sgLive")));
    if (!message) page.changed();
    return message;
  });
});
