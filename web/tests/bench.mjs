// The web edition's figures, measured in Debian's chromium from a local
// server (a benchmark, not a test: it prints figures and asserts nothing).
//   start-up: from navigation to the start-up frame drawn and window.kivrel
//             answering a result file;
//   commit: from Enter in Space X to the 20 by 20 preview redrawn, before
//           Analyse and after it (when every view of the output is redrawn);
//   wasm: the size of the WebAssembly inside kivrel.js.
import { readFileSync } from "node:fs";
import { join } from "node:path";
import { launch, SITE } from "./browser.mjs";

const RUNS = Number(process.env.KIVREL_BENCH_RUNS || 20);
const median = (v) => [...v].sort((a, b) => a - b)[Math.floor(v.length / 2)];
const fmt = (v) => v.toFixed(1) + " ms";

const script = readFileSync(join(SITE, "kivrel.js"), "utf8");
const base64 = /data:application\/octet-stream;base64,([A-Za-z0-9+/=]+)/.exec(script)[1];
const wasmBytes = Buffer.from(base64, "base64").length;

const session = await launch();
try {
  const startup = [];
  for (let k = 0; k < RUNS + 2; ++k) {
    const page = await session.browser.newPage();
    await page.setCacheEnabled(false);
    await page.goto(session.origin + "/");
    const ms = await page.evaluate(async () => {
      while (!(window.kivrel && window.kivrelPage)) await new Promise((r) => setTimeout(r, 0));
      window.kivrel.resultFile("columns 4\nstoreys 5\nbays 4\nheights 3\n");
      return performance.now();
    });
    if (k >= 2) startup.push(ms);  // the first runs warm the browser up
    await page.close();
  }

  const page = await session.browser.newPage();
  await page.goto(session.origin + "/");
  await page.waitForFunction(() => window.kivrel && window.kivrelPage);
  await page.evaluate(() => {
    for (const [id, value] of [["seX", "20"], ["seY", "20"], ["edX", "4"]]) {
      const input = document.getElementById(id);
      input.value = value;
      input.dispatchEvent(new Event("change"));
    }
    // Listeners after the page's own: the redraw is done when the change
    // event that Enter commits reaches them (the first one after the key).
    window.benchTimes = [];
    let down = 0;
    const edX = document.getElementById("edX");
    edX.addEventListener("keydown", (e) => { if (e.key === "Enter") down = e.timeStamp; });
    window.settleTimes = [];
    let settling = 0;
    edX.addEventListener("change", () => {
      if (down) window.benchTimes.push(performance.now() - down);
      settling = down;
      down = 0;
    });
    // Every view of the output redrawn: the last one not yet drawn is drawn.
    new MutationObserver(() => {
      if (settling && !document.querySelector(".view[data-stale]")) {
        window.settleTimes.push(performance.now() - settling);
        settling = 0;
      }
    }).observe(document.getElementById("output"), { attributes: true, subtree: true, attributeFilter: ["data-stale"] });
  });
  // Space X typed and committed with Enter, a new value each time.
  async function commits() {
    await page.evaluate(() => { window.benchTimes = []; window.settleTimes = []; });
    for (let k = 0; k < RUNS * 2; ++k) {
      await page.click("#edX", { clickCount: 3 });
      await page.keyboard.type(String(4 + (k % 9 + 1) / 10));
      await page.keyboard.press("Enter");
      await page.waitForFunction(() => !document.querySelector(".view[data-stale]"));
    }
    return page.evaluate(() => [window.benchTimes, window.settleTimes]);
  }
  const [keystroke] = await commits();
  // After Analyse every committed change analyses the frame again and
  // redraws every view of the output as well.
  await page.click("#btnAnalys");
  const [live, settled] = await commits();
  const lines = await page.evaluate(() => window.kivrelPage.session.preview(520, 457).split("\n").length);

  console.log("start-up frame drawn and window.kivrel answering: median " + fmt(median(startup)) +
    ", slowest " + fmt(Math.max(...startup)) + " (" + startup.length + " navigations)");
  console.log("Enter in Space X to the 20x20 preview redrawn: median " + fmt(median(keystroke)) +
    ", slowest " + fmt(Math.max(...keystroke)) + " (" + keystroke.length + " commits, " + lines + " drawing commands)");
  console.log("Enter in Space X after Analyse to the preview and the views in sight redrawn: median " + fmt(median(live)) +
    ", slowest " + fmt(Math.max(...live)) + " (" + live.length + " commits)");
  console.log("... and to every view of the output redrawn: median " + fmt(median(settled)) +
    ", slowest " + fmt(Math.max(...settled)) + " (" + settled.length + " commits)");
  console.log("WebAssembly: " + wasmBytes + " bytes; kivrel.js " + script.length + " bytes");
} finally {
  await session.close();
}
