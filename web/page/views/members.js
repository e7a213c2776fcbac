// The member forces of the chosen method and load case, and their CSV.
resultView(`
<h2>Member forces</h2>
<div class="actions">
  <label>Method <select id="cbMethod">
    <option value="portal">Portal method</option>
    <option value="cantilever">Cantilever method</option>
    <option value="stiffness">Stiffness method</option>
  </select></label>
  <label>Case <select id="cbMembersCase"><option value="W">W</option></select></label>
  <button id="SaveMembers1" type="button">Save CSV...</button>
</div>
<div class="scroll"><table id="sgMembers"></table></div>`, (page) => {
  const { session } = page;

  function membersOf() {
    return window.kivrel.members(session.frameFile(), $("cbMethod").value, { case: $("cbMembersCase").value });
  }

  function showMembers() {
    const table = $("sgMembers");
    table.replaceChildren();
    try {
      fillCsvTable(table, membersOf());
    } catch (e) {
      table.insertRow().insertCell().textContent = e.message;
    }
  }

  $("cbMethod").addEventListener("change", showMembers);
  $("cbMembersCase").addEventListener("change", showMembers);
  $("SaveMembers1").addEventListener("click", () => {
    try {
      download("members-" + $("cbMethod").value + "-" + $("cbMembersCase").value + ".csv", membersOf(), "text/csv");
    } catch (e) {
      report(e.message);
    }
  });
  return {
    show() {
      fillCases($("cbMembersCase"), session, false);
      showMembers();
    },
  };
});
