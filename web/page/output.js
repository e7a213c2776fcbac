// The output below the editor. Start Analys... shows it; from then on every
// committed change of the frame analyses it again and every view of
// resultViews redraws from that analysis, so that no view shows another
// frame than the editor's (a view not yet redrawn is hidden). A frame that
// fails hides every view and shows why in their place.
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

  // Views drawn for an older analysis than the last: a later change stops them.
  let generation = 0;
  const inSight = (box) => {
    const r = box.getBoundingClientRect();
    return r.height > 0 && r.bottom > 0 && r.top < window.innerHeight;
  };
  const drawn = (k, analysis) => {
    views[k].show(analysis);
    boxes[k].removeAttribute("data-stale");
  };

  // Analyse draws every view at once. A change after it draws the views in
  // sight at once and the others one at a time after it, each hidden until
  // drawn, so that typing in a large frame never waits for views out of
  // sight (the worked solution and the diagrams of a 20 by 20 frame take a
  // few hundred milliseconds).
  function run({ all = false } = {}) {
    const mine = ++generation;
    const invalid = page.invalidField();
    const answer = invalid ? "!" + invalid : session.analyse();
    const failed = answer.startsWith("!");
    $("output").hidden = false;
    $("lblOutputMessage").hidden = !failed;
    $("lblOutputMessage").textContent = failed ? answer.slice(1) : "";
    for (const box of boxes) {
      box.hidden = failed;
      box.removeAttribute("data-stale");
    }
    if (failed) return;
    const [cells, file] = answer.split("\f");
    // What every view draws from: the result table's cells, the result
    // file's bytes and the frame file they come from.
    const analysis = { cells, file, frameText: session.frameFile() };
    const later = [];
    // Measured before any is drawn: one layout, not one a view.
    const shown = boxes.map((box) => all || inSight(box));
    boxes.forEach((box, k) => {
      if (shown[k]) drawn(k, analysis);
      else {
        box.dataset.stale = "";
        later.push(k);
      }
    });
    const next = () => {
      if (mine !== generation || later.length === 0) return;
      drawn(later.shift(), analysis);
      setTimeout(next, 0);
    };
    setTimeout(next, 0);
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
    run({ all: true });
    $("output").scrollIntoView();
  });
});
