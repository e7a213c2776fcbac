// The envelope of the frame's combinations (the default ones where its file
// names none): the largest and smallest of every member quantity and the
// combination giving each, and its CSV.
resultView(`
<div id="envelopePart">
  <h2>Envelope of the combinations</h2>
  <div class="actions">
    <label>Method <select id="cbEnvelopeMethod">
      <option value="portal">Portal method</option>
      <option value="cantilever">Cantilever method</option>
      <option value="stiffness">Stiffness method</option>
    </select></label>
    <button id="SaveEnvelope1" type="button">Save CSV...</button>
  </div>
  <div class="scroll"><table id="sgEnvelope"></table></div>
</div>`, (page) => {
  const { session } = page;
  const envelopeOf = () => window.kivrel.envelope(session.frameFile(), $("cbEnvelopeMethod").value);

  function showEnvelope() {
    const table = $("sgEnvelope");
    table.replaceChildren();
    try {
      fillCsvTable(table, envelopeOf());
    } catch (e) {
      table.insertRow().insertCell().textContent = e.message;
    }
  }

  $("cbEnvelopeMethod").addEventListener("change", showEnvelope);
  $("SaveEnvelope1").addEventListener("click", () => {
    try {
      download("envelope-" + $("cbEnvelopeMethod").value + ".csv", envelopeOf(), "text/csv");
    } catch (e) {
      report(e.message);
    }
  });
  return { show: showEnvelope };
});
