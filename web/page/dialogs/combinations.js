// Combinations...: the load combinations, with Add, Remove and Defaults.
pagePart((page) => {
  const { session } = page;
  addMarkup(document.body, `
<dialog id="frmCombinations"><form method="dialog">
  <h3>Combinations</h3>
  <table id="sgCombinations"></table>
  <menu><button type="button" id="btnAdd">Add</button><button type="button" id="btnRemove">Remove</button><button type="button" id="btnDefaults">Defaults</button>
    <button value="ok" id="combinationsOK">OK</button><button value="cancel">Cancel</button></menu>
</form></dialog>
`);

  const combinationHeadings = ["", "Name", "D", "L", "W"];
  const combinationRows = (text) => lines(text).map((line) => line.split("\t"));
  let currentCombination = null;
  $("sgCombinations").addEventListener("focusin", (e) => { currentCombination = e.target.closest("tr"); });
  $("Combinations1").addEventListener("click", () => {
    tableRows($("sgCombinations"), combinationHeadings, combinationRows(session.combinations()));
    currentCombination = null;
    openDialog($("frmCombinations"));
  });
  $("btnAdd").addEventListener("click", () => {
    addGridRow($("sgCombinations"), ["", "0", "0", "0"]);
    const added = $("sgCombinations").rows[$("sgCombinations").rows.length - 1];
    added.querySelector("input").focus();
  });
  $("btnRemove").addEventListener("click", () => {
    if (!currentCombination || !currentCombination.isConnected) return;
    currentCombination.remove();
    currentCombination = null;
    numberRows($("sgCombinations"));
  });
  $("btnDefaults").addEventListener("click", () => {
    tableRows($("sgCombinations"), combinationHeadings, combinationRows(session.defaultCombinations()));
    currentCombination = null;
  });
  commitButton($("frmCombinations"), $("combinationsOK"), () => {
    const message = session.storeCombinations(tableValues($("sgCombinations")));
    if (!message) page.changed();
    return message;
  });
});
