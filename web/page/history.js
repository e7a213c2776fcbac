// Undo and Redo (Ctrl+Z, Ctrl+Shift+Z): every committed change of the frame
// is one step, its file text kept; a step changes the frame, never a file.
pagePart((page) => {
  const { session } = page;
  const LIMIT = 500;
  let past = [];
  let future = [];
  let current = "";

  function showButtons() {
    $("Undo1").disabled = past.length === 0;
    $("Redo1").disabled = future.length === 0;
  }

  page.listeners.push((text, how) => {
    if (how.history || text === current) {
      current = text;
      return;
    }
    past.push(current);
    if (past.length > LIMIT) past.shift();
    current = text;
    future = [];
    showButtons();
  });
  page.ready.push(() => {
    current = session.frameFile();
    showButtons();
  });

  function step(from, to) {
    if (from.length === 0) return;
    to.push(current);
    const text = from.pop();
    // A text this page wrote: it reads back.
    session.open(text, page.fileName);
    page.showFrame();
    page.changed({ history: true });
    showButtons();
  }
  const undo = () => step(past, future);
  const redo = () => step(future, past);
  $("Undo1").addEventListener("click", undo);
  $("Redo1").addEventListener("click", redo);

  // In a field being typed in, the keys undo the typing, as in any field.
  function typing(target) {
    return target instanceof HTMLInputElement && target.type === "text" &&
      target.value !== (target.dataset.committed ?? target.defaultValue);
  }
  document.addEventListener("keydown", (e) => {
    if (!(e.ctrlKey || e.metaKey) || e.altKey || document.querySelector("dialog[open]") || typing(e.target)) return;
    const key = e.key.toLowerCase();
    if (key === "z" && !e.shiftKey) undo();
    else if ((key === "z" && e.shiftKey) || (key === "y" && !e.shiftKey)) redo();
    else return;
    e.preventDefault();
  });
});
