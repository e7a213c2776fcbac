// Edit Grid...: every bay and storey of the frame.
pagePart((page) => {
  const { session } = page;
  addMarkup(document.body, `
<dialog id="frmGrid"><form method="dialog">
  <h3>Edit Grid</h3>
  <div class="grids">
    <table id="sgL"></table>
    <table id="sgH"></table>
  </div>
  <menu><button value="ok" id="gridOK">OK</button><button value="cancel">Cancel</button></menu>
</form></dialog>`);

  $("btnGrid").addEventListener("click", () => {
    const n = session.columnLines(), m = session.storeys();
    const length = session.units().split(" ")[1];
    gridRows($("sgL"), "Value (" + length + ")", Array.from({ length: n - 1 }, (_, i) => (i + 1) + " to " + (i + 2)), lines(session.bays()));
    gridRows($("sgH"), "Value (" + length + ")", Array.from({ length: m }, (_, i) => (i + 1) + " to " + (i + 2)), lines(session.heights()));
    openDialog($("frmGrid"));
  });
  // Every cell read before anything is stored: one bad cell keeps them all.
  commitButton($("frmGrid"), $("gridOK"), () => {
    const bad = firstBadCell(session, $("sgL"), (k) => "Bay " + k) ||
      firstBadCell(session, $("sgH"), (k) => "Storey " + k);
    if (bad) return bad;
    const message = session.storeSpacing(gridValues($("sgL")), gridValues($("sgH")));
    if (!message) page.changed();
    return message;
  });
});
