#include "frame/FrameKeys.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace kivrel {
namespace {

// Two rows of one name would leave the second never read, two of one place
// would make the saved order hang on the order the features join.
TEST(FrameFileKeys, NamesAndPlacesAreEachUsedOnce) {
    std::set<std::string_view> names;
    std::set<int> places;
    for (const KeyRow& row : FrameFileKeys().Rows()) {
        EXPECT_TRUE(names.insert(row.name).second) << row.name;
        EXPECT_TRUE(places.insert(row.place).second) << row.name << " at " << row.place;
    }
    for (std::string_view key : {"columns", "load-generator", "combination"})
        EXPECT_NE(FrameFileKeys().Find(key), nullptr) << key;
    EXPECT_EQ(FrameFileKeys().Find("no-such-key"), nullptr);
}

// A feature of its own, as a new folder would add one: its lines reach its
// reading, its build fills its field, and its key is written by place among
// the structure's whatever order the features joined in.
struct NoteReading {
    explicit NoteReading(const std::string&) {}
    std::string words;
};

TEST(KeyTable, AFeatureJoinsWithItsOwnRows) {
    FileKeys<NoteReading, GravityInput> notes{
        .keys = {{.name = "note",
                  .place = 25,  // between columns (20) and storeys (30)
                  .read = [](NoteReading& r, const KeyLine& l) { r.words += l.values.at(0); },
                  .write =
                      [](std::string& text, const GravityInput& g, const FrameStructure&) {
                          text += "note " + g.Combinations.front().name + "\n";
                      }}},
        .build = [](const NoteReading& r, GravityInput& g, FrameStructure& s) {
            g.Combinations = {{.name = r.words + std::to_string(s.frame.CountX)}};
        }};
    FileKeys<NoteReading, FrameStructure> frame{
        .keys = {{.name = "columns",
                  .place = 20,
                  .read = [](NoteReading&, const KeyLine&) {},
                  .write =
                      [](std::string& text, const FrameStructure& s, const FrameStructure&) {
                          text += "columns " + std::to_string(s.frame.CountX) + "\n";
                      }},
                 {.name = "storeys",
                  .place = 30,
                  .read = [](NoteReading&, const KeyLine&) {},
                  .write = [](std::string& text, const FrameStructure&,
                              const FrameStructure&) { text += "storeys\n"; }}},
        .build = [](const NoteReading&, FrameStructure& s, FrameStructure&) {
            s.frame.CountX = 3;
        }};
    KeyTable table;
    table.Join(notes, &FrameInput::gravity);
    table.Join(frame);

    const std::string file = "f.txt";
    auto readings = table.StartReading(file);
    ASSERT_EQ(readings.size(), 2u);
    const KeyRow* note = table.Find("note");
    ASSERT_NE(note, nullptr);
    note->read(*readings[note->part], KeyLine{file, 1, "note", {"ab"}});
    FrameInput input;
    readings[1]->Build(input);  // the structure first, as the reader builds it
    readings[0]->Build(input);
    EXPECT_EQ(input.gravity.Combinations.front().name, "ab3");

    std::string text;
    table.Write(text, input);
    EXPECT_EQ(text, "columns 3\nnote ab3\nstoreys\n");
}

}  // namespace
}  // namespace kivrel
