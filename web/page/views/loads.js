// The load generator's table, for a frame whose file names one.
resultView(`
<div id="loadsPart" hidden>
  <h2>Lateral loads</h2>
  <div class="actions"><button id="SaveLoads1" type="button">Save CSV...</button></div>
  <div class="scroll"><table id="sgLoads"></table></div>
</div>`, (page) => {
  const { session } = page;
  $("SaveLoads1").addEventListener("click", () => download("loads.csv", window.kivrel.loads(session.frameFile()), "text/csv"));
  return {
    show(analysis) {
      const table = $("sgLoads");
      table.replaceChildren();
      let csv = "";
      try {
        csv = window.kivrel.loads(analysis.frameText);
      } catch (e) {
        $("loadsPart").hidden = true;
        return;
      }
      fillCsvTable(table, csv);
      $("loadsPart").hidden = false;
    },
  };
});
