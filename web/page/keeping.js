// Nothing lost: the frame's file text is kept in the browser's local
// storage at every committed change and restored on the next visit, and
// leaving the page with changes not saved to a file asks first.
pagePart((page) => {
  const { session } = page;
  const KEYS = { frame: "kivrel.frame", name: "kivrel.name", saved: "kivrel.saved" };
  const startup = session.frameFile();
  // The frame as last saved to or opened from a file: leaving loses nothing
  // while the frame shown is that one.
  let saved = startup;
  page.startupFrame = startup;
  page.unsaved = () => session.frameFile() !== saved;

  // Storage may be refused (a private window's quota, a policy): the page
  // works on without it.
  const storage = (() => {
    try {
      return window.localStorage;
    } catch {
      return null;
    }
  })();
  function keep() {
    if (!storage) return;
    try {
      storage.setItem(KEYS.frame, session.frameFile());
      storage.setItem(KEYS.name, page.fileName);
      storage.setItem(KEYS.saved, saved);
    } catch {
      // full: the frame stays on the page as it is
    }
  }
  page.markSaved = () => {
    saved = session.frameFile();
    keep();
  };
  page.listeners.push(keep);

  page.ready.push(() => {
    const text = storage && storage.getItem(KEYS.frame);
    if (text === null || text === undefined) return;
    const name = storage.getItem(KEYS.name) || "";
    // A kept frame this page cannot read is dropped, and the start-up one shown.
    if (session.open(text, name)) {
      for (const key of Object.values(KEYS)) storage.removeItem(key);
      return;
    }
    page.fileName = name;
    saved = storage.getItem(KEYS.saved) ?? startup;
    page.showFrame();
    page.showTitle();
  });

  window.addEventListener("beforeunload", (e) => {
    if (!page.unsaved()) return;
    e.preventDefault();
    e.returnValue = "";
  });
});
