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
