// The main window's editor: Dir X and Dir Y, Space X and Space Y, the
// preview drawn from the core's commands, and the units shown beside them.
pagePart((page) => {
  const { session } = page;
  const painter = new PreviewPainter($("pbPreview"));
  let lastFailure = "";

  page.drawPreview = () => {
    const canvas = $("pbPreview");
    const failure = painter.draw(session.preview(canvas.width, canvas.height));
    // The same frame fails at every drawing: shown once until it changes.
    if (failure && failure !== lastFailure) report(failure);
    lastFailure = failure;
  };

  page.showUnits = () => {
    const [force, length] = session.units().split(" ");
    $("Label5").textContent = length;
    $("Label6").textContent = length;
    $("cbForce").value = force;
    $("cbLength").value = length;
  };

  page.showFrame = () => {
    $("seX").value = session.columnLines();
    $("seY").value = session.storeys();
    $("edX").value = session.spaceX();
    $("edY").value = session.spaceY();
    page.showUnits();
    page.drawPreview();
  };

  function count(input) {
    const low = +input.min, high = +input.max;
    const value = Math.round(+input.value);
    return Number.isFinite(value) ? Math.min(high, Math.max(low, value)) : low;
  }

  const xChange = () => report(session.setColumnLines(count($("seX")), $("edX").value)) || page.drawPreview();
  const yChange = () => report(session.setStoreys(count($("seY")), $("edY").value)) || page.drawPreview();
  $("seX").addEventListener("input", xChange);
  $("edX").addEventListener("input", xChange);
  $("seY").addEventListener("input", yChange);
  $("edY").addEventListener("input", yChange);
  for (const id of ["seX", "seY"])
    $(id).addEventListener("change", () => { $(id).value = count($(id)); });
});
