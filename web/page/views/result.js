// The result table, as the output window shows it, and the result file.
resultView(`
<h2 id="outputTitle">Analysis Output Result</h2>
<div class="actions">
  <button id="Save1" type="button">Save...</button>
</div>
<div class="scroll"><table id="sgOut"></table></div>`, (page) => {
  let result = "";
  $("Save1").addEventListener("click", () => download("result.txt", result, "text/plain"));
  return {
    show(analysis) {
      result = analysis.file;
      fillTable($("sgOut"), lines(analysis.cells), "\t");
      const [force, length] = page.session.units().split(" ");
      $("outputTitle").textContent = "Analysis Output Result (UNITS = " + (force === "kg" ? "Kg" : force) + "-" + length + ")";
    },
  };
});
