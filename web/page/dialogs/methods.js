// Methods...: how the portal method shares a storey's shear.
pagePart((page) => {
  const { session } = page;
  addMarkup(document.body, `
<dialog id="frmMethods"><form method="dialog">
  <h3>Methods</h3>
  <label>Portal method's shares of a storey's shear <select id="cbPortalShear"><option>by tributary width</option><option>interior columns twice exterior</option></select></label>
  <menu><button value="ok" id="btnOK">OK</button><button value="cancel" id="btnCancel">Cancel</button></menu>
</form></dialog>`);

  $("Methods1").addEventListener("click", () => {
    $("cbPortalShear").selectedIndex = Number(lines(session.framing())[2]);
    openDialog($("frmMethods"));
  });
  commitButton($("frmMethods"), $("btnOK"), () => {
    const before = session.framing();
    const message = session.setPortalShear($("cbPortalShear").selectedIndex);
    if (!message && session.framing() !== before) page.changed();
    return message;
  });
});
