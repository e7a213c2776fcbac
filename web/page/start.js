// Once the core has loaded: one session for the page, every part started
// in the order the build joined them, the start-up frame shown.
window.kivrelReady.then((core) => {
  const session = new core.Session(SEPARATOR.charCodeAt(0));
  const page = { core, session };
  for (const start of pageParts) start(page);
  page.showFrame();
  window.kivrelPage = { session, drawPreview: page.drawPreview };
});
