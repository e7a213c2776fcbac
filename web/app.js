// The page: the main window's editor, preview and Analyse, the output and
// the diagrams, all through the core's session and window.kivrel.
"use strict";

// The decimal separator of the browser's language, as the desktop takes
// the regional settings' one.
const SEPARATOR = (1.5).toLocaleString().charAt(1) === "," ? "," : ".";

const $ = (id) => document.getElementById(id);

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

// The preview's commands drawn pixel for pixel: lines one pixel wide with
// their end point left out, texts on cells filled with the brush.
class PreviewPainter {
  constructor(canvas) {
    this.ctx = canvas.getContext("2d", { alpha: false });
    this.ctx.imageSmoothingEnabled = false;
    this.ctx.font = "8pt 'DejaVu Sans', sans-serif";
    this.ctx.textBaseline = "top";
    this.pen = "#000";
    this.brush = "#fff";
    this.fontColor = "#000";
    this.x = 0;
    this.y = 0;
  }

  static rgb(parts) {
    return "rgb(" + parts[1] + "," + parts[2] + "," + parts[3] + ")";
  }

  line(x0, y0, x1, y1) {
    const ctx = this.ctx;
    ctx.fillStyle = this.pen;
    if (y0 === y1) {
      if (x1 !== x0) ctx.fillRect(Math.min(x0, x1 + 1), y0, Math.abs(x1 - x0), 1);
      return;
    }
    if (x0 === x1) {
      ctx.fillRect(x0, Math.min(y0, y1 + 1), 1, Math.abs(y1 - y0));
      return;
    }
    const dx = Math.abs(x1 - x0), dy = Math.abs(y1 - y0);
    const sx = x0 < x1 ? 1 : -1, sy = y0 < y1 ? 1 : -1;
    let err = dx - dy;
    let x = x0, y = y0;
    while (x !== x1 || y !== y1) {
      ctx.fillRect(x, y, 1, 1);
      const e2 = 2 * err;
      if (e2 > -dy) { err -= dy; x += sx; }
      if (e2 < dx) { err += dx; y += sy; }
    }
  }

  draw(commands) {
    const ctx = this.ctx;
    let failure = "";
    const bang = commands.indexOf("!");
    if (bang >= 0 && (bang === 0 || commands[bang - 1] === "\n")) {
      failure = commands.slice(bang + 1);
      commands = commands.slice(0, bang);
    }
    for (const line of commands.split("\n")) {
      if (!line) continue;
      const p = line.split(" ");
      switch (p[0]) {
        case "F": this.fontColor = PreviewPainter.rgb(p); break;
        case "B": this.brush = PreviewPainter.rgb(p); break;
        case "P": this.pen = PreviewPainter.rgb(p); break;
        case "R": {
          const x1 = +p[1], y1 = +p[2], x2 = +p[3], y2 = +p[4];
          ctx.fillStyle = this.pen;
          ctx.fillRect(x1, y1, x2 - x1, y2 - y1);
          ctx.fillStyle = this.brush;
          ctx.fillRect(x1 + 1, y1 + 1, x2 - x1 - 2, y2 - y1 - 2);
          break;
        }
        case "M": this.x = +p[1]; this.y = +p[2]; break;
        case "L": this.line(this.x, this.y, +p[1], +p[2]); this.x = +p[1]; this.y = +p[2]; break;
        case "T": {
          const text = line.slice(line.indexOf(" ", line.indexOf(" ", 2) + 1) + 1);
          const width = Math.ceil(ctx.measureText(text).width);
          ctx.fillStyle = this.brush;
          ctx.fillRect(+p[1], +p[2], width, 13);
          ctx.fillStyle = this.fontColor;
          ctx.fillText(text, +p[1], +p[2]);
          break;
        }
      }
    }
    return failure;
  }
}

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

function lines(text) {
  return text.split("\n").slice(0, -1);
}

function startPage(core) {
  const session = new core.Session(SEPARATOR.charCodeAt(0));
  const painter = new PreviewPainter($("pbPreview"));
  let lastFailure = "";
  let result = "";

  function drawPreview() {
    const canvas = $("pbPreview");
    const failure = painter.draw(session.preview(canvas.width, canvas.height));
    // The same frame fails at every drawing: shown once until it changes.
    if (failure && failure !== lastFailure) report(failure);
    lastFailure = failure;
  }

  function showUnits() {
    const [force, length] = session.units().split(" ");
    $("Label5").textContent = length;
    $("Label6").textContent = length;
    $("cbForce").value = force;
    $("cbLength").value = length;
  }

  function showFrame() {
    $("seX").value = session.columnLines();
    $("seY").value = session.storeys();
    $("edX").value = session.spaceX();
    $("edY").value = session.spaceY();
    showUnits();
    drawPreview();
  }

  function count(input) {
    const low = +input.min, high = +input.max;
    const value = Math.round(+input.value);
    return Number.isFinite(value) ? Math.min(high, Math.max(low, value)) : low;
  }

  const xChange = () => report(session.setColumnLines(count($("seX")), $("edX").value)) || drawPreview();
  const yChange = () => report(session.setStoreys(count($("seY")), $("edY").value)) || drawPreview();
  $("seX").addEventListener("input", xChange);
  $("edX").addEventListener("input", xChange);
  $("seY").addEventListener("input", yChange);
  $("edY").addEventListener("input", yChange);
  for (const id of ["seX", "seY"])
    $(id).addEventListener("change", () => { $(id).value = count($(id)); });

  $("btnGrid").addEventListener("click", () => {
    const n = session.columnLines(), m = session.storeys();
    const length = session.units().split(" ")[1];
    gridRows($("sgL"), "Value (" + length + ")", Array.from({ length: n - 1 }, (_, i) => (i + 1) + " to " + (i + 2)), lines(session.bays()));
    gridRows($("sgH"), "Value (" + length + ")", Array.from({ length: m }, (_, i) => (i + 1) + " to " + (i + 2)), lines(session.heights()));
    $("frmGrid").showModal();
  });
  $("frmGrid").addEventListener("close", () => {
    if ($("frmGrid").returnValue !== "ok") return;
    report(session.storeBays(gridValues($("sgL")))) || report(session.storeHeights(gridValues($("sgH"))));
    drawPreview();
  });

  $("btnF").addEventListener("click", () => {
    const m = session.storeys();
    const force = session.units().split(" ")[0];
    gridRows($("sgF"), "Forces (UNIT = " + (force === "kg" ? "Kg" : force) + ")", Array.from({ length: m }, (_, i) => String(i + 1)), lines(session.forces()));
    $("frmF").showModal();
  });
  $("frmF").addEventListener("close", () => {
    if ($("frmF").returnValue === "ok") report(session.storeForces(gridValues($("sgF"))));
  });

  $("Units1").addEventListener("click", () => { showUnits(); $("frmUnits").showModal(); });
  $("frmUnits").addEventListener("close", () => {
    if ($("frmUnits").returnValue !== "ok") return;
    report(session.setUnits($("cbForce").value, $("cbLength").value, $("cbConvert").checked));
    showFrame();
  });

  $("Sections1").addEventListener("click", () => {
    const [ci, bi, ca, choices] = session.sections().split("\f");
    const [modulus, modulusUnit, inertiaUnit, areaUnit, drift] = lines(choices);
    const n = session.columnLines(), m = session.storeys();
    gridRows($("sgColumnInertia"), "Column I", Array.from({ length: m }, (_, i) => "storey " + (i + 1)), lines(ci));
    gridRows($("sgBeamInertia"), "Beam I", Array.from({ length: m }, (_, i) => "level " + (i + 1)), lines(bi));
    gridRows($("sgColumnAreas"), "Column A", Array.from({ length: n }, (_, i) => "line " + (i + 1)), lines(ca));
    $("edModulus").value = modulus;
    $("cbModulusUnit").value = modulusUnit;
    $("cbInertiaUnit").value = inertiaUnit;
    $("cbAreaUnit").value = areaUnit;
    $("edDriftLimit").value = drift;
    $("frmSections").showModal();
  });
  $("frmSections").addEventListener("close", () => {
    if ($("frmSections").returnValue !== "ok") return;
    report(session.storeSections(gridValues($("sgColumnInertia")), gridValues($("sgBeamInertia")),
      gridValues($("sgColumnAreas")), $("edModulus").value, $("cbModulusUnit").value,
      $("cbInertiaUnit").value, $("cbAreaUnit").value, $("edDriftLimit").value));
  });

  // The lateral-loads dialog: the generator's table redrawn at every change,
  // its message below it while a value does not read.
  function loadsKind() {
    return $("tsWind").checked ? "wind" : "seismic";
  }
  function loadsValues() {
    const flag = (id) => ($(id).checked ? "1" : "0");
    return [flag("rbBaseShear"), $("edBaseShear").value, $("edCoefficient").value, flag("rbExponent"),
      $("edExponent").value, $("edPeriod").value, flag("cbTopForce"), $("edShare").value,
      flag("rbUniform"), $("edPressure").value, $("edTributary").value, $("edParapet").value].join("\n") + "\n";
  }
  function loadsArguments() {
    return [loadsKind(), loadsValues(), gridValues($("sgWeights")), tableValues($("sgProfile"))];
  }
  function updateLoads() {
    $("pageSeismic").hidden = $("tsWind").checked;
    $("pageWind").hidden = !$("tsWind").checked;
    $("edBaseShear").disabled = !$("rbBaseShear").checked;
    $("edCoefficient").disabled = $("rbBaseShear").checked;
    $("edExponent").disabled = !$("rbExponent").checked;
    // The roof force needs the period whatever gives the exponent.
    $("edPeriod").disabled = !$("rbPeriod").checked && !$("cbTopForce").checked;
    $("edPressure").disabled = !$("rbUniform").checked;
    for (const input of $("sgProfile").querySelectorAll("input")) input.disabled = $("rbUniform").checked;
    const table = session.loadsTable(...loadsArguments());
    const grid = $("sgGenerated");
    grid.replaceChildren();
    if (table.startsWith("!")) {
      $("lbMessage").textContent = table.slice(1);
      return;
    }
    $("lbMessage").textContent = "";
    for (const line of lines(table)) {
      const row = grid.insertRow();
      for (const cell of line.split("\t")) row.insertCell().textContent = cell;
    }
  }
  $("Loads1").addEventListener("click", () => {
    const [values, weights, profile, words] = session.loadsTexts().split("\f");
    const v = lines(values);
    const [force, length, pressure] = lines(words);
    $(v[0] === "wind" ? "tsWind" : "tsSeismic").checked = true;
    $(v[1] === "1" ? "rbBaseShear" : "rbCoefficient").checked = true;
    $("edBaseShear").value = v[2];
    $("edCoefficient").value = v[3];
    $(v[4] === "1" ? "rbExponent" : "rbPeriod").checked = true;
    $("edExponent").value = v[5];
    $("edPeriod").value = v[6];
    $("cbTopForce").checked = v[7] === "1";
    $("edShare").value = v[8];
    $(v[9] === "1" ? "rbUniform" : "rbProfile").checked = true;
    $("edPressure").value = v[10];
    $("edTributary").value = v[11];
    $("edParapet").value = v[12];
    $("lbBaseShear").textContent = "Base shear V (" + force + ")";
    $("lbUniform").textContent = "Uniform pressure p (" + pressure + ")";
    $("lbTributary").textContent = "Tributary width b (" + length + ")";
    $("lbParapet").textContent = "Parapet height (" + length + ")";
    const m = session.storeys();
    gridRows($("sgWeights"), "Weight (" + force + ")", Array.from({ length: m }, (_, i) => String(i + 1)), lines(weights));
    const points = lines(profile).map((p) => p.split("\t"));
    // As many points as the desktop's grid has rows.
    while (points.length < 20) points.push(["", ""]);
    tableRows($("sgProfile"), ["", "Height (" + length + ")", "Pressure (" + pressure + ")"], points);
    updateLoads();
    $("frmLoads").showModal();
  });
  $("frmLoads").addEventListener("input", updateLoads);
  $("frmLoads").addEventListener("change", updateLoads);
  // OK and Apply set every level's force; a value that does not read keeps the dialog open.
  for (const id of ["loadsOK", "loadsApply"])
    $(id).addEventListener("click", (e) => {
      if (report(session.storeLoads(...loadsArguments())) || id === "loadsApply") e.preventDefault();
    });

  $("Gravity1").addEventListener("click", () => {
    const [dead, live] = session.gravity().split("\f").map(lines);
    const levels = Array.from({ length: session.storeys() }, (_, i) => String(i + 1));
    gridRows($("sgDead"), dead[0], levels, dead.slice(1));
    gridRows($("sgLive"), live[0], levels, live.slice(1));
    $("frmGravity").showModal();
  });
  $("gravityOK").addEventListener("click", (e) => {
    if (report(session.storeGravity(gridValues($("sgDead")), gridValues($("sgLive"))))) e.preventDefault();
  });

  const combinationHeadings = ["", "Name", "D", "L", "W"];
  const combinationRows = (text) => lines(text).map((line) => line.split("\t"));
  let currentCombination = null;
  $("sgCombinations").addEventListener("focusin", (e) => { currentCombination = e.target.closest("tr"); });
  $("Combinations1").addEventListener("click", () => {
    tableRows($("sgCombinations"), combinationHeadings, combinationRows(session.combinations()));
    currentCombination = null;
    $("frmCombinations").showModal();
  });
  $("btnAdd").addEventListener("click", () => {
    addGridRow($("sgCombinations"), ["", "0", "0", "0"]);
    const added = $("sgCombinations").rows[$("sgCombinations").rows.length - 1];
    added.querySelector("input").focus();
  });
  $("btnRemove").addEventListener("click", () => {
    if (!currentCombination || !currentCombination.isConnected) return;
    currentCombination.remove();
    currentCombination = null;
    numberRows($("sgCombinations"));
  });
  $("btnDefaults").addEventListener("click", () => {
    tableRows($("sgCombinations"), combinationHeadings, combinationRows(session.defaultCombinations()));
    currentCombination = null;
  });
  $("combinationsOK").addEventListener("click", (e) => {
    if (report(session.storeCombinations(tableValues($("sgCombinations"))))) e.preventDefault();
  });

  // The cases of the frame in a choice, the one chosen kept where it still is.
  function fillCases(select, withEnvelope) {
    const keep = select.value;
    select.replaceChildren();
    for (const name of lines(session.caseChoices())) {
      if (name === "Envelope" && !withEnvelope) continue;
      select.add(new Option(name, name));
    }
    select.value = Array.from(select.options).some((o) => o.value === keep) ? keep : "W";
  }

  function membersOf() {
    return window.kivrel.members(session.frameFile(), $("cbMethod").value, { case: $("cbMembersCase").value });
  }

  function showMembers() {
    const table = $("sgMembers");
    table.replaceChildren();
    try {
      const csv = membersOf();
      for (const line of csv.split("\r\n").slice(0, -1)) {
        const row = table.insertRow();
        for (const cell of line.split(",")) row.insertCell().textContent = cell;
      }
    } catch (e) {
      table.insertRow().insertCell().textContent = e.message;
    }
  }

  // The load generator's table, for a frame whose file names one.
  function showLoads() {
    const table = $("sgLoads");
    table.replaceChildren();
    let csv = "";
    try {
      csv = window.kivrel.loads(session.frameFile());
    } catch (e) {
      $("loadsPart").hidden = true;
      return;
    }
    for (const line of csv.split("\r\n").slice(0, -1)) {
      const row = table.insertRow();
      for (const cell of line.split(",")) row.insertCell().textContent = cell;
    }
    $("loadsPart").hidden = false;
  }

  function showWorking() {
    try {
      $("wvWorking").srcdoc = window.kivrelWorkingHtml(session.frameFile(), $("cbWorkingMethod").value, { decimalSeparator: SEPARATOR });
    } catch (e) {
      $("wvWorking").srcdoc = "<p>" + e.message.replace(/&/g, "&amp;").replace(/</g, "&lt;") + "</p>";
    }
  }

  function showDrift() {
    const [status, table, chart] = session.drift(640).split("\f");
    $("lblDriftStatus").textContent = status;
    const grid = $("sgDrift");
    grid.replaceChildren();
    for (const line of lines(table)) {
      const row = grid.insertRow();
      for (const cell of line.split("\t")) row.insertCell().textContent = cell;
    }
    $("pbDrift").innerHTML = chart ? chart.slice(chart.indexOf("<svg")) : "";
  }

  function showDiagram() {
    const quantity = $("cbQuantity").value;
    const deflection = quantity === "deflection";
    const loadCase = deflection ? "W" : $("cbCase").value;
    $("cbDiagramMethod").disabled = deflection;
    $("cbCase").disabled = deflection;
    // A gravity case is compared with no other method.
    $("cbCompare").disabled = deflection || loadCase !== "W";
    const method = deflection ? "stiffness" : $("cbDiagramMethod").value;
    const compare = $("cbCompare").disabled || $("cbCompare").value === method ? "" : $("cbCompare").value;
    try {
      const svg = window.kivrel.picture(session.frameFile(), { diagram: quantity, method, compareWith: compare, width: 900, case: loadCase });
      $("pbDiagram").innerHTML = svg.slice(svg.indexOf("<svg"));
      return svg;
    } catch (e) {
      $("pbDiagram").textContent = e.message;
      return "";
    }
  }

  $("btnAnalys").addEventListener("click", () => {
    const answer = session.analyse();
    if (answer.startsWith("!")) {
      report(answer.slice(1));
      return;
    }
    const [cells, file] = answer.split("\f");
    result = file;
    const table = $("sgOut");
    table.replaceChildren();
    for (const line of lines(cells)) {
      const row = table.insertRow();
      for (const cell of line.split("\t")) row.insertCell().textContent = cell;
    }
    const [force, length] = session.units().split(" ");
    $("outputTitle").textContent = "Analysis Output Result (UNITS = " + (force === "kg" ? "Kg" : force) + "-" + length + ")";
    $("output").hidden = false;
    fillCases($("cbMembersCase"), false);
    fillCases($("cbCase"), true);
    showMembers();
    showLoads();
    showDrift();
    showWorking();
    try {
      $("memoCompare").textContent = window.kivrel.compare(session.frameFile(), { decimalSeparator: SEPARATOR });
    } catch (e) {
      $("memoCompare").textContent = e.message;
    }
    showDiagram();
    $("output").scrollIntoView();
  });
  $("Save1").addEventListener("click", () => download("result.txt", result, "text/plain"));
  $("cbMethod").addEventListener("change", showMembers);
  $("cbMembersCase").addEventListener("change", showMembers);
  $("cbWorkingMethod").addEventListener("change", showWorking);
  $("SaveWorking1").addEventListener("click", () => {
    try {
      const method = $("cbWorkingMethod").value;
      download("working-" + method + ".txt", window.kivrel.working(session.frameFile(), method, { decimalSeparator: SEPARATOR }), "text/plain");
    } catch (e) {
      report(e.message);
    }
  });
  $("SaveDrift1").addEventListener("click", () => {
    try {
      download("drift.csv", window.kivrel.drift(session.frameFile()), "text/csv");
    } catch (e) {
      report(e.message);
    }
  });
  $("SaveLoads1").addEventListener("click", () => download("loads.csv", window.kivrel.loads(session.frameFile()), "text/csv"));
  $("SaveMembers1").addEventListener("click", () => {
    try {
      download("members-" + $("cbMethod").value + ".csv", membersOf(), "text/csv");
    } catch (e) {
      report(e.message);
    }
  });
  $("SaveCompare1").addEventListener("click", () => download("compare.txt", $("memoCompare").textContent.replace(/\r?\n/g, "\r\n"), "text/plain"));
  for (const id of ["cbQuantity", "cbDiagramMethod", "cbCompare", "cbCase"]) $(id).addEventListener("change", showDiagram);
  $("ExportPicture1").addEventListener("click", () => {
    const svg = showDiagram();
    if (svg) download($("cbQuantity").value + ".svg", svg, "image/svg+xml");
  });

  $("Report1").addEventListener("click", () => {
    try {
      const html = window.kivrel.report(session.frameFile(), { working: true }, { decimalSeparator: SEPARATOR });
      const url = URL.createObjectURL(new Blob([html], { type: "text/html" }));
      window.open(url, "_blank");
    } catch (e) {
      report(e.message);
    }
  });

  // Frame files: the file picker, a drop anywhere, and Save Frame.
  function openText(text, name) {
    if (!report(session.open(text, name))) showFrame();
  }
  function openFile(file) {
    file.text().then((text) => openText(text, file.name));
  }
  $("Open1").addEventListener("click", () => $("OpenDialog1").click());
  $("OpenDialog1").addEventListener("change", () => {
    const file = $("OpenDialog1").files[0];
    if (file) openFile(file);
    $("OpenDialog1").value = "";
  });
  document.addEventListener("dragover", (e) => e.preventDefault());
  document.addEventListener("drop", (e) => {
    e.preventDefault();
    const file = e.dataTransfer.files[0];
    if (file) openFile(file);
  });
  $("SaveFrame1").addEventListener("click", () => download("frame.kivrel", session.frameFile(), "text/plain"));
  $("About1").addEventListener("click", () => report("KIVREL, lateral-load analysis of plane building frames, in the browser."));

  showFrame();
  window.kivrelPage = { session, drawPreview };
}

window.kivrelReady.then(startPage);
