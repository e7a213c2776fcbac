/*
 * Looks up load cases and combinations by name and builds a combination's table by adding the
 * factored W, D and L tables. The lookups test the three fixed names before the frame's own list,
 * which agrees with CombinationNameFault refusing those names for a combination.
 */
#include "gravity/LoadCases.h"
#include "methods/Methods.h"
#include "model/FileWords.h"

namespace kivrel {

// The counts are set first because AddScaled does not set them, and the sum starts from a table of
// zeros. For factors 1.2, 1.6 and 0, an entry of 10 in D and 5 in L gives 12 + 8 = 20.
CaseTable CombinationTable(const LoadCases& cases, const Combination& combination) {
    CaseTable table;
    table.CountX = cases.W.CountX;
    table.CountY = cases.W.CountY;
    AddScaled(table, cases.D, combination.dead);
    AddScaled(table, cases.L, combination.live);
    AddScaled(table, cases.W, combination.wind);
    // Factors as large as a double allows can take a sum beyond it.
    if (const std::string entry = detail::NonFiniteEntry(table); !entry.empty())
        throw MethodError("combination " + ShownWord(combination.name) + ": " + entry +
                          " is beyond the range of a double");
    return table;
}

std::vector<std::string> CaseNames(const GravityInput& gravity) {
    std::vector<std::string> names{"W", "D", "L"};
    for (const Combination& c : gravity.Combinations)
        names.push_back(c.name);
    return names;
}

// A basic case comes back as a combination with factor 1 on itself and 0 on the others, so callers
// can treat both kinds alike.
std::optional<Combination> FactorsOf(const GravityInput& gravity, const std::string& name) {
    if (name == "W")
        return Combination{.name = name, .dead = 0, .live = 0, .wind = 1};
    if (name == "D")
        return Combination{.name = name, .dead = 1, .live = 0, .wind = 0};
    if (name == "L")
        return Combination{.name = name, .dead = 0, .live = 1, .wind = 0};
    for (const Combination& c : gravity.Combinations)
        if (c.name == name)
            return c;
    return std::nullopt;
}

CaseTable CaseByName(const LoadCases& cases, const GravityInput& gravity, const std::string& name) {
    if (name == "W")
        return cases.W;
    if (name == "D")
        return cases.D;
    if (name == "L")
        return cases.L;
    for (const Combination& c : gravity.Combinations)
        if (c.name == name)
            return CombinationTable(cases, c);
    // Reached only when no name matched; the message lists the names in the order of CaseNames.
    std::string choices;
    for (const std::string& n : CaseNames(gravity))
        choices += (choices.empty() ? "" : ", ") + ShownWord(n);
    throw MethodError("no load case or combination " + QuotedWord(name) + "; the frame has " +
                      choices);
}

}  // namespace kivrel
