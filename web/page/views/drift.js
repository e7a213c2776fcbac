// The storey drifts: the status line, the table and the chart the Drift
// window shows, and their CSV.
resultView(`
<h2>Storey drift</h2>
<div class="actions"><button id="SaveDrift1" type="button">Save CSV...</button></div>
<p id="lblDriftStatus"></p>
<div class="scroll"><table id="sgDrift"></table></div>
<div id="pbDrift"></div>`, (page) => {
  const { session } = page;
  $("SaveDrift1").addEventListener("click", () => {
    try {
      download("drift.csv", window.kivrel.drift(session.frameFile()), "text/csv");
    } catch (e) {
      report(e.message);
    }
  });
  return {
    show() {
      const [status, table, chart] = session.drift(Math.min(640, $("pbDrift").clientWidth || 640)).split("\f");
      $("lblDriftStatus").textContent = status;
      fillTable($("sgDrift"), lines(table), "\t");
      $("pbDrift").innerHTML = chart ? chart.slice(chart.indexOf("<svg")) : "";
    },
  };
});
