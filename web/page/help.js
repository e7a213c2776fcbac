// Help: what each part of the page does, in a few lines, beside the page.
pagePart(() => {
  const holder = document.createElement("div");
  addMarkup(holder, `
<aside id="HelpPanel" hidden aria-label="Help">
  <h2>Help</h2>
  <dl>
    <dt>Grid Data</dt>
    <dd>Dir X: the column lines (2 to 20); Dir Y: the storeys (1 to 20). Space X and Space Y set every bay or
      storey once committed (Enter, or leaving the field); Edit Grid... sets each one. A value that does not read
      is marked, with its message beside it, and the frame keeps its last good value.</dd>
    <dt>Fx...</dt>
    <dd>The horizontal force at each level, roof first. Lateral Loads... works them out from seismic weights or
      wind pressures instead.</dd>
    <dt>Units..., Sections..., Gravity Loads..., Combinations..., Methods...</dt>
    <dd>The frame's units, its members' sections, modulus and bases, the beams' dead and live loads, the load
      combinations and how the portal method shares a storey's shear. OK stores a dialog whole; a bad cell keeps
      it open with the cell named.</dd>
    <dt>Start Analys...</dt>
    <dd>Shows the results below: the result table, the member forces, the methods compared, the worked solution,
      the storey drifts, the lateral loads, the envelope, the diagrams, the periods and modes with the response
      spectrum, and the second-order effects. From then on every change is analysed at once; a frame that fails
      shows why in their place. Report... opens a printable report.</dd>
    <dt>New Frame, Open Frame..., Save Frame, Copy Link</dt>
    <dd>The frame is kept in this browser as you work and comes back on the next visit; leaving with changes not
      saved to a file asks first. Copy Link puts the whole frame in the page's address, to send to someone.
      Ctrl+O opens, Ctrl+S saves.</dd>
    <dt>Undo, Redo</dt>
    <dd>Ctrl+Z and Ctrl+Shift+Z step back and forth through the changes of the frame.</dd>
  </dl>
  <p>The README's "Web edition" section explains more.</p>
</aside>`);
  $("MainMenu1").after(holder.firstElementChild);
  $("Help1").addEventListener("click", () => {
    const panel = $("HelpPanel");
    panel.hidden = !panel.hidden;
    $("Help1").setAttribute("aria-expanded", String(!panel.hidden));
  });
});
