// Second-order effects: the combination studied, the critical load factor,
// the storeys' table and picture the Stability window shows, and the CSV.
resultView(`
<h2>Stability</h2>
<div class="actions"><label>Combination: <select id="cbStabilityCombination"></select></label>
<button id="SaveStability1" type="button">Save CSV...</button></div>
<p id="lblStability"></p>
<div class="scroll"><table id="sgStability"></table></div>
<div id="pbStability"></div>`, (page) => {
  const { session } = page;
  const choice = $("cbStabilityCombination");
  function show(combination) {
    // The chart drawn for the width it has, as the drift chart is.
    const width = Math.min(640, $("pbStability").clientWidth || 640);
    const [summary, names, shown, table, chart] = session.stability(combination, width).split("\f");
    choice.replaceChildren(...lines(names).map((name) => new Option(name, name)));
    choice.value = shown;
    $("lblStability").textContent = summary;
    fillTable($("sgStability"), lines(table), "\t");
    $("pbStability").innerHTML = chart ? chart.slice(chart.indexOf("<svg")) : "";
  }
  choice.addEventListener("change", () => show(choice.value));
  $("SaveStability1").addEventListener("click", () => {
    try {
      download("stability.csv", window.kivrel.stability(session.frameFile()), "text/csv");
    } catch (e) {
      report(e.message);
    }
  });
  return {
    show() {
      show("");
    },
  };
});
