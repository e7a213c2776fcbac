// The modes window's contents for the page: the same views the desktop
// window fills, its drawings as SVG.
#include <algorithm>
#include <string>
#include <vector>

#include "diagrams/ModeShape.h"
#include "modes/ModesView.h"
#include "outputs/SvgCanvas.h"
#include "runtime/Errors.h"
#include "spectrum/Spectrum.h"
#include "spectrum/SpectrumChart.h"
#include "web/Session.h"
#include "web/SessionText.h"

namespace kivrel::web {
std::string Session::Modes(int mode, int width) const {
    try {
        const FrameInput input = Current();
        const ModesView modes = ViewModes(input, separator_);
        std::string text = modes.periods + '\f' + TabTable(modes.headings, modes.rows) + '\f';
        // A mode outside the list, or a frame without modes, leaves this block empty; the form
        // feeds are written all the same, so the later blocks keep their places.
        if (modes.modes && mode >= 0 &&
            static_cast<std::size_t>(mode) < modes.modes->modes.size()) {
            // Three quarters of the width, but at least 200: a width of 400 gives 300, and 200
            // gives 200 instead of 150.
            const int height = std::clamp(width * 3 / 4, 200, 2 * width);
            SvgCanvas shape(width, height, "KIVREL mode shape", "Drawn by KIVREL");
            DrawModeShape(shape, input, static_cast<std::size_t>(mode), width, height, separator_);
            text += shape.Document();
        }
        const SpectrumView spectrum = ViewSpectrum(input, separator_);
        text += '\f' + spectrum.status + '\f' + spectrum.rule + '\f' +
                TabTable(spectrum.headings, spectrum.rows) + '\f';
        if (spectrum.result) {
            // Half the width, but at least 160: 600 gives 300, and 300 gives 160.
            const int height = std::max(width / 2, 160);
            SvgCanvas chart(width, height, "KIVREL response spectrum", "Drawn by KIVREL");
            DrawSpectrumChart(chart, input.spectrum, spectrum.result->periods, width, height,
                              separator_);
            text += chart.Document();
        }
        return text;
    } catch (const std::exception& e) {
        // The message takes the place of the periods line. Six form feeds follow, as many as a
        // full answer has, so the page still finds seven blocks.
        return ErrorReportText(e.what()) + "\f\f\f\f\f\f";
    }
}

}  // namespace kivrel::web
