// Periods and modes: the modes' table, a mode's shape, the periods line, and
// the response spectrum beneath, as the Modes window shows them; their CSVs.
resultView(`
<h2>Modes</h2>
<div class="actions"><label>Mode shape: <select id="cbMode"></select></label>
<button id="SaveModes1" type="button">Save CSV...</button></div>
<p id="lblPeriods"></p>
<div class="scroll"><table id="sgModes"></table></div>
<div id="pbModes"></div>
<h3 id="tsSpectrum">Spectrum</h3>
<div class="actions"><button id="SaveSpectrum1" type="button">Save CSV...</button></div>
<p id="lblSpectrumRule"></p>
<div id="pbSpectrum"></div>
<div class="scroll"><table id="sgSpectrum"></table></div>
<p id="lblSpectrum"></p>`, (page) => {
  const { session } = page;
  const choice = $("cbMode");
  function svg(text) {
    return text ? text.slice(text.indexOf("<svg")) : "";
  }
  function show(mode) {
    // Drawn for the width it has, as the drift chart is.
    const width = Math.min(640, $("pbModes").clientWidth || 640);
    const [periods, modes, shape, status, rule, spectrum, chart] = session.modes(mode, width).split("\f");
    const rows = lines(modes);
    $("lblPeriods").textContent = periods;
    fillTable($("sgModes"), rows, "\t");
    choice.replaceChildren(...rows.slice(1).map((row, k) => new Option("Mode " + (k + 1), String(k))));
    choice.value = String(mode);
    $("pbModes").innerHTML = svg(shape);
    $("lblSpectrum").textContent = status;
    $("lblSpectrumRule").textContent = rule;
    fillTable($("sgSpectrum"), lines(spectrum), "\t");
    $("pbSpectrum").innerHTML = svg(chart);
  }
  choice.addEventListener("change", () => show(Number(choice.value)));
  function save(name, make) {
    try {
      download(name, make(session.frameFile()), "text/csv");
    } catch (e) {
      report(e.message);
    }
  }
  $("SaveModes1").addEventListener("click", () => save("modes.csv", window.kivrel.modes));
  $("SaveSpectrum1").addEventListener("click", () => save("spectrum.csv", window.kivrel.spectrum));
  return {
    show() {
      show(0);
    },
  };
});
