// window.kivrel against kivrel-batch, on the reference frames and the
// start-up frame: the very bytes for the texts, the same drawing and labels
// for the pictures, kivrel-batch's message for a bad frame.
import { test, before, after } from "node:test";
import assert from "node:assert/strict";
import { readFileSync, mkdtempSync, writeFileSync, rmSync, readdirSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { execFileSync } from "node:child_process";
import { launch, openPage, batch, BATCH, ROOT, SITE } from "./browser.mjs";
import { svgElements } from "./svg.mjs";

// The reference frames kept with the tests: the member forces', the sections',
// the load generator's, the gravity loads' and the frames as built (members'
// own sections, pinned bases, the portal rule).
const REFERENCE = join(ROOT, "tests", "data", "reference");
const FOLDERS = ["members", "loads", "sections", "gravity", "frames"];
const STARTUP = "columns 4\nstoreys 5\nbays 4\nheights 3\n";
const frames = {};
let session, page, work;

before(async () => {
  work = mkdtempSync(join(tmpdir(), "kivrel-api-"));
  for (const folder of FOLDERS)
    for (const name of readdirSync(join(REFERENCE, folder)).filter((f) => f.endsWith(".txt")))
      // The frames as built share a name with a frame of the stability tests.
      frames[folder === "frames" ? "built-" + name : name] = readFileSync(join(REFERENCE, folder, name), "utf8");
  frames["startup-window.txt"] = STARTUP;
  for (const [name, text] of Object.entries(frames)) writeFileSync(join(work, name), text);
  session = await launch();
  ({ page } = await openPage(session));
});

after(async () => {
  await session.close();
  rmSync(work, { recursive: true, force: true });
});

// The function's answer in the page, as bytes (UTF-8, as kivrel-batch writes).
async function call(name, ...args) {
  const text = await page.evaluate((n, a) => window.kivrel[n](...a), name, args);
  return Buffer.from(text, "utf8");
}

const textCases = [
  ["resultFile", [], []],
  ["resultFile", [{ decimalSeparator: "," }], ["--decimal-separator", ","]],
  ["members", ["portal"], ["--members", "--method", "portal"]],
  ["members", ["cantilever"], ["--members", "--method", "cantilever"]],
  ["members", ["stiffness"], ["--members", "--method", "stiffness"]],
  ["members", ["stiffness", { units: "kN m" }], ["--members", "--method", "stiffness", "--units", "kN", "m"]],
  ["compare", [], ["--compare"]],
  ["compare", [{ decimalSeparator: "," }], ["--compare", "--decimal-separator", ","]],
  ["check", ["portal"], ["--check"]],
  ["check", ["cantilever", { decimalSeparator: "," }], ["--check", "--method", "cantilever", "--decimal-separator", ","]],
  ["check", ["stiffness"], ["--check", "--method", "stiffness"]],
  ["working", ["portal"], ["--working"]],
  ["working", ["cantilever", { decimalSeparator: "," }], ["--working", "cantilever", "--decimal-separator", ","]],
  ["members", ["portal", { case: "D" }], ["--members", "--case", "D"]],
  ["members", ["stiffness", { case: "L" }], ["--members", "--method", "stiffness", "--case", "L"]],
  ["check", ["stiffness", { case: "D" }], ["--check", "--method", "stiffness", "--case", "D"]],
  ["envelope", ["stiffness"], ["--envelope", "--method", "stiffness"]],
  ["envelope", [], ["--envelope"]],
  ["drift", [], ["--drift"]],
  ["drift", [{ units: "kN mm" }], ["--drift", "--units", "kN", "mm"]],
  ["stability", [], ["--stability"]],
  ["buckling", [], ["--buckling"]],
];

test("the load tables are kivrel-batch's, byte for byte", async () => {
  const generated = Object.keys(frames).filter((name) => /load-generator/.test(frames[name]));
  assert.ok(generated.length >= 3);
  for (const name of generated) {
    assert.ok((await call("loads", frames[name])).equals(batch(join(work, name), ["--loads"])), name);
    assert.ok((await call("loads", frames[name], { units: "kN mm" }))
      .equals(batch(join(work, name), ["--loads", "--units", "kN", "mm"])), name + " in mm");
  }
  const plain = await page.evaluate((t) => {
    try {
      return window.kivrel.loads(t);
    } catch (e) {
      return e.message;
    }
  }, STARTUP);
  assert.equal(plain, batchMessage(STARTUP, ["--loads"]));
});

test("the texts are kivrel-batch's, byte for byte", async () => {
  assert.ok(Object.keys(frames).length >= 14);
  for (const name of Object.keys(frames))
    for (const [fn, args, options] of textCases) {
      const what = name + " " + fn + " " + JSON.stringify(args);
      let expected;
      try {
        expected = batch(join(work, name), options);
      } catch (e) {
        // Where kivrel-batch fails, the function throws its message.
        const message = e.stderr.toString("utf8").trim().replace("kivrel-batch: " + join(work, name) + ": ", "");
        const thrown = await page.evaluate((f, a) => {
          try {
            window.kivrel[f](...a);
            return "no error";
          } catch (error) {
            return error.message;
          }
        }, fn, [frames[name], ...args]);
        assert.equal(thrown, message, what);
        continue;
      }
      const actual = await call(fn, frames[name], ...args);
      assert.ok(actual.equals(expected), what);
    }
});

const pictureCases = [
  [{}, []],
  [{ diagram: "shear", compareWith: "stiffness", width: 900 }, ["--diagram", "shear", "--compare-with", "stiffness", "--width", "900"]],
  [{ diagram: "axial", method: "cantilever" }, ["--diagram", "axial", "--method", "cantilever"]],
  [{ diagram: "deflection", width: 640 }, ["--diagram", "deflection", "--width", "640"]],
  [{ diagram: "moment", method: "stiffness", compareWith: "portal" }, ["--method", "stiffness", "--compare-with", "portal"]],
];

test("the second-order tables of the frames with leaning loads and shortening columns are kivrel-batch's", async () => {
  for (const name of ["leaning-kN.txt", "shortening-kipft.txt"]) {
    const text = readFileSync(join(REFERENCE, "stability", name), "utf8");
    writeFileSync(join(work, name), text);
    for (const fn of ["stability", "buckling"])
      assert.ok((await call(fn, text)).equals(batch(join(work, name), ["--" + fn])), name + " " + fn);
  }
});

// Seven bays and twelve storeys of shortening columns, 204 freedoms: a
// frame large enough for the critical load factor's Lanczos solver.
const LARGE_STABILITY = [
  "units kip ft", "columns 8", "storeys 12", "bays 25 30 25 30 25 30 25", "heights 12",
  "forces 18 17 16 15 14 13 12 11 10 8 6 4", "elastic-modulus 29000 ksi",
  "column-inertia 800 900 1000 1100 1200 1300 1400 1500 1600 1800 2000 2100 in4",
  "beam-inertia 1800 in4", "column-areas 30 in2", "dead-load 1.8", "live-load 1.0",
  "leaning-loads 200 200 200 200 200 200 200 200 200 200 200 200", "",
].join("\n");

test("the critical load factor of a large frame is kivrel-batch's", async () => {
  const file = join(work, "large-stability.txt");
  writeFileSync(file, LARGE_STABILITY);
  for (const fn of ["stability", "buckling"])
    assert.ok((await call(fn, LARGE_STABILITY)).equals(batch(file, ["--" + fn])), fn);
});

test("the modes, periods and response spectrum of the reference frames are kivrel-batch's", async () => {
  for (const name of ["office-kN.txt", "steel-kipft.txt"]) {
    const text = readFileSync(join(REFERENCE, "modes", name), "utf8");
    const file = join(work, "modes-" + name);
    writeFileSync(file, text);
    for (const [fn, args, options] of [
      ["modes", [], ["--modes"]],
      ["periods", [], ["--periods"]],
      ["loads", [], ["--loads"]],
      ["spectrum", [], ["--spectrum"]],
      ["spectrum", [{ members: true }], ["--spectrum", "--members"]],
      ["modes", [{ units: "kip in" }], ["--modes", "--units", "kip", "in"]],
    ])
      assert.ok((await call(fn, text, ...args)).equals(batch(file, options)), name + " " + fn);
  }
  const bare = await page.evaluate((t) => {
    try {
      return window.kivrel.modes(t);
    } catch (e) {
      return e.message;
    }
  }, STARTUP);
  assert.equal(bare, batchMessage(STARTUP, ["--modes"]));
});

test("the pictures draw what kivrel-batch --picture draws", async () => {
  for (const name of Object.keys(frames))
    for (const [options, args] of pictureCases) {
      const file = join(work, "picture.svg");
      batch(join(work, name), ["--picture", file, ...args]);
      const expected = readFileSync(file, "utf8");
      const actual = (await call("picture", frames[name], options)).toString("utf8");
      const want = svgElements(expected);
      assert.ok(want.length > 20);
      assert.deepEqual(svgElements(actual), want, name + " " + JSON.stringify(options));
      // The same size, view box and title.
      assert.equal(actual.slice(0, actual.indexOf("<defs>")), expected.slice(0, expected.indexOf("<defs>")));
    }
  // The gravity cases and their envelope, where a frame has them.
  for (const name of Object.keys(frames).filter((n) => /dead-load/.test(frames[n])))
    for (const [options, args] of [[{ case: "D" }, ["--case", "D"]], [{ case: "Envelope", diagram: "shear" }, ["--case", "Envelope", "--diagram", "shear"]]]) {
      const file = join(work, "case.svg");
      batch(join(work, name), ["--picture", file, ...args]);
      assert.deepEqual(svgElements((await call("picture", frames[name], options)).toString("utf8")),
        svgElements(readFileSync(file, "utf8")), name + " " + JSON.stringify(options));
    }
  const comma = (await call("picture", frames["irregular.txt"], {}, { decimalSeparator: "," })).toString("utf8");
  const file = join(work, "comma.svg");
  batch(join(work, "irregular.txt"), ["--picture", file, "--decimal-separator", ","]);
  assert.deepEqual(svgElements(comma), svgElements(readFileSync(file, "utf8")));
});

// kivrel-batch's message without "kivrel-batch: " and the file's name.
function batchMessage(text, options = []) {
  const file = join(work, "bad.txt");
  writeFileSync(file, text);
  try {
    execFileSync(BATCH, [...options, file], { stdio: "pipe" });
  } catch (e) {
    return e.stderr.toString("utf8").trim().replace("kivrel-batch: ", "").replace(file + ":", "").replace(/^ /, "");
  }
  assert.fail("kivrel-batch took the bad frame");
}

test("a bad frame throws kivrel-batch's message", async () => {
  const bad = [
    "columns 4\nstoreys 5\nbays x\nheights 3\n",
    "columns 40\nstoreys 5\nbays 4\nheights 3\n",
    "storeys 5\nbays 4\nheights 3\n",
    "",
  ];
  for (const text of bad) {
    const expected = batchMessage(text);
    for (const fn of ["resultFile", "members", "compare", "picture"]) {
      const message = await page.evaluate((f, t) => {
        try {
          window.kivrel[f](t);
          return "no error";
        } catch (e) {
          return (e instanceof Error ? "Error: " : "") + e.message;
        }
      }, fn, text);
      assert.equal(message, "Error: " + expected, fn + " " + JSON.stringify(text));
    }
  }
  assert.equal(batchMessage("columns 4\nstoreys 5\nbays x\nheights 3\n"), "3: bays: 'x' is not a valid floating point value");
});

test("the interface works from a local folder too, with nothing on the console", async () => {
  const local = await session.browser.newPage();
  const messages = [];
  local.on("console", (m) => messages.push(m.type() + ": " + m.text()));
  local.on("pageerror", (e) => messages.push("error: " + e.message));
  await local.goto("file://" + join(SITE, "index.html"));
  await local.waitForFunction(() => window.kivrel && window.kivrelPage);
  const text = await local.evaluate((t) => window.kivrel.resultFile(t), STARTUP);
  assert.ok(Buffer.from(text, "utf8").equals(batch(join(work, "startup-window.txt"))));
  // The page's own parts from file:// too: the editor's commit, Analyse, local storage.
  await local.click("#edX", { clickCount: 3 });
  await local.keyboard.type("5");
  await local.keyboard.press("Enter");
  await local.click("#btnAnalys");
  await local.waitForSelector("#output:not([hidden])");
  assert.match(await local.evaluate(() => localStorage.getItem("kivrel.frame")), /^bays 5 5 5$/m);
  assert.deepEqual(messages, []);
  await local.close();
});
