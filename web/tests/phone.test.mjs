// The page on a phone and the details of a page: no sideways scroll, dialogs
// that fit, no text too small to read, tables that scroll in their box, taps
// that edit; favicon, manifest, title, shortcuts, the envelope's table and
// CSV, the help panel, and not a word on the console.
import { test, before, after } from "node:test";
import assert from "node:assert/strict";
import { mkdtempSync, writeFileSync, readFileSync, rmSync, existsSync, readdirSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { launch, openPage, pageReady, batch } from "./browser.mjs";

let work;
before(() => {
  work = mkdtempSync(join(tmpdir(), "kivrel-phone-"));
});
after(() => rmSync(work, { recursive: true, force: true }));

// Real sections, so that the storey drifts have their chart, and combinations.
const GRAVITY = "units kN m\ncolumns 3\nstoreys 2\nbays 6 4\nheights 3.5 4\nforces 15 25\n" +
  "elastic-modulus 30 GPa\ncolumn-inertia 0.0054 m4\nbeam-inertia 0.0045 m4\n" +
  "dead-load 20 30\nlive-load 5 12\ncombination 1.2D+1.6L 1.2 1.6 0\ncombination 0.9D+1.0W 0.9 0 1\n";

function drop(page, content, name) {
  return page.evaluate((c, n) => {
    const data = new DataTransfer();
    data.items.add(new File([c], n));
    document.body.dispatchEvent(new DragEvent("drop", { dataTransfer: data, bubbles: true, cancelable: true }));
  }, content, name);
}

async function downloaded(page, folder, name) {
  const file = join(folder, name);
  for (let k = 0; k < 100 && !existsSync(file); ++k) await new Promise((r) => setTimeout(r, 50));
  assert.ok(existsSync(file), "downloaded " + name + " (" + readdirSync(folder).join(", ") + ")");
  return readFileSync(file);
}

// What a phone's reader would meet: the page's width, the smallest text
// shown (an SVG's text at the size it is drawn) and the first of them.
function layout(page) {
  return page.evaluate(() => {
    const small = [];
    for (const element of document.querySelectorAll("body *")) {
      if (!element.getClientRects().length) continue;
      const own = Array.from(element.childNodes).some((n) => n.nodeType === Node.TEXT_NODE && n.textContent.trim());
      if (!own) continue;
      let size = parseFloat(getComputedStyle(element).fontSize);
      if (element instanceof SVGElement) size *= element.getScreenCTM().a;
      if (size < 9.95) small.push(element.tagName + " " + size.toFixed(1) + " '" + element.textContent.slice(0, 20) + "'");
    }
    return { scrollWidth: document.scrollingElement.scrollWidth, width: window.innerWidth, small: small.slice(0, 5) };
  });
}

for (const [width, height] of [[360, 740], [390, 844]]) {
  test("on a " + width + " by " + height + " phone: no sideways scroll, dialogs that fit, text of 10 px or more", async () => {
    const session = await launch();
    try {
      const { page, messages } = await openPage(session);
      // A mobile viewport reloads the page: it is ready again once the core is.
      await page.setViewport({ width, height, deviceScaleFactor: 2, isMobile: true, hasTouch: true });
      await pageReady(page);
      await drop(page, GRAVITY, "two-bays.kivrel");
      await page.waitForFunction(() => document.getElementById("seX").value === "3");
      await page.tap("#Help1");
      await page.tap("#btnAnalys");
      await page.waitForSelector("#sgEnvelope tr");
      const shown = await layout(page);
      assert.ok(shown.scrollWidth <= shown.width, "the page is " + shown.scrollWidth + " px wide");
      assert.deepEqual(shown.small, []);
      // The pictures take the width there is.
      const widths = await page.$$eval("#pbPreview, #pbDiagram svg, #pbDrift svg", (e) => e.map((x) => x.getBoundingClientRect().right));
      assert.equal(widths.length, 3);
      for (const right of widths) assert.ok(right <= width, "a picture reaches " + right);
      // A wide table scrolls inside its own box.
      const members = await page.$eval("#sgMembers", (t) => ({ table: t.scrollWidth, box: t.parentElement.clientWidth, overflow: getComputedStyle(t.parentElement).overflowX }));
      assert.ok(members.table > members.box && members.overflow === "auto", JSON.stringify(members));

      for (const [opener, dialog] of [["#btnGrid", "frmGrid"], ["#btnF", "frmF"], ["#Units1", "frmUnits"], ["#Sections1", "frmSections"],
        ["#Loads1", "frmLoads"], ["#Gravity1", "frmGravity"], ["#Combinations1", "frmCombinations"]]) {
        await page.evaluate((s) => document.querySelector(s).scrollIntoView(), opener);
        await page.tap(opener);
        await page.waitForSelector("#" + dialog + "[open]");
        const fit = await page.$eval("#" + dialog, (d) => {
          const inView = (e) => {
            const r = e.getBoundingClientRect();
            return r.width > 0 && r.left >= 0 && r.top >= 0 && r.right <= window.innerWidth && r.bottom <= window.innerHeight;
          };
          return { dialog: inView(d), buttons: Array.from(d.querySelectorAll("menu button"), inView) };
        });
        assert.deepEqual(fit, { dialog: true, buttons: fit.buttons.map(() => true) }, dialog);
        assert.deepEqual((await layout(page)).small, [], dialog);
        // A tap on a cell edits it.
        const cell = await page.$("#" + dialog + " table input");
        if (cell) {
          await cell.tap();
          assert.equal(await page.evaluate((c) => document.activeElement === c, cell), true, dialog);
        }
        await page.$eval("#" + dialog, (d) => d.close("cancel"));
      }
      assert.deepEqual(messages, []);
    } finally {
      await session.close();
    }
  });
}

test("favicon, manifest, title, Ctrl+S and Ctrl+O, the envelope's table and CSV, help, loads that open clean", async () => {
  const session = await launch();
  try {
    const { page, foreign, messages } = await openPage(session);
    const folder = mkdtempSync(join(work, "details-"));
    await (await page.createCDPSession()).send("Browser.setDownloadBehavior", { behavior: "allow", downloadPath: folder });
    // The program's icon and a manifest whose icon loads.
    const loaded = await page.evaluate(async () => {
      const get = async (url) => {
        const r = await fetch(url);
        return { status: r.status, type: r.headers.get("content-type"), body: await r.text() };
      };
      const icon = await get(document.querySelector("link[rel=icon]").href);
      const manifestUrl = document.querySelector("link[rel=manifest]").href;
      const manifest = JSON.parse((await get(manifestUrl)).body);
      const manifestIcon = await get(new URL(manifest.icons[0].src, manifestUrl).href);
      return { icon: [icon.status, icon.type], name: manifest.name, display: manifest.display, manifestIcon: manifestIcon.body === icon.body };
    });
    assert.deepEqual(loaded, { icon: [200, "image/svg+xml"], name: "KIVREL", display: "standalone", manifestIcon: true });
    const icon = readFileSync(new URL("../../packaging/kivrel.svg", import.meta.url), "utf8");
    assert.equal(await page.evaluate(() => fetch("kivrel.svg").then((r) => r.text())), icon);

    await drop(page, GRAVITY, "two-bays.kivrel");
    await page.waitForFunction(() => document.title === "two-bays.kivrel - KIVREL");
    await page.click("#edX");
    await page.keyboard.down("Control");
    await page.keyboard.press("s");
    await page.keyboard.up("Control");
    const frame = join(work, "two-bays.kivrel");
    writeFileSync(frame, await downloaded(page, folder, "two-bays.kivrel"));
    const [chooser] = await Promise.all([
      page.waitForFileChooser(),
      (async () => {
        await page.keyboard.down("Control");
        await page.keyboard.press("o");
        await page.keyboard.up("Control");
      })(),
    ]);
    await chooser.cancel();

    await page.click("#btnAnalys");
    await page.waitForSelector("#sgEnvelope tr");
    await page.select("#cbEnvelopeMethod", "stiffness");
    const expected = batch(frame, ["--envelope", "--method", "stiffness"]);
    const rows = expected.toString("utf8").split("\r\n").slice(0, -1).map((l, r) =>
      l.split(",").map((cell, c) => (r === 0 || [0, 1, 2, 3, 5, 7].includes(c) ? cell : Number(cell).toFixed(3))));
    assert.deepEqual(await page.$$eval("#sgEnvelope tr", (t) => t.map((r) => Array.from(r.cells, (c) => c.textContent))), rows);
    await page.click("#SaveEnvelope1");
    assert.ok((await downloaded(page, folder, "envelope-stiffness.csv")).equals(expected));

    // Help opens and closes its panel.
    await page.click("#Help1");
    assert.match(await page.$eval("#HelpPanel", (p) => (p.hidden ? "" : p.textContent)), /Undo, Redo/);
    await page.click("#Help1");
    assert.equal(await page.$eval("#HelpPanel", (p) => p.hidden), true);

    // Lateral Loads on a frame with no weights yet: a prompt, no error.
    await page.click("#Loads1");
    await page.waitForSelector("#frmLoads[open]");
    assert.equal(await page.$eval("#lbMessage", (e) => e.textContent), "Enter the seismic weight of every level");
    assert.equal(await page.$("#errorBox[open]"), null);
    assert.deepEqual(foreign, []);
    assert.deepEqual(messages, []);
  } finally {
    await session.close();
  }
});
