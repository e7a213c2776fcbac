/*
 * Checks that the program's own SVG output matches the one made through Qt. Text widths and
 * heights are compared first, since label positions can depend on them. Then each sample frame
 * becomes one picture that both ways draw, and both SVG texts are reduced to plain lines, one for
 * each drawn element, so that differences in markup alone do not count. These lines must agree in
 * number, order and content.
 */
#include "outputs/SvgCanvas.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "frame/FrameFile.h"
#include "outputs/Outputs.h"
#include "outputs/TextMetrics.h"
#include "render/PictureWriter.h"
#include "render/QtVectorCanvas.h"

namespace kivrel {
namespace {

// What an element draws: its name, geometry and text, with the pen, fill and
// font of its group or its own.
std::string Attribute(const std::string& attributes, const std::string& key) {
    // The blank in front keeps "width" from matching inside "stroke-width". One is also put before
    // the attributes, so that the first of them can be found.
    const std::string opening = " " + key + "=\"";
    const std::size_t at = (" " + attributes).find(opening);
    if (at == std::string::npos)
        return {};
    // The -1 takes back the blank added for the search. With x="5" and the key x, the match is at
    // 0, the opening has 4 characters, and the value starts at 3.
    const std::size_t start = at + opening.size() - 1;
    return attributes.substr(start, attributes.find('"', start) - start);
}

std::vector<std::string> Elements(const std::string& svg) {
    std::vector<std::string> out;
    // The attributes of the group opened last. They are replaced, not stacked, and stay in force
    // after the group is closed, until the next one opens.
    std::string group;
    for (std::size_t at = svg.find('<'); at != std::string::npos; at = svg.find('<', at + 1)) {
        const std::size_t nameEnd = svg.find_first_of(" \n>/", at + 1);
        // For a closing tag the name is empty, as the slash ends it at once, so such tags fall
        // through to the last branch and are skipped.
        const std::string name = svg.substr(at + 1, nameEnd - at - 1);
        const std::size_t close = svg.find('>', at);
        const std::string attributes = svg.substr(nameEnd, close - nameEnd);
        const std::string text = svg.substr(close + 1, svg.find('<', close) - close - 1);
        auto value = [](const std::string& from, const char* key) { return Attribute(from, key); };
        if (name == "g") {
            group = attributes;
            continue;
        }
        std::ostringstream line;
        line << name << ' ';
        // Each kind takes its paint from where it is expected: lines, paths and rectangles from
        // the group, while a text has its own fill and font and only the transform from the group.
        if (name == "polyline")
            line << value(attributes, "points") << " stroke " << value(group, "stroke") << ' '
                 << value(group, "stroke-width") << ' ' << value(group, "stroke-dasharray");
        else if (name == "path")
            line << value(attributes, "d") << " fill " << value(group, "fill");
        else if (name == "rect")
            line << value(attributes, "x") << ',' << value(attributes, "y") << ' '
                 << value(attributes, "width") << 'x' << value(attributes, "height") << " fill "
                 << value(group, "fill");
        else if (name == "text")
            line << value(attributes, "x") << ',' << value(attributes, "y") << ' '
                 << value(attributes, "fill") << ' ' << value(attributes, "font-size") << ' '
                 << value(attributes, "font-weight") << ' ' << value(group, "transform") << ' '
                 << text;
        else
            continue;
        out.push_back(line.str());
    }
    return out;
}

// The widths are compared for exact equality, with no tolerance.
TEST(TextMetrics, MeasureEveryCharacterAsTheQtCanvas) {
    QtVectorCanvas qt;
    for (const int pixels : {11, 13})
        for (const bool bold : {false, true}) {
            TextStyle style;
            style.size = pixels;
            style.bold = bold;
            // The printable ASCII characters, from 32 to 126.
            for (char c = ' '; c < 127; ++c) {
                const std::string text(1, c);
                EXPECT_EQ(TextAdvance(text, pixels, bold), qt.MeasureText(text, style).width)
                    << "'" << c << "' " << pixels << (bold ? " bold" : "");
            }
            // Whole strings as well, with letters outside ASCII, so that several bytes must count
            // as one character and the widths must add up as in Qt.
            for (const std::string text : {"kg·m", "ΔM start", "M=-1000.000", "1 to 2"})
                EXPECT_EQ(TextAdvance(text, pixels, bold), qt.MeasureText(text, style).width)
                    << text;
            EXPECT_EQ(FaceMetricsOf(pixels, bold).height, qt.MeasureText("x", style).height);
        }
}

struct PictureCase {
    const char* frame;
    PictureOptions options;
};

// The core's SVG has the elements of the Qt SVG picture, at the same
// coordinates, in the same inks and fonts, with the same labels.
TEST(SvgCanvas, DrawsWhatTheQtSvgPictureDraws) {
    const char* startUp = "columns 4\nstoreys 5\nbays 4\nheights 3\n";
    const char* irregular =
        "columns 4\nstoreys 3\nbays 4 8 5\nheights 3 4 5\nforces 1000 2000 1500\n"
        "column-inertia 1 2 3\nbeam-inertia 2 2 3\ncolumn-areas 1 2 2 1\n";
    const char* portal = "columns 2\nstoreys 1\nbays 6\nheights 4\nforces 2500\n";
    // Gravity loads, a case and the envelope of the combinations.
    const char* gravity =
        "columns 3\nstoreys 2\nbays 6 4\nheights 3.5 4\nforces 1500 2500\n"
        "dead-load 2000 3000\nlive-load 500 1200\n";
    const PictureCase cases[] = {
        {startUp, {Quantity::Moment, Method::Portal, std::nullopt, 1200}},
        {startUp, {Quantity::Shear, Method::Portal, Method::Stiffness, 900}},
        {irregular, {Quantity::Axial, Method::Cantilever, Method::Portal, 1200}},
        {irregular, {Quantity::Deflection, Method::Stiffness, std::nullopt, 640}},
        {portal, {Quantity::Moment, Method::Stiffness, Method::Cantilever, 300}},
        {gravity, {Quantity::Shear, Method::Portal, std::nullopt, 1200, "Envelope"}},
        {gravity, {Quantity::Moment, Method::Stiffness, std::nullopt, 1000, "D"}},
    };
    for (const PictureCase& c : cases) {
        // Made once for both renderers, so a difference can only arise in the drawing.
        const PictureDiagram picture =
            MakePictureDiagram(ParseFrameFile(c.frame, "f"), c.options, '.');
        const std::string qt = RenderPicture(
            PictureFormat::Svg, picture.width, picture.height,
            [&picture](VectorCanvas& canvas, double width, double height) {
                DrawDiagram(canvas, picture.input, width, height);
            },
            picture.title);
        const std::string core = PictureSvg(picture);
        const std::vector<std::string> expected = Elements(qt);
        const std::vector<std::string> actual = Elements(core);
        // Two empty lists would be equal, so make sure that Elements really found a picture's
        // worth of elements.
        ASSERT_GT(expected.size(), 20u);
        // Must hold before the loop, which indexes both lists by the same number.
        ASSERT_EQ(actual.size(), expected.size()) << QuantityName(c.options.quantity);
        for (std::size_t k = 0; k < expected.size(); ++k)
            EXPECT_EQ(actual[k], expected[k]) << "element " << k;
        // The head: size, view box and title.
        EXPECT_EQ(core.substr(0, core.find("<defs>")), qt.substr(0, qt.find("<defs>")));
    }
}

}  // namespace
}  // namespace kivrel
