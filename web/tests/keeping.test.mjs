// What the page keeps for its user: results that follow the frame shown,
// dialogs that keep what was typed, the frame in local storage, undo and
// redo, a frame in a link, and files read as their bytes.
import { test, before, after } from "node:test";
import assert from "node:assert/strict";
import { mkdtempSync, writeFileSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { launch, openPage, pageReady, batch, typeInto, commitInto, dialogMessage, errorBox } from "./browser.mjs";

let work;
before(() => {
  work = mkdtempSync(join(tmpdir(), "kivrel-keeping-"));
});
after(() => rmSync(work, { recursive: true, force: true }));

const frameText = (page) => page.evaluate(() => window.kivrelPage.session.frameFile());
const cellsOf = (page, id) => page.$$eval("#" + id + " tr", (rows) => rows.map((r) => Array.from(r.cells, (c) => c.textContent)));

function writeFrame(name, text) {
  const file = join(work, name);
  writeFileSync(file, text);
  return file;
}

// kivrel-batch's result file as the result table's cells, its CSV as rows.
const resultCells = (bytes) => bytes.toString("latin1").split("\r\n").slice(0, -1).map((l) => (l.match(/.{12}/g) || []).map((f) => f.trim()));
// kivrel-batch's member CSV as the page's table shows it: its exact values
// with 3 decimals, the names and numbers of members as they are.
const memberRows = (bytes) => bytes.toString("utf8").split("\r\n").slice(0, -1).map((l, r) =>
  l.split(",").map((cell, c) => (r === 0 || c < 3 ? cell : Number(cell).toFixed(3))));

function drop(page, content, name) {
  return page.evaluate((bytes, n) => {
    const data = new DataTransfer();
    data.items.add(new File([new Uint8Array(bytes)], n));
    document.body.dispatchEvent(new DragEvent("drop", { dataTransfer: data, bubbles: true, cancelable: true }));
  }, Array.from(Buffer.from(content, "latin1")), name);
}

test("after Analyse every committed change redraws the views with the frame shown; a failing frame hides them", async () => {
  const session = await launch();
  try {
    const { page, messages } = await openPage(session);
    await page.click("#btnAnalys");
    await page.waitForSelector("#output:not([hidden])");
    await page.select("#cbMethod", "stiffness");
    const shows = async (text) => {
      // Views out of sight are drawn just after those in sight.
      await page.waitForFunction(() => !document.querySelector(".view[data-stale]"));
      const file = writeFrame("live.kivrel", text);
      assert.deepEqual(await cellsOf(page, "sgOut"), resultCells(batch(file)));
      assert.deepEqual(await cellsOf(page, "sgMembers"), memberRows(batch(file, ["--members", "--method", "stiffness"])));
      assert.equal(await page.$eval("#memoCompare", (e) => e.textContent), batch(file, ["--compare"]).toString("utf8"));
    };
    // A spacing committed, then a frame opened: no Analyse in between.
    await commitInto(page, "#edX", "9");
    await shows("columns 4\nstoreys 5\nbays 9\nheights 3\n");
    await drop(page, "columns 3\nstoreys 2\nbays 6 1\nheights 4 3\nforces 2000 1000\n", "two.kivrel");
    await page.waitForFunction(() => document.getElementById("seX").value === "3");
    await shows("columns 3\nstoreys 2\nbays 6 1\nheights 4 3\nforces 2000 1000\n");

    // A frame that cannot be analysed: every view hidden, its message in their place.
    await commitInto(page, "#edX", "1e308");
    const failed = await page.evaluate(() => ({
      message: document.getElementById("lblOutputMessage").textContent,
      hidden: Array.from(document.querySelectorAll("#output .view"), (v) => v.hidden),
      dialogs: document.querySelectorAll("dialog[open]").length,
    }));
    assert.notEqual(failed.message, "");
    assert.ok(failed.hidden.length >= 7 && failed.hidden.every(Boolean), JSON.stringify(failed.hidden));
    assert.equal(failed.dialogs, 0);
    assert.throws(() => batch(writeFrame("overflow.kivrel", "columns 3\nstoreys 2\nbays 1e308\nheights 3\n")));
    await commitInto(page, "#edX", "5");
    await page.waitForFunction(() => !document.getElementById("lblOutputMessage").textContent);
    assert.deepEqual(messages, []);
  } finally {
    await session.close();
  }
});

test("a bad cell keeps its dialog open, names the cell and keeps every edit", async () => {
  const session = await launch();
  try {
    const { page } = await openPage(session);
    const cases = [
      { open: "#btnGrid", dialog: "frmGrid", ok: "#gridOK", edits: [["sgL_1", "5"], ["sgL_2", "abc"], ["sgH_1", "4.5"]],
        bad: "sgL_2", message: "Bay 2: 'abc' is not a valid floating point value.", good: "6",
        stored: [/^bays 5 6 4$/m, /^heights 4\.5 3 3 3 3$/m] },
      { open: "#btnF", dialog: "frmF", ok: "#forcesOK", edits: [["sgF_1", "150"], ["sgF_3", "1,5"]],
        bad: "sgF_3", message: "Level 3: '1,5' is not a valid floating point value.", good: "1.5",
        stored: [/^forces 150 1000 1\.5 1000 1000$/m] },
    ];
    for (const c of cases) {
      const before = await frameText(page);
      await page.click(c.open);
      await page.waitForSelector("#" + c.dialog + "[open]");
      for (const [name, value] of c.edits) await typeInto(page, "input[name=" + name + "]", value);
      await page.click(c.ok);
      assert.equal(await dialogMessage(page, c.dialog), c.message);
      const state = await page.$$eval("#" + c.dialog + " input", (inputs) => ({
        values: Object.fromEntries(inputs.map((i) => [i.name, i.value])),
        invalid: inputs.filter((i) => i.classList.contains("invalid")).map((i) => i.name),
        focused: document.activeElement.name,
      }));
      for (const [name, value] of c.edits) assert.equal(state.values[name], value, name);
      assert.deepEqual(state.invalid, [c.bad]);
      assert.equal(state.focused, c.bad);
      assert.equal(await frameText(page), before, "nothing stored");
      // Enter in the cell is OK too.
      await typeInto(page, "input[name=" + c.bad + "]", c.good);
      await page.keyboard.press("Enter");
      await page.waitForFunction((d) => !document.getElementById(d).open, {}, c.dialog);
      for (const line of c.stored) assert.match(await frameText(page), line);
    }
  } finally {
    await session.close();
  }
});

test("the frame is kept in local storage, leaving with unsaved changes asks, New Frame starts over", async () => {
  const session = await launch();
  try {
    const { page } = await openPage(session);
    const asked = [];
    page.on("dialog", (d) => {
      asked.push(d.type());
      d.accept();
    });
    const startup = await frameText(page);
    await commitInto(page, "#edX", "6");
    const changed = await frameText(page);
    await page.reload();
    await pageReady(page);
    assert.deepEqual(asked, ["beforeunload"]);
    assert.equal(await frameText(page), changed);
    assert.equal(await page.$eval("#edX", (e) => e.value), "6");
    // Still not in a file: the next change and reload ask again.
    await commitInto(page, "#edY", "4");
    await page.reload();
    await pageReady(page);
    assert.deepEqual(asked, ["beforeunload", "beforeunload"]);
    // Saved to a file: leaving asks nothing.
    await page.click("#SaveFrame1");
    await page.click("#edX");
    await page.reload();
    await pageReady(page);
    assert.deepEqual(asked, ["beforeunload", "beforeunload"]);
    assert.equal(await page.title(), "frame.kivrel - KIVREL");
    assert.match(await frameText(page), /^heights 4 4 4 4 4$/m);
    await page.click("#NewFrame1");
    assert.equal(await frameText(page), startup);
    assert.equal(await page.title(), "KIVREL");
    assert.equal(await page.evaluate(() => localStorage.getItem("kivrel.frame")), startup);
  } finally {
    await session.close();
  }
});

test("undo and redo step through five changes and back, and keep at least 100 steps", async () => {
  const session = await launch();
  try {
    const { page } = await openPage(session);
    const states = [await frameText(page)];
    const changes = [
      () => commitInto(page, "#edX", "5"),
      () => commitInto(page, "#seY", "3"),
      async () => {
        await page.click("#btnF");
        await page.waitForSelector("#frmF[open]");
        await typeInto(page, "input[name=sgF_2]", "2500");
        await page.click("#forcesOK");
      },
      async () => {
        await page.click("#Units1");
        await page.waitForSelector("#frmUnits[open]");
        await page.select("#cbForce", "kN");
        await page.click("#unitsOK");
      },
      () => drop(page, "columns 2\nstoreys 1\nbays 6\nheights 4\n", "portal.kivrel"),
    ];
    for (const change of changes) {
      await change();
      await page.waitForFunction((n) => document.getElementById("Undo1").disabled === false && window.kivrelPage.session.frameFile() !== n, {}, states.at(-1));
      states.push(await frameText(page));
    }
    assert.equal(new Set(states).size, 6);
    await page.click("#pbPreview");
    for (let k = 4; k >= 0; --k) {
      await page.keyboard.down("Control");
      await page.keyboard.press("z");
      await page.keyboard.up("Control");
      assert.equal(await frameText(page), states[k], "undo to " + k);
    }
    assert.equal(await page.$eval("#Undo1", (b) => b.disabled), true);
    assert.equal(await page.$eval("#edX", (e) => e.value), "4");
    for (let k = 1; k <= 5; ++k) {
      await page.keyboard.down("Control");
      await page.keyboard.down("Shift");
      await page.keyboard.press("z");
      await page.keyboard.up("Shift");
      await page.keyboard.up("Control");
      assert.equal(await frameText(page), states[k], "redo to " + k);
    }
    // 120 spacings committed, then Undo pressed 120 times: back to the first.
    const first = await frameText(page);
    const back = await page.evaluate(() => {
      const edX = document.getElementById("edX");
      for (let k = 1; k <= 120; ++k) {
        edX.value = String(3 + k / 100);
        edX.dispatchEvent(new Event("change"));
      }
      for (let k = 0; k < 120; ++k) document.getElementById("Undo1").click();
      return window.kivrelPage.session.frameFile();
    });
    assert.equal(back, first);
  } finally {
    await session.close();
  }
});

test("Copy Link puts the frame in the address; a fresh page opened on it has the same frame", async () => {
  const session = await launch();
  try {
    const { page, foreign } = await openPage(session);
    await session.browser.defaultBrowserContext().overridePermissions(session.origin, ["clipboard-read", "clipboard-write", "clipboard-sanitized-write"]);
    // A 20 by 20 frame with every kind of key.
    const values = (n, f) => Array.from({ length: n }, (_, k) => f(k)).join(" ");
    const big = "units kN m\ncolumns 20\nstoreys 20\nbays " + values(19, (k) => 4 + (k % 5) * 0.25) +
      "\nheights " + values(20, (k) => (k === 0 ? 4.5 : 3.2)) + "\nforces " + values(20, (k) => 10 + k * 1.5) +
      "\nelastic-modulus 30 GPa\ncolumn-inertia " + values(20, (k) => 0.0054 - k * 0.0001) + " m4" +
      "\nbeam-inertia " + values(20, () => 0.0045) + " m4\ncolumn-areas " + values(20, (k) => (k % 3 ? 0.2 : 0.16)) + " m2" +
      "\ndrift-limit 400\ndead-load " + values(20, () => 30) + "\nlive-load " + values(20, (k) => (k === 19 ? 5 : 12)) +
      "\ncombination 1.2D+1.6L 1.2 1.6 0\ncombination 0.9D+1.0W 0.9 0 1\n" +
      "load-generator seismic\nseismic-coefficient 0.12\nseismic-weights " + values(20, (k) => (k === 19 ? 4200 : 5100)) +
      "\nseismic-period 1.6\nseismic-top-force yes\nframe-share 0.25\n";
    await drop(page, big, "tower.kivrel");
    await page.waitForFunction(() => document.getElementById("seY").value === "20");
    const text = await frameText(page);
    await page.click("#CopyLink1");
    await page.waitForFunction(() => document.getElementById("lblLinkStatus").textContent);
    const link = page.url();
    assert.match(link, /#frame=[A-Za-z0-9_-]+$/);
    assert.ok(link.length < 2000, "a link of " + link.length + " characters");
    assert.equal(await page.evaluate(() => navigator.clipboard.readText()), link);
    const fresh = await openPage(session, { path: link.slice(session.origin.length) });
    assert.equal(await frameText(fresh.page), text);
    assert.deepEqual(await fresh.page.$$eval("#seX, #seY", (e) => e.map((i) => i.value)), ["20", "20"]);
    // The fragment never reaches the server: no request carries it.
    assert.deepEqual([...foreign, ...fresh.foreign], []);
    // A change takes the frame out of the address.
    await commitInto(fresh.page, "#edY", "3");
    assert.equal(fresh.page.url().includes("#frame="), false);

    // A link cut short, and a link whose frame the reader refuses: their
    // messages, and the frame kept in the browser shown unchanged.
    const kept = await frameText(fresh.page);
    const refused = await page.evaluate(async () => {
      const stream = new Blob(["columns 2\nstoreys 1\nbays 6 7\nheights 4\n"]).stream().pipeThrough(new CompressionStream("deflate-raw"));
      const bytes = new Uint8Array(await new Response(stream).arrayBuffer());
      return btoa(String.fromCharCode(...bytes)).replace(/\+/g, "-").replace(/\//g, "_").replace(/=+$/, "");
    });
    for (const [fragment, message] of [
      [link.slice(link.indexOf("#"), -40), "This link's frame cannot be read: the link is cut short or changed."],
      ["#frame=" + refused, "link:3: bays needs 1 value, got 2 values."],
    ]) {
      const other = await session.browser.newPage();
      await other.goto(session.origin + "/" + fragment);
      assert.equal(await errorBox(other), message);
      await pageReady(other);
      assert.equal(await frameText(other), kept);
    }
  } finally {
    await session.close();
  }
});

test("a file is read as its bytes: the message quotes them as kivrel-batch does", async () => {
  const session = await launch();
  try {
    const { page } = await openPage(session);
    const content = "columns 2\nstoreys 1\nbays 4\nheights 3\n\xba\xff\x01a=[\n";
    const file = writeFrame("random.bin", Buffer.from(content, "latin1"));
    let said = "";
    try {
      batch(file);
    } catch (e) {
      said = e.stderr.toString("latin1");
    }
    // kivrel-batch's message less its program's name and the file's folder.
    const expected = said.replace("kivrel-batch: " + work + "/", "").replace(/\n$/, "");
    assert.match(expected, /^random\.bin:5: unknown key '\\xBA\\xFF/);
    await drop(page, content, "random.bin");
    assert.equal(await errorBox(page), expected);
  } finally {
    await session.close();
  }
});
