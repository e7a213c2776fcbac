// The README's pictures of the web edition, taken in Debian's chromium:
//   node screenshots.mjs    (after scripts/web) writes docs/screenshot-web.png
//   and docs/screenshot-web-phone.png.
import { join } from "node:path";
import { launch, openPage, pageReady, ROOT } from "./browser.mjs";

const session = await launch();
try {
  const { page } = await openPage(session);
  await page.setViewport({ width: 720, height: 500 });
  await page.screenshot({ path: join(ROOT, "docs", "screenshot-web.png") });

  // A phone: the menu wrapped, the editor above the preview, and the results
  // of the frame shown, live after Analyse.
  await page.setViewport({ width: 390, height: 844, isMobile: true, hasTouch: true });
  await pageReady(page);
  await page.evaluate(() => {
    const data = new DataTransfer();
    data.items.add(new File(["units kN m\ncolumns 3\nstoreys 3\nbays 6 4.5\nheights 4 3.5 3.5\nforces 12 20 28\n"], "office.kivrel"));
    document.body.dispatchEvent(new DragEvent("drop", { dataTransfer: data, bubbles: true, cancelable: true }));
  });
  await page.waitForFunction(() => document.getElementById("seY").value === "3");
  await page.tap("#btnAnalys");
  await page.evaluate(() => window.scrollTo(0, 0));
  await page.screenshot({ path: join(ROOT, "docs", "screenshot-web-phone.png") });
} finally {
  await session.close();
}
