// The output below the editor. Start Analys... shows it; from then on every
// committed change of the frame analyses it again and every view of
// resultViews redraws from that analysis, so that no view shows another
// frame than the editor's. A frame that fails hides every view and shows
// why in their place.
pagePart((page) => {
  const { session } = page;
  // Each view in a box of its own, so that the output can hide them alike.
  const boxes = resultViews.map((view) => {
    const box = document.createElement("div");
    box.className = "view";
    addMarkup(box, view.markup);
    $("output").appendChild(box);
    return box;
  });
  const views = resultViews.map((view) => view.start(page));
  let analysed = false;

  function run() {
    const invalid = page.invalidField();
    const answer = invalid ? "!" + invalid : session.analyse();
    const failed = answer.startsWith("!");
    $("output").hidden = false;
    $("lblOutputMessage").hidden = !failed;
    $("lblOutputMessage").textContent = failed ? answer.slice(1) : "";
    for (const box of boxes) box.hidden = failed;
    if (failed) return;
    const [cells, file] = answer.split("\f");
    // What every view draws from: the result table's cells, the result
    // file's bytes and the frame file they come from.
    const analysis = { cells, file, frameText: session.frameFile() };
    for (const view of views) view.show(analysis);
  }

  page.listeners.push(() => {
    if (analysed) run();
  });
  // The pictures are drawn for the width they have: again when it changes.
  let resized = 0;
  let width = window.innerWidth;
  window.addEventListener("resize", () => {
    clearTimeout(resized);
    resized = setTimeout(() => {
      if (analysed && window.innerWidth !== width) run();
      width = window.innerWidth;
    }, 150);
  });
  $("btnAnalys").addEventListener("click", () => {
    analysed = true;
    run();
    $("output").scrollIntoView();
  });
});
