#pragma once

// What the report's tests share: documents searched by heading, member
// tables whose every entry differs, and the frames they report on.
#include <gtest/gtest.h>

#include <string>
#include <variant>
#include <vector>

#include "frame/FrameInput.h"
#include "methods/MemberTable.h"
#include "model/FrameModel.h"
#include "report/Document.h"
#include "report/Report.h"
#include "support/Frames.h"

namespace kivrel::report_testing {

// A member table with a different value in every entry, so that a row or a
// column in the wrong place shows.
inline MemberTable Distinct(const FrameModel& frame, double scale) {
    MemberTable t;
    t.CountX = frame.CountX;
    t.CountY = frame.CountY;
    for (int c = 0; c < frame.CountX; ++c) {
        for (int s = 0; s < frame.CountY; ++s) {
            const double k = 100.0 * c + s;
            t.Columns[c][s] = {-scale * (k + 0.25), scale * (k + 0.5), k + 0.0625, -k - 0.75};
            if (c + 1 < frame.CountX)
                t.Beams[c][s] = {scale * (k + 1000.125), -scale * k, -k - 0.5, k};
        }
        t.Reactions[c] = {-1.5 * c, 2.25 * c, 3.0625 * c};
    }
    return t;
}

inline ReportAnalysis Analysis(const FrameModel& frame) {
    ReportAnalysis a;
    a.input.frame = frame;
    a.portal = Distinct(frame, 1.0);
    return a;
}

inline ReportOptions Options(char separator = '.') {
    ReportOptions o;
    o.decimalSeparator = separator;
    o.time = {"2031-04-05", "2031-04-05 06:07"};
    return o;
}

inline std::vector<const Heading*> Headings(const Document& doc) {
    std::vector<const Heading*> found;
    for (const Block& block : doc.blocks)
        if (const auto* h = std::get_if<Heading>(&block))
            found.push_back(h);
    return found;
}

// The first block of type T after the heading whose text ends in `name`; null when none.
template <typename T>
const T* After(const Document& doc, const std::string& name) {
    bool seen = false;
    for (const Block& block : doc.blocks) {
        if (const auto* h = std::get_if<Heading>(&block)) {
            const std::string& text = h->text;
            seen = text.size() >= name.size() &&
                   text.compare(text.size() - name.size(), name.size(), name) == 0;
        } else if (seen) {
            if (const auto* found = std::get_if<T>(&block))
                return found;
        }
    }
    return nullptr;
}

inline std::vector<std::string> Headers(const Table& table) {
    std::vector<std::string> names;
    for (const TableColumn& c : table.columns)
        names.push_back(c.unit.empty() ? c.heading : c.heading + " (" + c.unit + ")");
    return names;
}

inline std::vector<std::string> Paragraphs(const Document& doc) {
    std::vector<std::string> texts;
    for (const Block& block : doc.blocks)
        if (const auto* p = std::get_if<Paragraph>(&block))
            texts.push_back(p->text);
    return texts;
}

inline const FrameModel kIrregular =
    testing_support::MakeFrame({4.5, 6}, {3.25, 4}, {1000, -2500.5});

// The report of a frame as the export makes it, with the methods themselves.
class ReportOfAFrame : public ::testing::Test {
protected:
    static FrameInput StartUp() { return {testing_support::StartUpFrame(), {}, {}}; }
};

}  // namespace kivrel::report_testing
