// Once the core has loaded: one session for the page, every part started
// in the order the build joined them, the start-up frame shown, then what
// each part does once all are there (a frame restored, a link opened).
// The web app manifest, for a phone's home screen: only where the page is
// served, since a page from file:// may fetch no manifest beside it.
if (location.protocol !== "file:") {
  const manifest = document.createElement("link");
  manifest.rel = "manifest";
  manifest.href = "manifest.webmanifest";
  document.head.appendChild(manifest);
}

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
  // In order; a frame from a link arrives later (decompressing is a stream).
  const pending = page.ready.map((ready) => ready());
  window.kivrelPage = { session, drawPreview: page.drawPreview, opened: Promise.all(pending) };
});
