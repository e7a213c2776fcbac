/*
 * Writes a finished Working either as plain text or as an HTML page. Both writers walk notes,
 * sections, groups, steps and equations in the same order and append to one string. ForMarkup
 * splits symbols into plain runs and subscripts, and EquationLine joins an equation's parts, with
 * each writer supplying its own way to render a piece.
 */
#include <initializer_list>
#include <string>
#include <string_view>

#include "runtime/MarkupText.h"
#include "working/Working.h"

namespace kivrel {
namespace {

constexpr std::string_view kSubOpen = "_{";

// Calls text(piece) for plain runs and sub(piece) for subscripts, in order.
template <class Text, class Sub>
void ForMarkup(std::string_view markup, Text text, Sub sub) {
    while (!markup.empty()) {
        const std::size_t open = markup.find(kSubOpen);
        // With no opening mark, or one that is never closed, `close` is npos and the rest goes out
        // as plain text. "V_{s} × b" gives the text "V", the subscript "s" and the text " × b".
        // The first closing brace ends a subscript, so they cannot be nested.
        const std::size_t close =
            open == std::string_view::npos ? open : markup.find('}', open + kSubOpen.size());
        if (close == std::string_view::npos) {
            text(markup);
            return;
        }
        text(markup.substr(0, open));
        sub(markup.substr(open + kSubOpen.size(), close - open - kSubOpen.size()));
        markup.remove_prefix(close + 1);
    }
}

// Escapes each piece after the split, so that the sub tags added here are not escaped themselves.
std::string HtmlMarkup(std::string_view markup) {
    std::string out;
    ForMarkup(
        markup, [&](std::string_view t) { out += EscapedMarkup(t); },
        [&](std::string_view s) { out.append("<sub>").append(EscapedMarkup(s)).append("</sub>"); });
    return out;
}

// lhs = symbols = numbers = result, each part written by `part`.
template <class Part>
std::string EquationLine(const WorkingEquation& e, Part part) {
    // The flag tells `part` whether its text holds markup: symbols do, numbers and results do not.
    // An equation with empty numbers, such as M_start = −M_end, goes straight from symbols to
    // result.
    std::string line = part(e.lhs, true);
    line.append(" = ").append(part(e.symbols, true));
    // A lone number that is the result already is not written twice.
    if (!e.numbers.empty() && e.numbers != e.result)
        line.append(" = ").append(part(e.numbers, false));
    return line.append(" = ").append(part(e.result, false));
}

}  // namespace

std::string PlainSymbols(std::string_view markup) {
    std::string out;
    ForMarkup(
        markup, [&](std::string_view t) { out += t; },
        [&](std::string_view s) {
            out += '_';
            out += s;
        });
    return out;
}

std::string WorkingText(const Working& working) {
    // Appended piece by piece: no temporaries, and a large working stays quick.
    std::string out;
    // Only a starting capacity; a longer working still grows the string.
    out.reserve(256 * 1024);
    // The pieces are views, some of them into temporaries such as the result of PlainSymbols.
    // Those live until the call ends, so the text must be copied within it, as append does, and
    // the views must not be kept.
    const auto add = [&out](std::initializer_list<std::string_view> pieces) {
        for (std::string_view piece : pieces)
            out.append(piece);
    };
    add({working.title, "\n"});
    for (const std::string& note : working.notes)
        add({"\n", PlainSymbols(note), "\n"});
    const auto plain = [](const std::string& text, bool markup) {
        return markup ? PlainSymbols(text) : text;
    };
    for (const WorkingSection& section : working.sections) {
        // Headings, labels and the title are written without markup handling, so a subscript in
        // one of them would show its braces.
        add({"\n\n", section.heading, "\n"});
        if (!section.text.empty())
            add({"\n", PlainSymbols(section.text), "\n"});
        for (const WorkingGroup& group : section.groups) {
            if (!group.heading.empty())
                add({"\n", group.heading, "\n"});
            for (const WorkingStep& step : group.steps) {
                add({"\n", step.label, ": ", PlainSymbols(step.sentence), "\n"});
                for (const WorkingEquation& e : step.equations)
                    add({"    ", EquationLine(e, plain), "\n"});
            }
        }
    }
    return out;
}

std::string WorkingHtml(const Working& working) {
    std::string out;
    out.reserve(512 * 1024);
    const auto add = [&out](std::initializer_list<std::string_view> pieces) {
        for (std::string_view piece : pieces)
            out.append(piece);
    };
    // Escaped once and used twice, in the page's head and as its main heading.
    const std::string title = EscapedMarkup(working.title);
    add({"<!DOCTYPE html>\n<html>\n<head>\n<meta charset=\"utf-8\">\n<title>", title,
         "</title>\n<style>\nbody { font-family: sans-serif; }\np.eq { margin: 0 0 0 2em; }\n"
         "p.step { margin: 0.6em 0 0 0; }\n</style>\n</head>\n<body>\n<h1>",
         title, "</h1>\n"});
    for (const std::string& note : working.notes)
        add({"<p>", HtmlMarkup(note), "</p>\n"});
    // Both branches escape, so numbers and unit words are as fit for HTML as symbols are.
    const auto html = [](const std::string& text, bool markup) {
        return markup ? HtmlMarkup(text) : EscapedMarkup(text);
    };
    for (const WorkingSection& section : working.sections) {
        add({"<h2>", EscapedMarkup(section.heading), "</h2>\n"});
        if (!section.text.empty())
            add({"<p>", HtmlMarkup(section.text), "</p>\n"});
        for (const WorkingGroup& group : section.groups) {
            if (!group.heading.empty())
                add({"<h3>", EscapedMarkup(group.heading), "</h3>\n"});
            for (const WorkingStep& step : group.steps) {
                add({"<p class=\"step\"><b>", EscapedMarkup(step.label), ":</b> ",
                     HtmlMarkup(step.sentence), "</p>\n"});
                for (const WorkingEquation& e : step.equations)
                    add({"<p class=\"eq\">", EquationLine(e, html), "</p>\n"});
            }
        }
    }
    add({"</body>\n</html>\n"});
    return out;
}

}  // namespace kivrel
