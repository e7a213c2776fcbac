// Report...: the calculation report, with the worked solution, as one
// printable page of its own.
pagePart((page) => {
  const { session } = page;
  $("Report1").addEventListener("click", () => {
    try {
      const html = window.kivrel.report(session.frameFile(), { working: true }, { decimalSeparator: SEPARATOR });
      const url = URL.createObjectURL(new Blob([html], { type: "text/html" }));
      window.open(url, "_blank");
    } catch (e) {
      report(e.message);
    }
  });
});
