/*
 * Builds two report sections, the free vibration of the frame and its response spectrum. Both
 * functions take the same path: an empty list when the input lacks something, a heading and a
 * reason when the view has no result, and otherwise text, figures and a table from the view.
 * ModesMissing guards both, so a spectrum section appears only for a frame that gets a modes
 * section too. The figures' callbacks own the data they draw, as they can run after the functions
 * have returned.
 */
#include "report/ReportModes.h"

#include <algorithm>
#include <memory>

#include "diagrams/ModeShape.h"
#include "modes/ModesView.h"
#include "spectrum/Spectrum.h"
#include "spectrum/SpectrumChart.h"

namespace kivrel {
namespace {

// An upper bound: a frame with two modes gets two figures, while the table still takes in all the
// view's rows.
constexpr std::size_t kShapesDrawn = 3;

// Sets the first column left as labels and the rest right. The columns' units stay empty, so a
// heading has to carry its own.
Table TableOf(const std::vector<std::string>& headings,
              const std::vector<std::vector<std::string>>& rows) {
    Table table;
    for (std::size_t c = 0; c < headings.size(); ++c)
        table.columns.push_back({headings[c], "", c == 0 ? Align::Left : Align::Right});
    for (const std::vector<std::string>& row : rows)
        table.rows.push_back({row, false});
    return table;
}

}  // namespace

std::vector<Block> ModesBlocks(const FrameInput& input, const std::string& heading, char sep) {
    if (!ModesMissing(input).empty())
        return {};
    std::vector<Block> blocks{Heading{heading, 1}};
    const ModesView view = ViewModes(input, sep);
    // Here periods holds the reason for the failure; with modes present the same field holds the
    // comparison printed further down.
    if (!view.modes) {
        blocks.push_back(Paragraph{"No modes: " + view.periods + "."});
        return blocks;
    }
    blocks.push_back(Paragraph{
        "The free vibration of the frame with lumped masses m = w/g at the floors (the seismic "
        "weights, g = 9.80665 m/s\u00B2), each floor rigid in its plane, no rotational inertia, "
        "and the elastic stiffness analysis with the sections as given, condensed statically to "
        "the level sways; levels without weight are condensed out too. T is the period, f the "
        "frequency, \u0393 = \u03A3m\u03C6 / \u03A3m\u03C6\u00B2 the participation factor and "
        "the mass ratio (\u03A3m\u03C6)\u00B2 / (\u03A3m\u03C6\u00B2 \u03A3m), summed in the "
        "last column; each shape is 1 at its largest, the roof's component positive."});
    blocks.push_back(TableOf(view.headings, view.rows));
    blocks.push_back(Paragraph{
        "The periods compared, Rayleigh's estimate from the level forces and their exact sways "
        "and the code formula Ct h_n^x where given: " +
        view.periods + "."});
    // One copy of the input serves all the figures. The callbacks share its ownership, since the
    // caller's input may be gone by the time they draw.
    const auto shared = std::make_shared<const FrameInput>(input);
    // k counts from 0 for the drawing and from 1 in the caption. Each callback keeps its own copy
    // of k, which the loop goes on changing.
    for (std::size_t k = 0; k < std::min(kShapesDrawn, view.modes->modes.size()); ++k)
        blocks.push_back(Figure{"Mode " + std::to_string(k + 1), 0.75, false,
                                [shared, k, sep](VectorCanvas& canvas, double w, double h) {
                                    DrawModeShape(canvas, *shared, k, w, h, sep);
                                }});
    return blocks;
}

std::vector<Block> SpectrumBlocks(const FrameInput& input, const std::string& heading, char sep) {
    // The modes are needed as well as a spectrum, because the level forces are built from their
    // shapes, periods and participation factors.
    if (!input.spectrum.HasSpectrum() || !ModesMissing(input).empty())
        return {};
    std::vector<Block> blocks{Heading{heading, 1}};
    const SpectrumView view = ViewSpectrum(input, sep);
    if (!view.result) {
        blocks.push_back(Paragraph{"No response spectrum: " + view.status + "."});
        return blocks;
    }
    blocks.push_back(Paragraph{
        "Every mode's level forces F_xn = \u0393_n \u03C6_xn w_x Sa(T_n) Ie/R at column line 1, "
        "each analysed statically, and every quantity combined over the modes on its own (" +
        view.rule +
        "): displacements, drifts, storey shears and overturning moments at the storey feet, "
        "and the members' forces, all magnitudes. The static storey shear is the equivalent "
        "static force's, unscaled."});
    // Copies the spectrum and the periods into the callback, because view ends with this function.
    blocks.push_back(Figure{"The spectrum, Sa against T, with the modes' periods", 0.5, false,
                            [spectrum = input.spectrum, periods = view.result->periods, sep](
                                VectorCanvas& canvas, double w, double h) {
                                DrawSpectrumChart(canvas, spectrum, periods, w, h, sep);
                            }});
    blocks.push_back(TableOf(view.headings, view.rows));
    // With a result the status is a closing remark on the table; without one it was the reason
    // given above.
    blocks.push_back(Paragraph{view.status + "."});
    return blocks;
}

}  // namespace kivrel
