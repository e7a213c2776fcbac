// The diagrams: moment, shear, axial force or deflected shape of a method
// and case, a second method dashed, drawn by the core's SVG canvas.
resultView(`
<h2>Diagrams</h2>
<div class="actions">
  <label>Diagram <select id="cbQuantity">
    <option value="moment">Bending moment</option>
    <option value="shear">Shear force</option>
    <option value="axial">Axial force</option>
    <option value="deflection">Deflected shape</option>
  </select></label>
  <label>Method <select id="cbDiagramMethod">
    <option value="portal">Portal method</option>
    <option value="cantilever">Cantilever method</option>
    <option value="stiffness">Stiffness method</option>
  </select></label>
  <label>Case <select id="cbCase"><option value="W">W</option></select></label>
  <label>Compare with <select id="cbCompare">
    <option value="">None</option>
    <option value="portal">Portal method</option>
    <option value="cantilever">Cantilever method</option>
    <option value="stiffness">Stiffness method</option>
  </select></label>
  <button id="ExportPicture1" type="button">Save Picture...</button>
</div>
<div id="pbDiagram"></div>`, (page) => {
  const { session } = page;

  function showDiagram(exported) {
    const quantity = $("cbQuantity").value;
    const deflection = quantity === "deflection";
    const loadCase = deflection ? "W" : $("cbCase").value;
    $("cbDiagramMethod").disabled = deflection;
    $("cbCase").disabled = deflection;
    // A gravity case is compared with no other method.
    $("cbCompare").disabled = deflection || loadCase !== "W";
    const method = deflection ? "stiffness" : $("cbDiagramMethod").value;
    const compare = $("cbCompare").disabled || $("cbCompare").value === method ? "" : $("cbCompare").value;
    try {
      // Drawn for the width it has, so that its labels keep their size on a phone.
      const width = exported ? 900 : Math.min(900, $("pbDiagram").clientWidth || 900);
      const svg = window.kivrel.picture(session.frameFile(), { diagram: quantity, method, compareWith: compare, width, case: loadCase });
      if (!exported) $("pbDiagram").innerHTML = svg.slice(svg.indexOf("<svg"));
      return svg;
    } catch (e) {
      $("pbDiagram").textContent = e.message;
      return "";
    }
  }

  for (const id of ["cbQuantity", "cbDiagramMethod", "cbCompare", "cbCase"]) $(id).addEventListener("change", () => showDiagram(false));
  $("ExportPicture1").addEventListener("click", () => {
    const svg = showDiagram(true);
    // Named by what it draws: moment-portal-W.svg, shear-portal-stiffness-W.svg.
    const quantity = $("cbQuantity").value;
    const name = quantity === "deflection" ? "deflection" : [quantity, $("cbDiagramMethod").value,
      ...($("cbCompare").disabled || !$("cbCompare").value || $("cbCompare").value === $("cbDiagramMethod").value ? [] : [$("cbCompare").value]),
      $("cbCase").value].join("-");
    if (svg) download(name + ".svg", svg, "image/svg+xml");
  });
  return {
    show() {
      fillCases($("cbCase"), session, true);
      showDiagram(false);
    },
  };
});
