/*
 * Builds the report's section on second-order effects. A trial run of the study decides whether
 * the frame gets a section at all; the view then supplies the texts, and the blocks follow in
 * reading order: heading, method, table, summary, figure. Without a table in the view the section
 * ends after its summary.
 */
#include "report/ReportStability.h"

#include <algorithm>
#include <memory>

#include "stability/StabilityChart.h"
#include "stability/StabilityView.h"

namespace kivrel {
namespace {

// About the width of a portrait page's text, as the report's other figures.
constexpr int kChartWidth = 640;

}  // namespace

std::vector<Block> StabilityBlocks(const FrameInput& input, const std::string& heading,
                                   char decimalSeparator) {
    // The study's result is dropped; only its error counts. The two messages for absent sections
    // or gravity end in an empty list, which ReportSink::AddSection skips without using up a
    // section number. Any other StabilityError is swallowed and the section is still written.
    try {
        (void)StudiedLoads(input, input.stability);
    } catch (const StabilityError& e) {
        const std::string why = e.what();
        if (why == kStabilityNeedsSections || why == kStabilityNeedsGravity)
            return {};
    }
    std::vector<Block> blocks{Heading{heading, 1}};
    const StabilityView view = ViewStability(input, input.stability, "", decimalSeparator);
    blocks.push_back(Paragraph{
        "The combination studied, " + (view.combination.empty() ? "none" : view.combination) +
        ", to second order: every column's consistent geometric stiffness from its first-order "
        "axial force, the columns leaning on the frame on the sways of the levels they join, "
        "and one linear solve of (K \u2212 K_G) u = F, elastic and without iteration on the "
        "axial forces; the beams are axially rigid. Beside it the estimate of each storey, "
        "\u03b8 = P \u0394 / (V h), P the gravity on the levels at and above its top, V its "
        "storey shear, \u0394 its first-order drift, with the amplification 1/(1 \u2212 \u03b8) "
        "against the exact one, the second-order drift over the first. The critical load "
        "factor \u03b1_cr scales every load of the combination until the frame buckles; its "
        "estimate is the smallest 1/\u03b8."});
    if (!view.table) {
        blocks.push_back(Paragraph{view.summary + "."});
        return blocks;
    }
    Table table;
    // The first column is aligned left, the others right, so that their figures line up.
    for (std::size_t c = 0; c < view.headings.size(); ++c)
        table.columns.push_back({view.headings[c], "", c == 0 ? Align::Left : Align::Right});
    for (const std::vector<std::string>& row : view.rows)
        table.rows.push_back({row, false});
    blocks.push_back(std::move(table));
    blocks.push_back(Paragraph{view.summary + "."});
    const int storeys = static_cast<int>(view.table->storeys.size());
    // Height over width, growing by 34 for each storey: 10 storeys give (70 + 340) / 640 = 0.64.
    // Up to 3 storeys the floor of 0.3 holds, from 36 the ceiling of 2.0.
    const double aspect = std::clamp((54.0 + 16.0 + 34.0 * storeys) / kChartWidth, 0.3, 2.0);
    // The figure is drawn after this function has returned, so its closure owns a copy of the
    // table instead of referring to the local view.
    blocks.push_back(Figure{
        "Stability coefficient \u03b8 of every storey, and its first- and second-order drifts",
        aspect, false,
        [shared = std::make_shared<const StabilityTable>(*view.table)](VectorCanvas& canvas,
                                                                       double w, double h) {
            DrawStabilityChart(canvas, *shared, w, h);
        }});
    return blocks;
}

}  // namespace kivrel
