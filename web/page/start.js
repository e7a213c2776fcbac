// Once the core has loaded: one session for the page, every part started
// in the order the build joined them, the start-up frame shown, then what
// each part does once all are there (a frame restored, a link opened).
window.kivrelReady.then((core) => {
  const session = new core.Session(SEPARATOR.charCodeAt(0));
  const page = { core, session, listeners: [], ready: [] };
  // After every committed change of the frame: each part that follows the
  // frame (preview, output, history, storage) hears of it, with what
  // brought it ({ undo: true }, { opened: NAME }, ...).
  page.changed = (how = {}) => {
    const text = session.frameFile();
    for (const listener of page.listeners) listener(text, how);
  };
  for (const start of pageParts) start(page);
  page.showFrame();
  for (const ready of page.ready) ready();
  window.kivrelPage = { session, drawPreview: page.drawPreview };
});
