// The page's shared pieces: the helpers every part uses and the two lists
// the parts join. The build joins the files of web/page/ into one app.js in
// the order web/CMakeLists.txt lists them, so the page opens from file://
// with no module loader; each file keeps its own names inside the functions
// it registers.
"use strict";

// The decimal separator of the browser's language, as the desktop takes
// the regional settings' one.
const SEPARATOR = (1.5).toLocaleString().charAt(1) === "," ? "," : ".";

const $ = (id) => document.getElementById(id);

// What each part adds to the page once the core has loaded: a function of
// the page's context (session, painter, the calls between parts).
const pageParts = [];
function pagePart(start) {
  pageParts.push(start);
}

// The views of the output, in the page's order: each gives its markup and
// a start that wires its own controls and returns what redraws it,
// { show(analysis) }, called with every analysis of the frame shown.
const resultViews = [];
function resultView(markup, start) {
  resultViews.push({ markup, start });
}

// Markup given as text, as the page's own elements.
function addMarkup(parent, html) {
  const template = document.createElement("template");
  template.innerHTML = html.trim();
  parent.appendChild(template.content);
}

function download(name, text, type) {
  const url = URL.createObjectURL(new Blob([text], { type }));
  const a = document.createElement("a");
  a.href = url;
  a.download = name;
  document.body.appendChild(a);
  a.click();
  a.remove();
  setTimeout(() => URL.revokeObjectURL(url), 1000);
}

// The desktop's error box.
function report(message) {
  if (!message) return false;
  $("errorText").textContent = message;
  if (!$("errorBox").open) $("errorBox").showModal();
  return true;
}

function lines(text) {
  return text.split("\n").slice(0, -1);
}

// A one-column grid: a label a row, an input its value.
function gridRows(table, heading, labels, values) {
  table.replaceChildren();
  const head = table.insertRow();
  head.insertCell().textContent = "";
  head.insertCell().textContent = heading;
  labels.forEach((label, k) => {
    const row = table.insertRow();
    row.insertCell().textContent = label;
    const input = document.createElement("input");
    input.type = "text";
    input.value = values[k] === undefined ? "" : values[k];
    input.name = table.id + "_" + (k + 1);
    row.insertCell().appendChild(input);
  });
}

function gridValues(table) {
  return Array.from(table.querySelectorAll("input")).map((i) => i.value).join("\n") + "\n";
}

// A grid of several columns: the row's number, then an input a value.
function addGridRow(table, values) {
  const row = table.insertRow();
  row.insertCell();
  values.forEach((value) => {
    const input = document.createElement("input");
    input.type = "text";
    input.value = value === undefined ? "" : value;
    row.insertCell().appendChild(input);
  });
  numberRows(table);
}

function numberRows(table) {
  Array.from(table.rows).slice(1).forEach((row, k) => {
    row.cells[0].textContent = String(k + 1);
    row.querySelectorAll("input").forEach((input, c) => { input.name = table.id + "_" + (k + 1) + "_" + (c + 1); });
  });
}

function tableRows(table, headings, rows) {
  table.replaceChildren();
  const head = table.insertRow();
  for (const heading of headings) head.insertCell().textContent = heading;
  for (const values of rows) addGridRow(table, values);
}

// A row a line, its values "\t" apart.
function tableValues(table) {
  return Array.from(table.rows).slice(1)
    .map((row) => Array.from(row.querySelectorAll("input"), (i) => i.value).join("\t") + "\n").join("");
}

// A table of text cells: a row a line, cells split by `separator`.
function fillTable(table, rows, separator) {
  table.replaceChildren();
  for (const line of rows) {
    const row = table.insertRow();
    for (const cell of line.split(separator)) row.insertCell().textContent = cell;
  }
}

// The cases of the frame in a choice, the one chosen kept where it still is.
function fillCases(select, session, withEnvelope) {
  const keep = select.value;
  select.replaceChildren();
  for (const name of lines(session.caseChoices())) {
    if (name === "Envelope" && !withEnvelope) continue;
    select.add(new Option(name, name));
  }
  select.value = Array.from(select.options).some((o) => o.value === keep) ? keep : "W";
}

// A field or cell whose text does not read: kept as typed, marked, and
// its message beside it when the field has a place for one.
function markInvalid(input, message) {
  input.classList.toggle("invalid", Boolean(message));
  if (message) input.setAttribute("aria-invalid", "true");
  else input.removeAttribute("aria-invalid");
  const note = $(input.id + "Message");
  if (note) note.textContent = message || "";
}

// The first cell of a grid whose text is not a number, named as
// label(row) gives it: { message, cell }, or null when every cell reads.
function firstBadCell(session, table, label) {
  const cells = Array.from(table.querySelectorAll("input"));
  for (let k = 0; k < cells.length; ++k) {
    const message = session.checkNumber(cells[k].value);
    if (message) return { message: label(k + 1) + ": " + message, cell: cells[k] };
  }
  return null;
}

// The line of a dialog that says why its OK did not store.
function dialogMessage(dialog) {
  let note = dialog.querySelector(".dialog-message");
  if (!note) {
    note = document.createElement("p");
    note.className = "dialog-message";
    note.setAttribute("role", "alert");
    dialog.querySelector("menu").before(note);
  }
  return note;
}

function openDialog(dialog) {
  dialogMessage(dialog).textContent = "";
  for (const cell of dialog.querySelectorAll(".invalid")) markInvalid(cell, "");
  dialog.showModal();
}

// OK (or Apply) of a dialog: commit() stores what was typed and returns ""
// or why not, a message or { message, cell }. A failure keeps the dialog
// open with every edit, the message in it and the cell it names selected.
function commitButton(dialog, button, commit, { stayOpen = false } = {}) {
  button.addEventListener("click", (e) => {
    for (const cell of dialog.querySelectorAll(".invalid")) markInvalid(cell, "");
    const failure = commit();
    const { message, cell } = typeof failure === "string" ? { message: failure } : failure;
    dialogMessage(dialog).textContent = message || "";
    if (!message) {
      if (stayOpen) e.preventDefault();
      return;
    }
    e.preventDefault();
    if (cell) {
      markInvalid(cell, message);
      cell.focus();
      cell.select();
    }
  });
}

// A CSV of kivrel-batch's as the desktop's tables of results show it: every
// value with 3 decimals (the downloads keep the exact numbers), the columns
// that name things as they are.
const LABEL_COLUMNS = new Set(["member", "line_or_bay", "storey_or_level", "quantity", "max_combination", "min_combination", "storey", "level", "within_limit"]);
function fillCsvTable(table, csv) {
  const rows = csv.split("\r\n").slice(0, -1).map((line) => line.split(","));
  const labels = rows.length ? rows[0].map((heading) => LABEL_COLUMNS.has(heading)) : [];
  fillTable(table, [], "");
  rows.forEach((cells, r) => {
    const row = table.insertRow();
    cells.forEach((cell, c) => {
      const value = Number(cell);
      const shown = r === 0 || labels[c] || cell === "" || !Number.isFinite(value)
        ? cell : (Math.abs(value) < 0.0005 ? 0 : value).toFixed(3).replace(".", SEPARATOR);
      row.insertCell().textContent = shown;
    });
  });
}
