// Frame files: New Frame, Open Frame... (Ctrl+O), a file dropped anywhere
// on the page, Save Frame (Ctrl+S), the page's title after the file; About.
pagePart((page) => {
  const { session } = page;
  page.fileName = "";
  // The desktop's caption: the file's name with its extension.
  page.showTitle = () => {
    document.title = page.fileName ? page.fileName + " - KIVREL" : "KIVREL";
  };

  // A frame file's bytes, as the desktop reads a file: its reader's message
  // for a bad one, and the frame shown unchanged.
  page.openBytes = (bytes, name) => {
    const message = session.openBytes(bytes, name);
    if (message) {
      report(message);
      return false;
    }
    page.fileName = name;
    page.showFrame();
    page.showTitle();
    page.changed({ opened: name });
    page.markSaved();
    return true;
  };
  function openFile(file) {
    file.arrayBuffer().then((buffer) => page.openBytes(new Uint8Array(buffer), file.name));
  }
  const chooseFile = () => $("OpenDialog1").click();
  $("Open1").addEventListener("click", chooseFile);
  $("OpenDialog1").addEventListener("change", () => {
    const file = $("OpenDialog1").files[0];
    if (file) openFile(file);
    $("OpenDialog1").value = "";
  });
  document.addEventListener("dragover", (e) => e.preventDefault());
  document.addEventListener("drop", (e) => {
    e.preventDefault();
    const file = e.dataTransfer.files[0];
    if (file) openFile(file);
  });

  function saveFrame() {
    const name = page.fileName || "frame.kivrel";
    download(name, session.frameFile(), "text/plain");
    page.fileName = name;
    page.showTitle();
    page.markSaved();
  }
  $("SaveFrame1").addEventListener("click", saveFrame);

  // The start-up frame again, as one more step that Undo takes back.
  $("NewFrame1").addEventListener("click", () => {
    session.open(page.startupFrame, "");
    page.fileName = "";
    page.showFrame();
    page.showTitle();
    page.changed({ opened: "" });
  });

  document.addEventListener("keydown", (e) => {
    if (!(e.ctrlKey || e.metaKey) || e.altKey || e.shiftKey || document.querySelector("dialog[open]")) return;
    const key = e.key.toLowerCase();
    if (key === "o") chooseFile();
    else if (key === "s") saveFrame();
    else return;
    e.preventDefault();
  });

  $("About1").addEventListener("click", () => report("KIVREL, lateral-load analysis of plane building frames, in the browser."));
});
