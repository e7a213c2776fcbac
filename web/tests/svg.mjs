// What an SVG picture draws, element by element: name, geometry, text, and
// the pen, fill and font of its group or its own. Two pictures with the same
// list draw the same thing with the same labels, whatever else their groups
// carry.
export function svgElements(svg) {
  const element = /<(g|polyline|path|rect|text)\b([^>]*)>([^<]*)/g;
  const value = (attributes, key) => {
    const m = new RegExp("(?:^|\\s)" + key + '="([^"]*)"').exec(attributes);
    return m ? m[1] : "";
  };
  const out = [];
  let group = "";
  for (const [, name, attributes, text] of svg.matchAll(element)) {
    if (name === "g") {
      group = attributes;
      continue;
    }
    if (name === "polyline")
      out.push([name, value(attributes, "points"), value(group, "stroke"), value(group, "stroke-width"), value(group, "stroke-dasharray")].join(" "));
    else if (name === "path")
      out.push([name, value(attributes, "d"), value(group, "fill")].join(" "));
    else if (name === "rect")
      out.push([name, value(attributes, "x"), value(attributes, "y"), value(attributes, "width"), value(attributes, "height"), value(group, "fill")].join(" "));
    else
      out.push([name, value(attributes, "x"), value(attributes, "y"), value(attributes, "fill"), value(attributes, "font-size"), value(attributes, "font-weight"), value(group, "transform"), text].join(" "));
  }
  return out;
}
