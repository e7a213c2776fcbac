// Units...: the frame's force and length units, its values converted or kept.
pagePart((page) => {
  const { session } = page;
  addMarkup(document.body, `
<dialog id="frmUnits"><form method="dialog">
  <h3>Units</h3>
  <label>Force <select id="cbForce"><option>kg</option><option>N</option><option>kN</option><option>tf</option><option>lb</option><option>kip</option></select></label>
  <label>Length <select id="cbLength"><option>m</option><option>cm</option><option>mm</option><option>ft</option><option>in</option></select></label>
  <label><input id="cbConvert" type="checkbox" checked> Convert the frame's values</label>
  <menu><button value="ok" id="unitsOK">OK</button><button value="cancel">Cancel</button></menu>
</form></dialog>`);

  $("Units1").addEventListener("click", () => { page.showUnits(); openDialog($("frmUnits")); });
  commitButton($("frmUnits"), $("unitsOK"), () => {
    const before = session.frameFile();
    const message = session.setUnits($("cbForce").value, $("cbLength").value, $("cbConvert").checked);
    if (message) return message;
    page.showFrame();
    if (session.frameFile() !== before) page.changed();
    return "";
  });
});
