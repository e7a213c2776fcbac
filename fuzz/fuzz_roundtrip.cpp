// Any text read as a frame file: either refused with a FrameFileError, or
// written again by FrameFileText and read back to every value in use bit for
// bit, the second writing giving the same bytes as the first. A frame that
// reads then goes through the text outputs and the SVG picture of every
// method: each either refuses with the program's Error or holds no NaN or
// infinity anywhere.
#include <cctype>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "frame/FrameFile.h"
#include "outputs/Outputs.h"
#include "runtime/Errors.h"

namespace {

bool SameInUse(const kivrel::Row& a, const kivrel::Row& b, int count) {
    return std::memcmp(a.data(), b.data(), sizeof(double) * static_cast<std::size_t>(count)) == 0;
}

// Whether a text spells a NaN or an infinity as a number would: "nan",
// "-nan", "inf", "-inf", "infinity" in any case, between separators.
bool SpellsNonFinite(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size()) {
        while (i < text.size() && !std::isalpha(static_cast<unsigned char>(text[i])))
            ++i;
        const std::size_t start = i;
        while (i < text.size() && std::isalpha(static_cast<unsigned char>(text[i])))
            ++i;
        std::string word(text.substr(start, i - start));
        for (char& c : word)
            c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        if (word == "nan" || word == "inf" || word == "infinity")
            return true;
    }
    return false;
}

// One output: refused with the program's own error, or free of NaN and infinity.
void Expect(const std::function<std::string()>& output) {
    std::string text;
    try {
        text = output();
    } catch (const kivrel::Error&) {
        return;
    }
    if (SpellsNonFinite(text))
        std::abort();
}

std::string Joined(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines)
        text += line + "\n";
    return text;
}

void ExpectFiniteOutputs(const kivrel::FrameInput& input) {
    using kivrel::Method;
    using kivrel::TextOutput;
    for (TextOutput output : {TextOutput::Results, TextOutput::Compare, TextOutput::Loads,
                              TextOutput::Drift, TextOutput::Envelope})
        Expect([&] { return Joined(kivrel::TextOutputLines(input, {output}, '.')); });
    for (Method method : {Method::Portal, Method::Cantilever, Method::Stiffness}) {
        Expect([&] {
            return Joined(
                kivrel::TextOutputLines(input, {TextOutput::Results, method, true, "W"}, '.'));
        });
        Expect([&] {
            return Joined(
                kivrel::TextOutputLines(input, {TextOutput::Members, method, false, "W"}, '.'));
        });
        Expect([&] {
            kivrel::PictureOptions options;
            options.method = method;
            return kivrel::PictureSvg(kivrel::MakePictureDiagram(input, options, '.'));
        });
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    kivrel::FrameInput first;
    try {
        first = kivrel::ParseFrameFile(text, "fuzz.kivrel");
    } catch (const kivrel::FrameFileError&) {
        return 0;
    }
    const std::string written = kivrel::FrameFileText(first);
    const kivrel::FrameInput again = kivrel::ParseFrameFile(written, "again.kivrel");
    const kivrel::FrameModel &a = first.frame, &b = again.frame;
    const kivrel::MemberProperties &p = first.properties, &q = again.properties;
    if (a.CountX != b.CountX || a.CountY != b.CountY ||
        !SameInUse(a.SpaceX, b.SpaceX, a.CountX - 1) || !SameInUse(a.SpaceY, b.SpaceY, a.CountY) ||
        !SameInUse(a.ForceX, b.ForceX, a.CountY) ||
        !SameInUse(p.ColumnInertia, q.ColumnInertia, a.CountY) ||
        !SameInUse(p.BeamInertia, q.BeamInertia, a.CountY) ||
        !SameInUse(p.ColumnArea, q.ColumnArea, a.CountX))
        std::abort();
    if (kivrel::FrameFileText(again) != written)
        std::abort();
    ExpectFiniteOutputs(first);
    return 0;
}
