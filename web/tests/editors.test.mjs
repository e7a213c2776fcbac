// The page's editors of the frame's loads: the lateral-load generator, its
// table live and its messages, the gravity loads and the combinations, each
// against kivrel-batch on the same frame written by hand, and the forces
// against the seismic distribution worked out here.
import { test, before, after } from "node:test";
import assert from "node:assert/strict";
import { mkdtempSync, writeFileSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { launch, openPage, batch, typeInto, dialogMessage } from "./browser.mjs";

let work;

before(() => {
  work = mkdtempSync(join(tmpdir(), "kivrel-editors-"));
});
after(() => rmSync(work, { recursive: true, force: true }));


const isOpen = (page, id) => page.$eval("#" + id, (d) => d.open);
const frameText = (page) => page.evaluate(() => window.kivrelPage.session.frameFile());

function writeFrame(name, text) {
  const file = join(work, name);
  writeFileSync(file, text);
  return file;
}

// kivrel-batch's CSV as rows of cells.
function csv(bytes) {
  return bytes.toString("utf8").split("\r\n").filter((l) => l).map((l) => l.split(","));
}

async function openLoads(page) {
  await page.click("#Loads1");
  await page.waitForSelector("#frmLoads[open]");
}

async function forcesShown(page) {
  await page.click("#btnF");
  await page.waitForSelector("#frmF[open]");
  const forces = await page.$$eval("#sgF input", (i) => i.map((e) => e.value));
  await page.click("#frmF button[value=cancel]");
  return forces;
}

test("the seismic generator: its table live, OK sets the forces as kivrel-batch --loads gives them", async () => {
  const session = await launch();
  try {
    const { page, foreign } = await openPage(session);
    await openLoads(page);
    await page.click("#tsSeismic");
    await page.click("#rbBaseShear");
    await typeInto(page, "#edBaseShear", "100");
    await page.click("#rbExponent");
    await typeInto(page, "#edExponent", "1");
    for (let level = 1; level <= 5; ++level) await typeInto(page, "#sgWeights input[name=sgWeights_" + level + "]", "50");
    const expected = csv(batch(writeFrame("seismic.kivrel", "columns 4\nstoreys 5\nbays 4\nheights 3\n" +
      "load-generator seismic\nseismic-base-shear 100\nseismic-weights 50 50 50 50 50\nseismic-exponent 1\n"), ["--loads"]));
    // The table shown as values are typed: the levels, from the roof, and their forces.
    const shown = await page.$$eval("#sgGenerated tr", (r) => r.map((row) => Array.from(row.cells, (c) => c.textContent)));
    assert.equal(shown.length, 6);
    assert.equal(await page.$eval("#lbMessage", (e) => e.textContent), "");
    const forceColumn = expected[0].indexOf("force_kg");
    for (let level = 1; level <= 5; ++level)
      assert.equal(Number(shown[level][forceColumn]), Number(Number(expected[level][forceColumn]).toFixed(3)));
    await page.click("#loadsOK");
    await page.waitForFunction(() => !document.getElementById("frmLoads").open);

    // Equal weights and heights, k = 1: F_i = V h_i / (3 + 6 + ... + 15).
    const forces = (await forcesShown(page)).map(Number);
    forces.forEach((force, k) => {
      const height = 3 * (5 - k);
      assert.ok(Math.abs(force - (100 * height) / 45) < 1e-12, "level " + (k + 1) + ": " + force);
      assert.equal(force, Number(Number(expected[k + 1][forceColumn]).toPrecision(15)));
    });
    // The generator is kept: Save Frame writes its keys, and the saved frame gives the same table.
    const saved = await frameText(page);
    assert.match(saved, /^load-generator seismic$/m);
    assert.match(saved, /^seismic-weights 50 50 50 50 50$/m);
    assert.deepEqual(csv(batch(writeFrame("seismic-saved.kivrel", saved), ["--loads"])), expected);
    assert.deepEqual(foreign, []);
  } finally {
    await session.close();
  }
});

test("the wind generator with a profile sets the forces of kivrel-batch --loads", async () => {
  const session = await launch();
  try {
    const { page } = await openPage(session);
    await typeInto(page, "#seX", "3");
    await typeInto(page, "#seY", "2");
    await openLoads(page);
    await page.click("#tsWind");
    await page.click("#rbProfile");
    await typeInto(page, "#sgProfile input[name=sgProfile_1_1]", "0");
    await typeInto(page, "#sgProfile input[name=sgProfile_1_2]", "90");
    await typeInto(page, "#sgProfile input[name=sgProfile_2_1]", "10");
    await typeInto(page, "#sgProfile input[name=sgProfile_2_2]", "110");
    await typeInto(page, "#edTributary", "5");
    await page.click("#loadsApply");
    // Apply stores and keeps the dialog open.
    assert.equal(await isOpen(page, "frmLoads"), true);
    await page.click("#frmLoads button[value=cancel]");
    const frame = writeFrame("wind.kivrel", "columns 3\nstoreys 2\nbays 4\nheights 3\n" +
      "load-generator wind\nwind-profile 0 90 10 110\ntributary-width 5\n");
    const expected = csv(batch(frame, ["--loads"]));
    const column = expected[0].indexOf("force_kg");
    assert.deepEqual((await forcesShown(page)).map(Number), expected.slice(1).map((row) => Number(Number(row[column]).toPrecision(15))));
    assert.deepEqual(csv(batch(writeFrame("wind-saved.kivrel", await frameText(page)), ["--loads"])), expected);
  } finally {
    await session.close();
  }
});

test("a bad generator value: its message under the table and in the dialog on OK, nothing stored", async () => {
  const session = await launch();
  try {
    const { page } = await openPage(session);
    const before = await frameText(page);
    await openLoads(page);
    await page.click("#tsSeismic");
    await page.click("#rbExponent");
    await typeInto(page, "#edExponent", "1");
    for (let level = 1; level <= 5; ++level) await typeInto(page, "#sgWeights input[name=sgWeights_" + level + "]", "50");
    for (const [value, message] of [
      ["1x0", "the base shear V: '1x0' is not a valid floating point value."],
      ["0", "the base shear V must be positive, not 0."],
    ]) {
      await typeInto(page, "#edBaseShear", value);
      assert.equal(await page.$eval("#lbMessage", (e) => e.textContent), message);
      assert.equal(await page.$$eval("#sgGenerated tr", (r) => r.length), 0);
      await page.click("#loadsOK");
      assert.equal(await dialogMessage(page, "frmLoads"), message);
    }
    await page.click("#frmLoads button[value=cancel]");
    assert.equal(await frameText(page), before);
  } finally {
    await session.close();
  }
});

test("gravity loads and a combination entered: the cases and the envelope of kivrel-batch", async () => {
  const session = await launch();
  try {
    const { page } = await openPage(session);
    await typeInto(page, "#seX", "3");
    await typeInto(page, "#seY", "2");
    await page.click("#btnF");
    await page.waitForSelector("#frmF[open]");
    await typeInto(page, "#sgF input[name=sgF_1]", "1500");
    await page.click("#forcesOK");

    await page.click("#Gravity1");
    await page.waitForSelector("#frmGravity[open]");
    assert.equal(await page.$eval("#sgDead tr td:nth-child(2)", (c) => c.textContent), "Dead (kg/m)");
    // A value that does not read: the message names the cell, the dialog stays.
    await typeInto(page, "#sgDead input[name=sgDead_1]", "2x");
    await page.click("#gravityOK");
    assert.equal(await dialogMessage(page, "frmGravity"), "Dead load, level 1: '2x' is not a valid floating point value.");
    await typeInto(page, "#sgDead input[name=sgDead_1]", "2000");
    await typeInto(page, "#sgDead input[name=sgDead_2]", "3000");
    await typeInto(page, "#sgLive input[name=sgLive_1]", "500");
    await typeInto(page, "#sgLive input[name=sgLive_2]", "1200");
    await page.click("#gravityOK");
    await page.waitForFunction(() => !document.getElementById("frmGravity").open);

    await page.click("#Combinations1");
    await page.waitForSelector("#frmCombinations[open]");
    // Every row removed: none is refused; Defaults puts them back.
    while ((await page.$$("#sgCombinations tr")).length > 1) {
      await page.click("#sgCombinations tr:nth-child(2) input");
      await page.click("#btnRemove");
    }
    await page.click("#combinationsOK");
    assert.equal(await dialogMessage(page, "frmCombinations"), "At least one combination is needed; Defaults puts back the default list.");
    await page.click("#btnDefaults");
    const defaults = await page.$$eval("#sgCombinations tr", (r) => r.length - 1);
    assert.ok(defaults >= 1);
    await page.click("#btnAdd");
    const row = defaults + 1;
    const cell = (column) => "#sgCombinations input[name=sgCombinations_" + row + "_" + column + "]";
    // A name used twice is refused with the row it is on.
    await typeInto(page, cell(1), "0.9D+1.0W");
    await page.click("#combinationsOK");
    assert.equal(await dialogMessage(page, "frmCombinations"), "Combination " + row + ": the combination '0.9D+1.0W' is given twice.");
    await typeInto(page, cell(1), "1.1D+0.5L+0.8W");
    await typeInto(page, cell(2), "1.1");
    await typeInto(page, cell(3), "0.5");
    await typeInto(page, cell(4), "0.8");
    await page.click("#combinationsOK");
    await page.waitForFunction(() => !document.getElementById("frmCombinations").open);

    const saved = await frameText(page);
    assert.match(saved, /^dead-load 2000 3000$/m);
    assert.match(saved, /^live-load 500 1200$/m);
    assert.match(saved, /^combination 1\.1D\+0\.5L\+0\.8W 1\.1 0\.5 0\.8$/m);
    // The same frame written by hand, with the default combinations and the new one.
    const defaultLines = saved.split("\n").filter((l) => l.startsWith("combination ")).slice(0, -1);
    assert.equal(defaultLines.length, defaults);
    const frame = writeFrame("gravity.kivrel", "columns 3\nstoreys 2\nbays 4\nheights 3\nforces 1500 1000\n" +
      "dead-load 2000 3000\nlive-load 500 1200\n" + defaultLines.join("\n") + "\ncombination 1.1D+0.5L+0.8W 1.1 0.5 0.8\n");
    const page2 = await page.evaluate((text) => ({
      envelope: window.kivrel.envelope(text, "stiffness"),
      members: window.kivrel.members(text, "portal", { case: "1.1D+0.5L+0.8W" }),
    }), saved);
    assert.equal(page2.envelope, batch(frame, ["--envelope", "--method", "stiffness"]).toString("utf8"));
    assert.equal(page2.members, batch(frame, ["--members", "--method", "portal", "--case", "1.1D+0.5L+0.8W"]).toString("utf8"));
    await page.click("#btnAnalys");
    await page.waitForSelector("#output:not([hidden])");
    assert.ok((await page.$$eval("#cbCase option", (o) => o.map((e) => e.value))).includes("1.1D+0.5L+0.8W"));
  } finally {
    await session.close();
  }
});
