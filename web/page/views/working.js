// The worked solution by the portal or the cantilever method.
resultView(`
<h2>Worked solution</h2>
<div class="actions">
  <label>Method <select id="cbWorkingMethod">
    <option value="portal">Portal method</option>
    <option value="cantilever">Cantilever method</option>
  </select></label>
  <button id="SaveWorking1" type="button">Save...</button>
</div>
<iframe id="wvWorking" title="Worked solution" sandbox=""></iframe>`, (page) => {
  const { session } = page;

  function showWorking() {
    try {
      $("wvWorking").srcdoc = window.kivrelWorkingHtml(session.frameFile(), $("cbWorkingMethod").value, { decimalSeparator: SEPARATOR });
    } catch (e) {
      $("wvWorking").srcdoc = "<p>" + e.message.replace(/&/g, "&amp;").replace(/</g, "&lt;") + "</p>";
    }
  }

  $("cbWorkingMethod").addEventListener("change", showWorking);
  $("SaveWorking1").addEventListener("click", () => {
    try {
      const method = $("cbWorkingMethod").value;
      download("working-" + method + ".txt", window.kivrel.working(session.frameFile(), method, { decimalSeparator: SEPARATOR }), "text/plain");
    } catch (e) {
      report(e.message);
    }
  });
  return { show: showWorking };
});
