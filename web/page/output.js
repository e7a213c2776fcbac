// The output below the editor: Start Analys... analyses the frame, and
// every view of resultViews redraws from that analysis, in their order.
pagePart((page) => {
  const { session } = page;
  // Each view in a box of its own, so that the output can hide them alike.
  for (const view of resultViews) {
    const box = document.createElement("div");
    box.className = "view";
    addMarkup(box, view.markup);
    $("output").appendChild(box);
  }
  const views = resultViews.map((view) => view.start(page));

  $("btnAnalys").addEventListener("click", () => {
    const answer = session.analyse();
    if (answer.startsWith("!")) {
      report(answer.slice(1));
      return;
    }
    const [cells, file] = answer.split("\f");
    // What every view draws from: the result table's cells, the result
    // file's bytes and the frame file they come from.
    const analysis = { cells, file, frameText: session.frameFile() };
    $("output").hidden = false;
    for (const view of views) view.show(analysis);
    $("output").scrollIntoView();
  });
});
