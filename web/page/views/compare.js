// The three methods compared, as kivrel-batch --compare writes them.
resultView(`
<h2>Comparison of the methods</h2>
<div class="actions"><button id="SaveCompare1" type="button">Save...</button></div>
<pre id="memoCompare"></pre>`, () => {
  $("SaveCompare1").addEventListener("click", () => download("compare.txt", $("memoCompare").textContent.replace(/\r?\n/g, "\r\n"), "text/plain"));
  return {
    show(analysis) {
      try {
        $("memoCompare").textContent = window.kivrel.compare(analysis.frameText, { decimalSeparator: SEPARATOR });
      } catch (e) {
        $("memoCompare").textContent = e.message;
      }
    },
  };
});
