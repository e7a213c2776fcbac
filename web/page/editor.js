// The main window's editor: Dir X and Dir Y, Space X and Space Y, the
// preview drawn from the core's commands, and the units shown beside them.
// A field is read when it is committed (Enter, or leaving it), never at
// each keystroke; a text that does not read stays as typed, marked, with
// its message beside it, and the frame keeps its last good value.
pagePart((page) => {
  const { session } = page;
  const painter = new PreviewPainter($("pbPreview"));

  // The desktop's 520 by 457 preview, or the width there is below the
  // editor on a narrow screen, drawn by the core for that size.
  function fitPreview() {
    const canvas = $("pbPreview");
    const box = $("GroupBox3");
    const style = getComputedStyle(box);
    const room = box.clientWidth - parseFloat(style.paddingLeft) - parseFloat(style.paddingRight);
    const width = window.matchMedia("(max-width: 719px)").matches ? Math.max(160, Math.min(520, Math.floor(room))) : 520;
    const height = Math.round((width * 457) / 520);
    if (canvas.width === width && canvas.height === height) return false;
    canvas.width = width;
    canvas.height = height;
    return true;
  }
  window.addEventListener("resize", () => {
    if (fitPreview()) page.drawPreview();
  });

  page.drawPreview = () => {
    const canvas = $("pbPreview");
    fitPreview();
    // What was drawn stays; why the rest could not be, below it.
    $("lblPreviewMessage").textContent = painter.draw(session.preview(canvas.width, canvas.height));
  };

  page.listeners.push(() => page.drawPreview());

  page.showUnits = () => {
    const [force, length] = session.units().split(" ");
    $("Label5").textContent = length;
    $("Label6").textContent = length;
    $("cbForce").value = force;
    $("cbLength").value = length;
  };

  // The fields from the frame, marks cleared: after a file, an undo, units.
  page.showFrame = () => {
    $("seX").value = session.columnLines();
    $("seY").value = session.storeys();
    $("edX").value = session.spaceX();
    $("edY").value = session.spaceY();
    for (const id of ["edX", "edY"]) {
      markInvalid($(id), "");
      $(id).dataset.committed = $(id).value;
    }
    page.showUnits();
    page.drawPreview();
  };

  // The field that does not read, as Analyse names it: "" when none.
  const names = { edX: "Space X", edY: "Space Y" };
  page.invalidField = () => {
    for (const id of ["edX", "edY"]) {
      const note = $(id + "Message").textContent;
      if (note) return names[id] + ": " + note;
    }
    return "";
  };

  function count(input) {
    const low = +input.min, high = +input.max;
    const value = Math.round(+input.value);
    return Number.isFinite(value) ? Math.min(high, Math.max(low, value)) : low;
  }

  // Dir X with Space X sets every bay, as on the desktop.
  function commit(counter, field, set, current) {
    counter.value = count(counter);
    // Enter is heard twice (the page's own event and the browser's): once is enough.
    if (count(counter) === current() && field.value === field.dataset.committed) return;
    const message = set(count(counter), field.value);
    markInvalid(field, message);
    field.dataset.committed = field.value;
    // Heard even when it fails: the output hides its results while a field does not read.
    page.changed();
  }
  const xCommit = () => commit($("seX"), $("edX"), (n, text) => session.setColumnLines(n, text), () => session.columnLines());
  const yCommit = () => commit($("seY"), $("edY"), (n, text) => session.setStoreys(n, text), () => session.storeys());
  $("seX").addEventListener("change", xCommit);
  $("edX").addEventListener("change", xCommit);
  $("seY").addEventListener("change", yCommit);
  $("edY").addEventListener("change", yCommit);
  // Enter commits the field where it stands, as leaving it does.
  for (const id of ["seX", "seY", "edX", "edY"])
    $(id).addEventListener("keydown", (e) => {
      if (e.key === "Enter") $(id).dispatchEvent(new Event("change"));
    });
});
