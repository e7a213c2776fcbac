// Debian's chromium, headless, driven through puppeteer-core: a fresh
// profile every time, no background traffic, the sandbox off only as root
// (where chromium will not start with it).
import { mkdtempSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import { join, dirname, resolve } from "node:path";
import { execFileSync } from "node:child_process";
import { fileURLToPath } from "node:url";
import puppeteer from "puppeteer-core";
import { serve } from "./serve.mjs";

const here = dirname(fileURLToPath(import.meta.url));
export const ROOT = resolve(here, "..", "..");
export const SITE = process.env.KIVREL_SITE || join(ROOT, "build-web", "site");
export const BATCH = process.env.KIVREL_BATCH || join(ROOT, "build", "kivrel-batch");

export function chromiumPath() {
  if (process.env.KIVREL_CHROMIUM) return process.env.KIVREL_CHROMIUM;
  for (const name of ["chromium", "chromium-browser", "google-chrome"]) {
    try {
      return execFileSync("sh", ["-c", "command -v " + name]).toString().trim();
    } catch {
      // not this one
    }
  }
  throw new Error("no chromium on PATH; set KIVREL_CHROMIUM");
}

export async function launch({ lang = "en-US", downloads } = {}) {
  const profile = mkdtempSync(join(tmpdir(), "kivrel-chromium-"));
  const args = [
    "--headless", "--disable-gpu", "--no-first-run", "--disable-background-networking",
    "--disable-component-update", "--disable-sync", "--disable-quic",
    "--user-data-dir=" + profile, "--lang=" + lang,
  ];
  if (process.getuid?.() === 0) args.push("--no-sandbox");
  const browser = await puppeteer.launch({
    executablePath: chromiumPath(), headless: true, args, userDataDir: profile,
    env: { ...process.env, LANGUAGE: lang.replace("-", "_") },
  });
  const server = await serve(SITE, 0);
  const origin = "http://127.0.0.1:" + server.address().port;
  const close = async () => {
    await browser.close();
    server.close();
    rmSync(profile, { recursive: true, force: true });
  };
  return { browser, origin, close, downloads };
}

// A page with requests to any other host refused and counted.
export async function openPage(session, { path = "/", locale } = {}) {
  const page = await session.browser.newPage();
  // The language the page's number formats follow, as a user's browser set to it.
  if (locale) await (await page.createCDPSession()).send("Emulation.setLocaleOverride", { locale });
  const foreign = [];
  await page.setRequestInterception(true);
  page.on("request", (request) => {
    const url = request.url();
    if (url.startsWith(session.origin) || url.startsWith("data:") || url.startsWith("blob:") || url.startsWith("file:"))
      request.continue();
    else {
      foreign.push(url);
      request.abort();
    }
  });
  // Whatever the page says on its console, or throws, is a fault to show.
  const messages = [];
  page.on("console", (m) => messages.push(m.type() + ": " + m.text()));
  page.on("pageerror", (e) => messages.push("error: " + e.message));
  await page.goto(session.origin + path);
  await pageReady(page);
  return { page, foreign, messages };
}

// What kivrel-batch writes for the file and options, as bytes.
export function batch(file, args = []) {
  return execFileSync(BATCH, [...args, file], { env: { ...process.env, QT_QPA_PLATFORM: "offscreen" } });
}

// Selected whole and typed over, as a user replaces a value (not yet
// committed: Enter or leaving the field does that).
export async function typeInto(page, selector, text) {
  await page.click(selector, { clickCount: 3 });
  await page.type(selector, text);
}

// Typed over and committed with Enter.
export async function commitInto(page, selector, text) {
  await typeInto(page, selector, text);
  await page.keyboard.press("Enter");
}

// The message of a dialog whose OK did not store; the dialog is still open.
export async function dialogMessage(page, id) {
  await page.waitForFunction((d) => document.querySelector("#" + d + " .dialog-message")?.textContent, {}, id);
  const { open, text } = await page.$eval("#" + id, (d) => ({ open: d.open, text: d.querySelector(".dialog-message").textContent }));
  if (!open) throw new Error(id + " closed on a bad OK");
  return text;
}

// The modal error box's text, closed with its OK.
export async function errorBox(page) {
  await page.waitForSelector("#errorBox[open]");
  const text = await page.$eval("#errorText", (e) => e.textContent);
  await page.click("#errorOK");
  await page.waitForFunction(() => !document.querySelector("#errorBox").open);
  return text;
}

// The page's parts started and a frame given by a link opened.
export async function pageReady(page) {
  await page.waitForFunction(() => window.kivrel && window.kivrelPage);
  await page.evaluate(() => window.kivrelPage.opened);
}
