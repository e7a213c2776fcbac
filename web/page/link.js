// Copy Link: the frame's file text in the address's fragment, "#frame="
// and the base64url of its raw deflate (the browser's own
// CompressionStream), so that a frame travels in a mail; a fragment never
// goes to a server. Opening such an address loads that frame through the
// frame file's reader.
pagePart((page) => {
  const { session } = page;
  const PREFIX = "#frame=";

  function base64url(bytes) {
    let binary = "";
    for (const byte of bytes) binary += String.fromCharCode(byte);
    return btoa(binary).replace(/\+/g, "-").replace(/\//g, "_").replace(/=+$/, "");
  }
  function fromBase64url(code) {
    const binary = atob(code.replace(/-/g, "+").replace(/_/g, "/"));
    return Uint8Array.from(binary, (c) => c.charCodeAt(0));
  }
  async function through(bytes, transform) {
    return new Uint8Array(await new Response(new Blob([bytes]).stream().pipeThrough(transform)).arrayBuffer());
  }
  const address = () => location.href.split("#")[0];

  page.frameLink = async () =>
    address() + PREFIX + base64url(await through(new TextEncoder().encode(session.frameFile()), new CompressionStream("deflate-raw")));

  $("CopyLink1").addEventListener("click", async () => {
    const link = await page.frameLink();
    history.replaceState(null, "", link);
    const said = (text) => { $("lblLinkStatus").textContent = text; };
    try {
      await navigator.clipboard.writeText(link);
      said("Link copied");
    } catch {
      said("The link is in the address bar");
    }
  });

  // Once the frame changes, the address would hold another: the fragment goes.
  page.listeners.push((text, how) => {
    $("lblLinkStatus").textContent = "";
    if (!how.link && location.hash.startsWith(PREFIX)) history.replaceState(null, "", address());
  });

  async function openLink() {
    if (!location.hash.startsWith(PREFIX)) return;
    let bytes;
    try {
      bytes = await through(fromBase64url(location.hash.slice(PREFIX.length)), new DecompressionStream("deflate-raw"));
    } catch {
      report("This link's frame cannot be read: the link is cut short or changed.");
      return;
    }
    const message = session.openBytes(bytes, "link");
    if (message) {
      report(message);
      return;
    }
    page.fileName = "";
    page.showFrame();
    page.showTitle();
    page.changed({ link: true });
  }
  page.ready.push(openLink);
  window.addEventListener("hashchange", openLink);
});
