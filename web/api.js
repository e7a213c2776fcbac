// window.kivrel: the scripting interface. Each function takes a frame
// file's text and returns exactly what kivrel-batch writes for the same file
// and options; a last argument {decimalSeparator: ','} does what
// --decimal-separator does, {units: 'kN m'} what --units does. A bad frame
// or option throws an Error with kivrel-batch's message, without the
// program's and the file's name.
"use strict";

window.kivrelReady = KivrelModule().then((core) => {
  const FAILED = "\u0001";

  function answer(text) {
    if (text.startsWith(FAILED)) throw new Error(text.slice(1));
    return text;
  }

  function separator(options) {
    const sep = options && options.decimalSeparator !== undefined ? String(options.decimalSeparator) : ".";
    const code = sep.charCodeAt(0);
    if (sep.length !== 1 || code <= 32 || code >= 127 || (sep >= "0" && sep <= "9"))
      throw new Error("decimalSeparator takes one printable ASCII character other than a digit, not '" + sep + "'");
    return code;
  }

  // The load case or combination of {case: 'D'}: W, the lateral loads, when not given.
  function loadCase(options) {
    return options && options.case ? String(options.case) : "";
  }

  function units(options) {
    return options && options.units ? String(options.units) : "";
  }

  function frame(text) {
    if (typeof text !== "string") throw new Error("the frame file's text is a string");
    return text;
  }

  const kivrel = {
    resultFile(frameText, options) {
      return answer(core.textFile(frame(frameText), "results", "portal", false, "", separator(options), units(options)));
    },
    check(frameText, method, options) {
      return answer(core.textFile(frame(frameText), "results", method || "portal", true, loadCase(options), separator(options), units(options)));
    },
    members(frameText, method, options) {
      return answer(core.textFile(frame(frameText), "members", method || "portal", false, loadCase(options), separator(options), units(options)));
    },
    compare(frameText, options) {
      return answer(core.textFile(frame(frameText), "compare", "portal", false, "", separator(options), units(options)));
    },
    drift(frameText, options) {
      return answer(core.textFile(frame(frameText), "drift", "portal", false, "", separator(options), units(options)));
    },
    stability(frameText, options) {
      return answer(core.textFile(frame(frameText), "stability", "stiffness", false, "", separator(options), units(options)));
    },
    buckling(frameText, options) {
      return answer(core.textFile(frame(frameText), "buckling", "stiffness", false, "", separator(options), units(options)));
    },
    modes(frameText, options) {
      return answer(core.textFile(frame(frameText), "modes", "portal", false, "", separator(options), units(options)));
    },
    periods(frameText, options) {
      return answer(core.textFile(frame(frameText), "periods", "portal", false, "", separator(options), units(options)));
    },
    // {members: true}: the combined member forces of --spectrum --members.
    spectrum(frameText, details, options) {
      const kind = details && details.members ? "spectrum-members" : "spectrum";
      return answer(core.textFile(frame(frameText), kind, "portal", false, "", separator(options), units(options)));
    },
    envelope(frameText, method, options) {
      return answer(core.textFile(frame(frameText), "envelope", method || "portal", false, "", separator(options), units(options)));
    },
    loads(frameText, options) {
      return answer(core.textFile(frame(frameText), "loads", "portal", false, "", separator(options), units(options)));
    },
    picture(frameText, picture, options) {
      const p = picture || {};
      return answer(core.picture(frame(frameText), p.diagram || "moment", p.method || "",
        p.compareWith || "", p.width === undefined ? 1200 : Number(p.width), p.case || "", separator(options), units(options)));
    },
    working(frameText, method, options) {
      return answer(core.working(frame(frameText), method || "portal", false, separator(options), units(options)));
    },
    report(frameText, details, options) {
      const d = details || {};
      return answer(core.report(frame(frameText), separator(options), d.title || "", d.author || "",
        Boolean(d.working), Math.floor(Date.now() / 1000)));
    },
  };
  // The worked solution as the window shows it, for the page.
  window.kivrelWorkingHtml = (frameText, method, options) =>
    answer(core.working(frame(frameText), method || "portal", true, separator(options), units(options)));
  window.kivrel = Object.freeze(kivrel);
  return core;
});
