// The web session's calls for frames as built: the bases, the sections
// member by member and the portal method's rule.
#include <cstddef>
#include <string>
#include <vector>

#include "editing/SectionTexts.h"
#include "model/Framing.h"
#include "results/StringTable.h"
#include "runtime/Errors.h"
#include "web/Session.h"
#include "web/SessionText.h"

namespace kivrel::web {
namespace {

// A piece ends at each `end`, so empty pieces inside the text keep their place: "\t\t5" gives two
// empty cells and then "5". Only a last empty piece is dropped, so rows closed by a newline give
// no extra row, and "5\t" gives one cell.
std::vector<std::string> Split(const std::string& text, char end) {
    std::vector<std::string> parts;
    std::string part;
    for (char c : text) {
        if (c == end) {
            parts.push_back(part);
            part.clear();
        } else {
            part += c;
        }
    }
    if (!part.empty())
        parts.push_back(part);
    return parts;
}

// Every cell below the heading row and right of the numbers: a row a line.
std::string GridText(const StringTable& grid) {
    std::string text;
    for (int i = 1; i < grid.RowCount(); ++i) {
        // Starting at column 1 leaves out the row's label, so a cell's place in the text is its
        // grid column less one, which is how SetGrid reads it back.
        for (int k = 1; k < grid.ColCount(); ++k)
            text += (k > 1 ? "\t" : "") + grid.Cell(k, i);
        text += '\n';
    }
    return text;
}

// The page's rows into a grid already laid out; missing cells are empty.
void SetGrid(StringTable& grid, const std::string& text) {
    const std::vector<std::string> rows = Split(text, '\n');
    // The grid's size rules, not the text's: grid row i takes text row i - 1, and rows or cells
    // beyond the grid are ignored.
    for (int i = 1; i < grid.RowCount(); ++i) {
        const std::vector<std::string> cells =
            static_cast<std::size_t>(i - 1) < rows.size()
                ? Split(rows[static_cast<std::size_t>(i - 1)], '\t')
                : std::vector<std::string>();
        // Cells the page left out are overwritten with empty text too; otherwise the stored value
        // that the fill put there would pass for the user's entry.
        for (int k = 1; k < grid.ColCount(); ++k)
            grid.SetCell(k, i,
                         static_cast<std::size_t>(k - 1) < cells.size()
                             ? cells[static_cast<std::size_t>(k - 1)]
                             : std::string());
    }
}

// Each grid's text ends in its own newline before the form feed. The order is column inertias,
// beam inertias, column areas, the order in which the three texts come back as arguments.
std::string GridsText(const StringTable& ci, const StringTable& bi, const StringTable& ca) {
    return GridText(ci) + '\f' + GridText(bi) + '\f' + GridText(ca);
}

}  // namespace

std::string Session::Framing() const {
    const MemberProperties& p = described_.properties;
    return std::string(Word(p.bases)) + '\n' + (p.ByMember ? "1" : "0") + '\n' +
           (p.portalShear == PortalShear::InteriorTwice ? "1" : "0") + '\n';
}

std::string Session::MemberGrids() const {
    MemoryTable ci, bi, ca;
    // The last argument asks for a column a member whatever ByMember says, so the page can show
    // the wide layout before it is stored.
    FillSectionGrids(frame_, described_.properties, ci, bi, ca, separator_, true);
    return GridsText(ci, bi, ca);
}

std::string Session::StoreBuiltSections(const std::string& columnInertia,
                                        const std::string& beamInertia,
                                        const std::string& columnAreas, const std::string& modulus,
                                        const std::string& modulusUnit,
                                        const std::string& inertiaUnit, const std::string& areaUnit,
                                        const std::string& driftLimit, const std::string& bases,
                                        bool memberByMember) {
    return Reported([&] {
        MemoryTable ci, bi, ca;
        // The fill comes first because it gives the tables the rows and columns that SetGrid
        // needs; on empty tables SetGrid would write nothing.
        FillSectionGrids(frame_, described_.properties, ci, bi, ca, separator_, memberByMember);
        SetGrid(ci, columnInertia);
        SetGrid(bi, beamInertia);
        SetGrid(ca, columnAreas);
        const SectionChoices choices{modulus,  modulusUnit, inertiaUnit,
                                     areaUnit, driftLimit,  bases};
        // The new properties are assigned only once ReadSections has returned, so a text it
        // refuses leaves the old ones in force and Reported gives the message.
        described_.properties = ReadSections(frame_, described_.properties, ci, bi, ca, choices,
                                             separator_, memberByMember);
    });
}

std::string Session::WidenGrids(const std::string& columnInertia, const std::string& beamInertia,
                                const std::string& columnAreas) const {
    try {
        MemoryTable ci, bi, ca;
        // Laid out in the narrow form, since that is the form of the incoming texts; the widening
        // then changes the tables in place. Nothing is stored in the session.
        FillSectionGrids(frame_, described_.properties, ci, bi, ca, separator_, false);
        SetGrid(ci, columnInertia);
        SetGrid(bi, beamInertia);
        SetGrid(ca, columnAreas);
        WidenSectionGrids(frame_, ci, bi, ca);
        return GridsText(ci, bi, ca);
    } catch (const std::exception& e) {
        // The leading "!" lets the page tell a message from the grids' text, as both come back in
        // the same string.
        return "!" + ErrorReportText(e.what());
    }
}

std::string Session::NarrowGrids(const std::string& columnInertia, const std::string& beamInertia,
                                 const std::string& columnAreas) const {
    try {
        MemoryTable ci, bi, ca;
        // The reverse of WidenGrids: the tables must be laid out member by member before the texts
        // go in, or the cells past the narrow columns would be lost.
        FillSectionGrids(frame_, described_.properties, ci, bi, ca, separator_, true);
        SetGrid(ci, columnInertia);
        SetGrid(bi, beamInertia);
        SetGrid(ca, columnAreas);
        NarrowSectionGrids(frame_, ci, bi, ca, separator_);
        return GridsText(ci, bi, ca);
    } catch (const std::exception& e) {
        return "!" + ErrorReportText(e.what());
    }
}

std::string Session::SetPortalShear(int item) {
    return Reported([&] {
        // The check must come before the index is used. An item of -1, or one equal to the list's
        // size, ends in the message and the rule stays as it was.
        if (item < 0 || item >= static_cast<int>(kPortalShears.size()))
            throw Error("No such rule");
        described_.properties.portalShear = kPortalShears[static_cast<std::size_t>(item)];
    });
}

}  // namespace kivrel::web
