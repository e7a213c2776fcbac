// The page as a user meets it: the start-up frame drawn, a frame typed in,
// a bad value and its message, Analyse, the table and the result file
// against kivrel-batch's, frame files opened, dropped and saved.
import { test, before, after } from "node:test";
import assert from "node:assert/strict";
import { readFileSync, mkdtempSync, writeFileSync, rmSync, existsSync, readdirSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { launch, openPage, batch, typeInto, commitInto, errorBox, dialogMessage, ROOT } from "./browser.mjs";
import { svgElements } from "./svg.mjs";

let work;

before(() => {
  work = mkdtempSync(join(tmpdir(), "kivrel-page-"));
});
after(() => rmSync(work, { recursive: true, force: true }));

async function downloadsTo(page, folder) {
  const client = await page.createCDPSession();
  await client.send("Browser.setDownloadBehavior", { behavior: "allow", downloadPath: folder, eventsEnabled: true });
}

async function downloaded(folder, name) {
  const file = join(folder, name);
  for (let k = 0; k < 100 && !existsSync(file); ++k) await new Promise((r) => setTimeout(r, 50));
  assert.ok(existsSync(file), "downloaded " + name + " (" + readdirSync(folder).join(", ") + ")");
  return readFileSync(file);
}


// The canvas's colour at every pixel the core's preview commands draw a
// line through, sampled: the adapter draws what the core drew.
async function previewMatchesCommands(page) {
  return page.evaluate(() => {
    const canvas = document.getElementById("pbPreview");
    const ctx = canvas.getContext("2d");
    const commands = window.kivrelPage.session.preview(canvas.width, canvas.height).split("\n");
    const pixel = (x, y) => Array.from(ctx.getImageData(x, y, 1, 1).data.slice(0, 3)).join(",");
    let x = 0, y = 0, checked = 0;
    const wrong = [];
    for (const line of commands) {
      const p = line.split(" ");
      if (p[0] === "M") { x = +p[1]; y = +p[2]; }
      if (p[0] === "L") {
        const [x1, y1] = [+p[1], +p[2]];
        if (x1 === x || y1 === y) {
          const length = Math.max(Math.abs(x1 - x), Math.abs(y1 - y));
          for (let k = 0; k < length; k += 7) {
            const px = x + Math.sign(x1 - x) * k, py = y + Math.sign(y1 - y) * k;
            ++checked;
            if (pixel(px, py) !== "255,255,255") wrong.push([px, py, pixel(px, py)]);
          }
        }
        x = x1; y = y1;
      }
    }
    return { checked, wrong: wrong.slice(0, 5), corner: pixel(2, 2) };
  });
}

test("the start-up frame is drawn white on black as the core lays it out", async () => {
  const session = await launch();
  try {
    const { page, foreign } = await openPage(session);
    const drawn = await previewMatchesCommands(page);
    assert.ok(drawn.checked > 100);
    assert.deepEqual(drawn.wrong, []);
    assert.equal(drawn.corner, "0,0,0");
    const yellow = await page.evaluate(() => {
      const c = document.getElementById("pbPreview");
      const d = c.getContext("2d").getImageData(0, 0, c.width, c.height).data;
      let n = 0;
      for (let i = 0; i < d.length; i += 4) if (d[i] > 200 && d[i + 1] > 200 && d[i + 2] < 60) ++n;
      return n;
    });
    assert.ok(yellow > 20, "yellow numbers");
    assert.deepEqual(foreign, []);
  } finally {
    await session.close();
  }
});

test("a frame typed in: fields read when committed, a bad value marked beside its field, Analyse", async () => {
  const session = await launch();
  try {
    const { page, foreign } = await openPage(session);
    await downloadsTo(page, work);
    const frame = () => page.evaluate(() => window.kivrelPage.session.frameFile());
    const field = (id) => page.$eval("#" + id, (i) => ({ value: i.value, invalid: i.classList.contains("invalid"),
      message: document.getElementById(i.id + "Message").textContent }));
    await commitInto(page, "#seX", "3");
    await commitInto(page, "#seY", "2");
    // Typed a key at a time, read once: 0 alone is never refused on the way to 0.5.
    await page.click("#edX", { clickCount: 3 });
    await page.keyboard.type("0.5");
    assert.match(await frame(), /^bays 4 4$/m);
    await page.keyboard.press("Enter");
    assert.match(await frame(), /^bays 0\.5 0\.5$/m);
    // Text that does not read, committed by leaving the field: kept as typed,
    // marked, the desktop's message beside it, the frame as it was.
    for (const text of ["", "1e"]) {
      await typeInto(page, "#edX", text || " ");
      if (!text) await page.keyboard.press("Backspace");
      await page.click("#edY");
      assert.deepEqual(await field("edX"), { value: text, invalid: true, message: "'" + text + "' is not a valid floating point value." });
      assert.match(await frame(), /^bays 0\.5 0\.5$/m);
    }
    // Analyse says which field does not read, and shows no results.
    await page.click("#btnAnalys");
    assert.equal(await page.$eval("#lblOutputMessage", (e) => e.textContent), "Space X: '1e' is not a valid floating point value.");
    assert.equal(await page.$$eval("#output .view", (v) => v.every((e) => e.hidden)), true);
    await commitInto(page, "#edX", "5");
    assert.deepEqual(await field("edX"), { value: "5", invalid: false, message: "" });
    await page.focus("#edY");
    await page.keyboard.press("End");
    await page.keyboard.type("x");
    await page.keyboard.press("Enter");
    assert.deepEqual(await field("edY"), { value: "3x", invalid: true, message: "'3x' is not a valid floating point value." });
    await commitInto(page, "#edY", "3.5");
    assert.deepEqual((await previewMatchesCommands(page)).wrong, []);
    // The first level's force in the forces dialog.
    await page.click("#btnF");
    await page.waitForSelector("#frmF[open]");
    await typeInto(page, "#sgF input[name=sgF_1]", "2000");
    await page.click("#forcesOK");
    await page.waitForFunction(() => !document.getElementById("frmF").open);
    // The frame is analysed since the first Analyse: the table is already this frame's.
    await page.waitForFunction(() => !document.getElementById("lblOutputMessage").textContent);

    const typed = join(work, "typed.txt");
    writeFileSync(typed, "columns 3\nstoreys 2\nbays 5\nheights 3.5\nforces 2000 1000\n");
    const expected = batch(typed);
    // The table's cells are the result file's fields.
    const cells = await page.$$eval("#sgOut tr", (rows) => rows.map((r) => Array.from(r.cells, (c) => c.textContent)));
    const fields = expected.toString("latin1").split("\r\n").slice(0, -1)
      .map((line) => (line.match(/.{12}/g) || []).map((f) => f.trim()));
    assert.deepEqual(cells, fields);
    await page.click("#Save1");
    assert.ok((await downloaded(work, "result.txt")).equals(expected));
    assert.deepEqual(foreign, []);
  } finally {
    await session.close();
  }
});

test("the browser's language sets the decimal separator", async () => {
  const session = await launch({ lang: "de-DE" });
  try {
    const { page } = await openPage(session, { locale: "de-DE" });
    const folder = mkdtempSync(join(work, "de-"));
    await downloadsTo(page, folder);
    await commitInto(page, "#edY", "3,5");
    await page.click("#btnAnalys");
    await page.waitForSelector("#output:not([hidden])");
    const frame = join(work, "comma.txt");
    writeFileSync(frame, "columns 4\nstoreys 5\nbays 4\nheights 3.5\n");
    await page.click("#Save1");
    assert.ok((await downloaded(folder, "result.txt")).equals(batch(frame, ["--decimal-separator", ","])));
    // A point is no separator here: the field says so once committed.
    await commitInto(page, "#edX", "4.");
    assert.equal(await page.$eval("#edXMessage", (e) => e.textContent), "'4.' is not a valid floating point value.");
  } finally {
    await session.close();
  }
});

test("frame files open from the picker and by a drop, and save", async () => {
  const session = await launch();
  try {
    const { page } = await openPage(session);
    const folder = mkdtempSync(join(work, "files-"));
    await downloadsTo(page, folder);
    const file = join(mkdtempSync(join(work, "src-")), "irregular.kivrel");
    const text = "columns 4\nstoreys 3\nbays 4 8 5\nheights 3 4 5\nforces 1000 2000 1500\ncolumn-inertia 1 2 3\nbeam-inertia 2 2 3\ncolumn-areas 1 2 2 1\n";
    writeFileSync(file, text);
    const [chooser] = await Promise.all([page.waitForFileChooser(), page.click("#Open1")]);
    await chooser.accept([file]);
    await page.waitForFunction(() => document.getElementById("seY").value === "3");
    assert.deepEqual(await page.$$eval("#seX, #seY, #edX, #edY", (e) => e.map((i) => i.value)), ["4", "3", "4", "3"]);
    assert.deepEqual((await previewMatchesCommands(page)).wrong, []);
    assert.equal(await page.title(), "irregular.kivrel - KIVREL");
    // Saved under the name it was opened with.
    await page.click("#SaveFrame1");
    const saved = join(folder, "saved.kivrel");
    writeFileSync(saved, await downloaded(folder, "irregular.kivrel"));
    // The saved file is the same frame: kivrel-batch gives the same outputs.
    for (const options of [[], ["--members", "--method", "stiffness"], ["--compare"]])
      assert.ok(batch(saved, options).equals(batch(file, options)), options.join(" "));

    // A frame dropped on the page; then a bad one, with its line in the message.
    const drop = (content, name) => page.evaluate((c, n) => {
      const data = new DataTransfer();
      data.items.add(new File([c], n, { type: "text/plain" }));
      document.body.dispatchEvent(new DragEvent("drop", { dataTransfer: data, bubbles: true, cancelable: true }));
    }, content, name);
    await drop("columns 2\nstoreys 1\nbays 6\nheights 4\nforces 2500\n", "portal.kivrel");
    await page.waitForFunction(() => document.getElementById("seY").value === "1");
    assert.deepEqual(await page.$$eval("#seX, #edX, #edY", (e) => e.map((i) => i.value)), ["2", "6", "4"]);
    await drop("columns 2\nstoreys 1\nbays 6 7\nheights 4\n", "bad.kivrel");
    assert.equal(await errorBox(page), "bad.kivrel:3: bays needs 1 value, got 2 values.");
    assert.equal(await page.$eval("#edX", (i) => i.value), "6");
  } finally {
    await session.close();
  }
});

test("the methods, the comparison, the diagrams and the report after Analyse", async () => {
  const session = await launch();
  try {
    const { page, foreign } = await openPage(session);
    const folder = mkdtempSync(join(work, "out-"));
    await downloadsTo(page, folder);
    await page.click("#btnAnalys");
    await page.waitForSelector("#output:not([hidden])");
    const frame = join(work, "startup.txt");
    writeFileSync(frame, "columns 4\nstoreys 5\nbays 4\nheights 3\n");
    await page.select("#cbMethod", "stiffness");
    await page.click("#SaveMembers1");
    assert.ok((await downloaded(folder, "members-stiffness-W.csv")).equals(batch(frame, ["--members", "--method", "stiffness"])));
    const rows = await page.$$eval("#sgMembers tr", (r) => r.length);
    assert.equal(rows, 1 + 4 * 5 + 3 * 5);
    await page.select("#cbQuantity", "shear");
    await page.select("#cbCompare", "stiffness");
    await page.click("#ExportPicture1");
    const svg = (await downloaded(folder, "shear-portal-stiffness-W.svg")).toString("utf8");
    assert.match(svg, /<title>KIVREL shear diagram<\/title>/);
    assert.ok(await page.$("#pbDiagram svg"));
    const compare = await page.$eval("#memoCompare", (e) => e.textContent);
    assert.equal(compare, batch(frame, ["--compare"]).toString("utf8"));
    // The worked solution in its view, and saved as kivrel-batch --working writes it.
    await page.select("#cbWorkingMethod", "cantilever");
    const working = await page.$eval("#wvWorking", (f) => f.srcdoc);
    assert.match(working, /cantilever method/);
    await page.click("#SaveWorking1");
    assert.ok((await downloaded(folder, "working-cantilever.txt")).equals(batch(frame, ["--working", "cantilever"])));
    const [popup] = await Promise.all([
      new Promise((resolve) => session.browser.once("targetcreated", (t) => resolve(t.page()))),
      page.click("#Report1"),
    ]);
    await popup.waitForSelector("h1");
    const headings = await popup.$$eval("h2", (h) => h.map((e) => e.textContent));
    assert.ok(headings.length >= 4, headings.join(" | "));
    assert.ok(await popup.$("figure svg"));
    assert.deepEqual(foreign, []);
  } finally {
    await session.close();
  }
});

test("units converted, a frame with a load generator, its table and sections refused", async () => {
  const session = await launch();
  try {
    const { page } = await openPage(session);
    const folder = mkdtempSync(join(work, "units-"));
    await downloadsTo(page, folder);
    // The start-up frame in kN and ft, converted, analysed: kivrel-batch --units kN ft.
    await page.click("#Units1");
    await page.waitForSelector("#frmUnits[open]");
    await page.select("#cbForce", "kN");
    await page.select("#cbLength", "ft");
    await page.click("#unitsOK");
    await page.waitForFunction(() => document.getElementById("Label5").textContent === "ft");
    assert.equal(await page.$eval("#edX", (e) => e.value), String(Number((4 / 0.3048).toPrecision(15))));
    await page.click("#btnAnalys");
    await page.waitForSelector("#output:not([hidden])");
    const startup = join(work, "startup-units.txt");
    writeFileSync(startup, "columns 4\nstoreys 5\nbays 4\nheights 3\n");
    await page.click("#Save1");
    assert.ok((await downloaded(folder, "result.txt")).equals(batch(startup, ["--units", "kN", "ft"])));
    assert.equal(await page.$eval("#loadsPart", (e) => e.hidden), true);

    // A frame whose file generates its loads shows the generator's table.
    const wind = join(folder, "wind.kivrel");
    writeFileSync(wind, "units kN m\ncolumns 3\nstoreys 2\nbays 6\nheights 4 3.5\nload-generator wind\nwind-profile 0 0.9 10 1.1\ntributary-width 5\n");
    const [chooser] = await Promise.all([page.waitForFileChooser(), page.click("#Open1")]);
    await chooser.accept([wind]);
    await page.waitForFunction(() => document.getElementById("seX").value === "3");
    await page.click("#btnAnalys");
    await page.waitForSelector("#loadsPart:not([hidden])");
    await page.click("#SaveLoads1");
    assert.ok((await downloaded(folder, "loads.csv")).equals(batch(wind, ["--loads"])));

    // A frame with real sections: its storey drifts, their table and chart.
    const office = join(folder, "office.kivrel");
    writeFileSync(office, "units kN m\ncolumns 4\nstoreys 3\nbays 6 4.5 6\nheights 3.5 3.5 4.5\nforces 25 22 19\n" +
      "elastic-modulus 30 GPa\ncolumn-inertia 0.0036 0.0054 0.0072 m4\nbeam-inertia 0.0045 m4\ncolumn-areas 0.16 0.2 0.2 0.16 m2\n");
    const [picker] = await Promise.all([page.waitForFileChooser(), page.click("#Open1")]);
    await picker.accept([office]);
    await page.waitForFunction(() => document.getElementById("seX").value === "4");
    await page.click("#btnAnalys");
    await page.waitForFunction(() => document.querySelectorAll("#sgDrift tr").length === 4);
    assert.ok(await page.$("#pbDrift svg"));
    await page.click("#SaveDrift1");
    assert.ok((await downloaded(folder, "drift.csv")).equals(batch(office, ["--drift"])));
    assert.equal(await page.$eval("#lblStability", (e) => e.textContent),
      "Second-order effects need the gravity loads (Frame, Gravity Loads...)");

    // With gravity loads too: the second-order storeys, α_cr, and the CSV of kivrel-batch --stability.
    const steel = join(folder, "steel.kivrel");
    writeFileSync(steel, "units kN m\ncolumns 3\nstoreys 2\nbays 7 7\nheights 3.8 4.2\nforces 45 35\n" +
      "elastic-modulus 200 GPa\ncolumn-inertia 14510 25170 cm4\nbeam-inertia 33740 cm4\ndead-load 22 28\nlive-load 6 14\n");
    const [steelPicker] = await Promise.all([page.waitForFileChooser(), page.click("#Open1")]);
    await steelPicker.accept([steel]);
    await page.waitForFunction(() => document.getElementById("seX").value === "3");
    await page.click("#btnAnalys");
    await page.waitForFunction(() => document.querySelectorAll("#sgStability tr").length === 3);
    assert.equal(await page.$eval("#cbStabilityCombination", (e) => e.value), "1.2D+1.0L+1.0W");
    assert.match(await page.$eval("#lblStability", (e) => e.textContent), /^\u03b1_cr = /);
    assert.ok(await page.$("#pbStability svg"));
    await page.click("#SaveStability1");
    assert.ok((await downloaded(folder, "stability.csv")).equals(batch(steel, ["--stability"])));
    await page.select("#cbStabilityCombination", "0.9D-1.0W");
    assert.equal(await page.$eval("#cbStabilityCombination", (e) => e.value), "0.9D-1.0W");

    // The reference office frame's modes and response spectrum, and their CSVs.
    const modes = join(folder, "modes.kivrel");
    writeFileSync(modes, readFileSync(join(ROOT, "tests", "data", "reference", "modes", "office-kN.txt"), "utf8"));
    const [modesPicker] = await Promise.all([page.waitForFileChooser(), page.click("#Open1")]);
    await modesPicker.accept([modes]);
    await page.waitForFunction(() => document.getElementById("seX").value === "4");
    await page.click("#btnAnalys");
    await page.waitForFunction(() => document.querySelectorAll("#sgModes tr").length === 9);
    assert.match(await page.$eval("#lblPeriods", (e) => e.textContent), /^T1 = 1\.881 s; Rayleigh 1\.878 s /);
    assert.ok(await page.$("#pbModes svg"));
    await page.select("#cbMode", "1");
    assert.match(await page.$eval("#pbModes svg", (e) => e.textContent), /Mode 2: T = 0\.636 s/);
    assert.equal(await page.$$eval("#sgSpectrum tr", (rows) => rows.length), 9);
    assert.match(await page.$eval("#lblSpectrum", (e) => e.textContent), /static: scaled by 2\.608$/);
    assert.ok(await page.$("#pbSpectrum svg"));
    await page.click("#SaveModes1");
    assert.ok((await downloaded(folder, "modes.csv")).equals(batch(modes, ["--modes"])));
    await page.click("#SaveSpectrum1");
    assert.ok((await downloaded(folder, "spectrum.csv")).equals(batch(modes, ["--spectrum"])));

    // A section that is not positive: a message, and nothing stored.
    const before = await page.evaluate(() => window.kivrelPage.session.frameFile());
    await page.click("#Sections1");
    await page.waitForSelector("#frmSections[open]");
    await typeInto(page, "#sgColumnInertia input[name=sgColumnInertia_1]", "0");
    await page.click("#sectionsOK");
    const message = await dialogMessage(page, "frmSections");
    assert.equal(message, "Column inertia, storey 1: 0 is not greater than 0.");
    assert.equal(await page.evaluate(() => window.kivrelPage.session.frameFile()), before);
  } finally {
    await session.close();
  }
});

test("a frame with gravity loads: its cases' member forces and diagrams", async () => {
  const session = await launch();
  try {
    const { page } = await openPage(session);
    const folder = mkdtempSync(join(work, "gravity-"));
    await downloadsTo(page, folder);
    const frame = join(folder, "two-bays.kivrel");
    writeFileSync(frame, "columns 3\nstoreys 2\nbays 6 4\nheights 3.5 4\nforces 1500 2500\n" +
      "dead-load 2000 3000\nlive-load 500 1200\ncombination 1.2D+1.6L 1.2 1.6 0\n");
    const [chooser] = await Promise.all([page.waitForFileChooser(), page.click("#Open1")]);
    await chooser.accept([frame]);
    await page.waitForFunction(() => document.getElementById("seX").value === "3");
    await page.click("#btnAnalys");
    await page.waitForSelector("#output:not([hidden])");
    assert.deepEqual(await page.$$eval("#cbCase option", (o) => o.map((e) => e.value)), ["W", "D", "L", "1.2D+1.6L", "Envelope"]);
    await page.select("#cbMembersCase", "1.2D+1.6L");
    await page.select("#cbMethod", "stiffness");
    await page.click("#SaveMembers1");
    assert.ok((await downloaded(folder, "members-stiffness-1.2D+1.6L.csv"))
      .equals(batch(frame, ["--members", "--method", "stiffness", "--case", "1.2D+1.6L"])));
    await page.select("#cbCase", "Envelope");
    assert.equal(await page.$eval("#cbCompare", (e) => e.disabled), true);
    await page.click("#ExportPicture1");
    const svg = (await downloaded(folder, "moment-portal-Envelope.svg")).toString("utf8");
    const expected = join(folder, "envelope.svg");
    batch(frame, ["--picture", expected, "--case", "Envelope", "--width", "900"]);
    assert.deepEqual(svgElements(svg), svgElements(readFileSync(expected, "utf8")));
  } finally {
    await session.close();
  }
});

test("frames as built: sections member by member, pinned bases and the Methods dialog", async () => {
  const session = await launch();
  try {
    const { page } = await openPage(session);
    const frameFile = () => page.evaluate(() => window.kivrelPage.session.frameFile());
    await page.click("#Sections1");
    await page.waitForSelector("#frmSections[open]");
    assert.equal(await page.$eval("#cbMemberByMember", (b) => b.checked), false);
    await page.click("#cbMemberByMember");
    // A column a column line, a row a storey, each row's value across.
    assert.equal(await page.$$eval("#sgColumnInertia input", (i) => i.length), 20);
    assert.equal(await page.$eval("#sgBeamInertia input[name=sgBeamInertia_1_3]", (i) => i.value), "1");
    await typeInto(page, "#sgColumnInertia input[name=sgColumnInertia_5_2]", "3");
    await page.select("#cbBases", "pinned");
    await page.click("#sectionsOK");
    await page.waitForSelector("#frmSections:not([open])");
    const saved = await frameFile();
    assert.match(saved, /\ncolumn-inertia( 1){17} 3 1 1\n/);
    assert.match(saved, /\nbases pinned\n/);

    // Back to one a storey is refused while storey 5's columns differ.
    await page.click("#Sections1");
    await page.waitForSelector("#frmSections[open]");
    assert.equal(await page.$eval("#cbMemberByMember", (b) => b.checked), true);
    assert.equal(await page.$eval("#cbBases", (b) => b.value), "pinned");
    await page.click("#cbMemberByMember");
    assert.equal(await page.$eval("#cbMemberByMember", (b) => b.checked), true);
    assert.equal(await dialogMessage(page, "frmSections"),
      "Column inertia, storey 5: the columns differ, so the storey cannot have one value.");
    await page.click("#frmSections button[value=cancel]");
    assert.equal(await frameFile(), saved);

    await page.click("#Methods1");
    await page.waitForSelector("#frmMethods[open]");
    assert.deepEqual(await page.$$eval("#cbPortalShear option", (o) => o.map((e) => e.textContent)),
      ["by tributary width", "interior columns twice exterior"]);
    await page.select("#cbPortalShear", "interior columns twice exterior");
    await page.click("#btnOK");
    await page.waitForSelector("#frmMethods:not([open])");
    assert.match(await frameFile(), /\nbases pinned\nportal-shear interior-twice\n/);
  } finally {
    await session.close();
  }
});
