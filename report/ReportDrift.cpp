/*
 * Turns a frame's drift results into report blocks: heading, explanation, table, closing sentence
 * and chart. ViewDrift supplies the result, the finished cell texts and a status line. The list
 * stops early in two cases: it is empty without real sections, and holds a heading and a reason
 * when there is no result. The chart's drawing callback can run after the function has returned,
 * so it owns a copy of the result.
 */
#include "report/ReportDrift.h"

#include <memory>

#include "drift/Drift.h"
#include "drift/DriftChart.h"
#include "drift/DriftTable.h"
#include "model/Sections.h"

namespace kivrel {
namespace {

// About the width of a portrait page's text, in pixels of 1/96 inch, as the
// report's other figures.
constexpr int kChartWidth = 640;

}  // namespace

std::vector<Block> DriftBlocks(const FrameInput& input, const std::string& heading,
                               char decimalSeparator) {
    if (!HasRealSections(input.properties))
        return {};
    // The heading goes in before the result is tested, so a failed drift still gets a section that
    // says why.
    std::vector<Block> blocks{Heading{heading, 1}};
    const DriftView view = ViewDrift(input, decimalSeparator);
    if (!view.drift) {
        blocks.push_back(Paragraph{"No drift: " + view.status + "."});
        return blocks;
    }
    // Refers into view and is valid only as long as view lives; the chart below therefore makes
    // its own copy.
    const DriftResult& drift = *view.drift;
    const std::string limit = DriftLimitText(drift.limit);
    blocks.push_back(Paragraph{
        "The lateral displacement of every level by the stiffness analysis with the elastic "
        "modulus and the second moments of area of the input: first order and elastic, without "
        "P-delta or shear deformation, on centre-line dimensions, and not amplified as seismic "
        "codes ask. A storey's drift is the displacement of the level at its top less that of "
        "the level at its foot, its ratio the drift over the storey's height, held against the "
        "limit " +
        limit +
        ". The estimate is the racking formula of preliminary design, V h\u00B2 / (12 E) "
        "\u00B7 (1 / \u03A3(Ic / h) + 1 / \u03A3(Ib / L)), V the storey shear, the first sum "
        "over the storey's columns and the second over the beams of the level at its top; " +
        std::string(input.properties.bases == Bases::Pinned
                        ? "on the pinned bases the ground storey's is V h\u00B2 / (12 E) \u00B7 "
                          "(4 / \u03A3(Ic / h) + 2 / \u03A3(Ib / L)), its columns hanging from "
                          "their heads. It "
                        : "it is rough next to fixed bases, where the joints do not turn, and ") +
        "leaves out the columns' shortening."});
    Table table;
    // Columns 0 and 7 are set left by position, so a change in the order of the view's headings
    // must be followed here.
    for (std::size_t c = 0; c < view.headings.size(); ++c)
        table.columns.push_back(
            {view.headings[c], "", c == 0 || c == 7 ? Align::Left : Align::Right});
    for (const std::vector<std::string>& row : view.rows)
        table.rows.push_back({row, false});
    // The storey number is used directly as a row index, so view.rows must hold one row a storey,
    // in order from 0. The mark has to be set before the table is moved away.
    if (const std::optional<StoreyDrift> largest = LargestDriftRatio(drift))
        table.rows[static_cast<std::size_t>(largest->storey)].strong = true;
    blocks.push_back(std::move(table));
    // With a result the status opens this sentence, which the words about bold type continue;
    // without one it was the reason given above.
    blocks.push_back(Paragraph{view.status + ", set in bold in the table. " +
                               RoofDisplacementText(drift, decimalSeparator) + "."});
    const int storeys = static_cast<int>(drift.storeys.size());
    // The cast comes before the division so that the ratio keeps its fraction: a height of 320
    // over 640 is 0.5, where whole numbers would give 0.
    blocks.push_back(Figure{
        "Drift ratio of every storey by the stiffness analysis and by the estimate, the limit " +
            limit + " dashed",
        static_cast<double>(DriftChartHeight(storeys, kChartWidth)) / kChartWidth, false,
        [shared = std::make_shared<const DriftResult>(drift)](
            VectorCanvas& canvas, double w, double h) { DrawDriftChart(canvas, *shared, w, h); }});
    return blocks;
}

}  // namespace kivrel
