// Frame files: Open Frame..., a file dropped anywhere on the page, and Save
// Frame; About.
pagePart((page) => {
  const { session } = page;

  function openText(text, name) {
    if (!report(session.open(text, name))) page.showFrame();
  }
  function openFile(file) {
    file.text().then((text) => openText(text, file.name));
  }
  $("Open1").addEventListener("click", () => $("OpenDialog1").click());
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
  $("SaveFrame1").addEventListener("click", () => download("frame.kivrel", session.frameFile(), "text/plain"));
  $("About1").addEventListener("click", () => report("KIVREL, lateral-load analysis of plane building frames, in the browser."));
});
