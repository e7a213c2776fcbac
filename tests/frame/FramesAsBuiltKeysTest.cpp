// The frame file's keys of frames as built: the section keys in their three
// forms, the bases and the portal rule, read, refused and written back.
#include <gtest/gtest.h>

#include <string>

#include "frame/FrameFile.h"
#include "methods/Methods.h"
#include "model/Sections.h"
#include "support/ErrorOf.h"

namespace kivrel {
namespace {

using testing_support::ErrorOf;

constexpr const char* kFrame = "columns 3\nstoreys 2\nbays 4 6\nheights 3 3.5\n";

FrameInput Parse(const std::string& keys) {
    return ParseFrameFile(std::string(kFrame) + keys, "f.txt");
}

// The same sections in each form: one for all, one a storey (level, line),
// one a member.
TEST(SectionKeys, ThreeFormsGiveTheSameMembers) {
    struct Form {
        const char* keys;
        double column[3][2];  // [line][storey]
    };
    const Form forms[] = {
        {"column-inertia 2\n", {{2, 2}, {2, 2}, {2, 2}}},
        {"column-inertia 2 5\n", {{2, 5}, {2, 5}, {2, 5}}},
        {"column-inertia 2 3 2 5 6 5\n", {{2, 5}, {3, 6}, {2, 5}}},
    };
    for (const Form& f : forms) {
        SCOPED_TRACE(f.keys);
        const MemberSections m = MemberSectionsOf(Parse(f.keys).properties);
        for (int c = 0; c < 3; ++c)
            for (int s = 0; s < 2; ++s)
                EXPECT_EQ(m.ColumnInertia[c][s], f.column[c][s]) << c << "," << s;
    }
    // Beams level by level from bay 1; areas storey by storey from line 1.
    const MemberSections m =
        MemberSectionsOf(Parse("beam-inertia 1 2 3 4\ncolumn-areas 1 2 3 4 5 6\n").properties);
    EXPECT_EQ(m.BeamInertia[1][0], 2.0);
    EXPECT_EQ(m.BeamInertia[0][1], 3.0);
    EXPECT_EQ(m.ColumnArea[2][0], 3.0);
    EXPECT_EQ(m.ColumnArea[0][1], 4.0);
    // Members that share their storey's section are the frame one a storey.
    const FrameInput same = Parse("column-inertia 2 2 2 5 5 5\n");
    EXPECT_FALSE(same.properties.ByMember.has_value());
    EXPECT_EQ(same.properties, Parse("column-inertia 2 5\n").properties);
}

// Equal sections member by member give the numbers of the frame given one a
// storey, to the last bit, by every method.
TEST(SectionKeys, EqualMembersGiveThePerStoreyNumbersExactly) {
    const FrameInput perStorey =
        Parse("column-inertia 2 5\nbeam-inertia 3 4\ncolumn-areas 1 2 1\nbases pinned\n");
    FrameInput perMember = perStorey;
    perMember.properties.ByMember = MemberSectionsOf(perStorey.properties);
    for (Method method : {Method::Portal, Method::Cantilever, Method::Stiffness}) {
        const MemberTable a = RunMethod(method, perStorey);
        const MemberTable b = RunMethod(method, perMember);
        for (int c = 0; c < 3; ++c)
            for (int s = 0; s < 2; ++s) {
                EXPECT_EQ(a.Columns[c][s], b.Columns[c][s]) << MethodName(method);
                EXPECT_EQ(a.Beams[c][s], b.Beams[c][s]) << MethodName(method);
            }
    }
}

struct Refusal {
    const char* name;
    const char* keys;
    const char* message;
};

class FramesAsBuiltRefusal : public testing::TestWithParam<Refusal> {};

// Keys after the frame of kFrame, or a whole file of their own.
TEST_P(FramesAsBuiltRefusal, NamesTheLine) {
    const std::string keys = GetParam().keys;
    EXPECT_EQ(ErrorOf([&] {
                  if (keys.starts_with("columns"))
                      ParseFrameFile(keys, "f.txt");
                  else
                      Parse(keys);
              }),
              GetParam().message);
}

const Refusal kRefusals[] = {
    {"ColumnInertiaCount", "column-inertia 1 2 3\n",
     "f.txt:5: column-inertia needs 1, 2 (one a storey) or 6 (one a column) values, got 3"},
    {"BeamInertiaCount", "beam-inertia 1 2 3\n",
     "f.txt:5: beam-inertia needs 1, 2 (one a level) or 4 (one a beam) values, got 3"},
    {"ColumnAreasCount", "column-areas 1 2 3 4 5 6 7 cm2\n",
     "f.txt:5: column-areas needs 1, 3 (one a column line) or 6 (one a column) values, got 7"},
    {"OneStoreyCountsOnce", "columns 3\nstoreys 1\nbays 4\nheights 3\ncolumn-inertia 1 2\n",
     "f.txt:5: column-inertia needs 1 (one a storey) or 3 (one a column) values, got 2"},
    {"BasesWord", "bases hinged\n",
     "f.txt:5: bases: 'hinged' is not a kind of base; the bases are fixed or pinned"},
    {"BasesCount", "bases\n", "f.txt:5: bases takes one word, fixed or pinned, got none"},
    {"PortalShearWord", "portal-shear twice\n",
     "f.txt:5: portal-shear: 'twice' is not a rule of the portal method; the rules are "
     "tributary or interior-twice"},
};

INSTANTIATE_TEST_SUITE_P(Keys, FramesAsBuiltRefusal, testing::ValuesIn(kRefusals),
                         [](const auto& info) { return std::string(info.param.name); });

// Save writes the shortest form the values allow, and the bases and the
// rule after the section keys only when they are not the default.
TEST(SectionKeys, SaveWritesTheFormTheFrameIsIn) {
    const std::string plain = FrameFileText(Parse("column-inertia 2 2 2 5 5 5\n"));
    EXPECT_NE(plain.find("column-inertia 2 5\n"), std::string::npos) << plain;
    EXPECT_EQ(plain.find("bases"), std::string::npos);
    EXPECT_EQ(plain.find("portal-shear"), std::string::npos);

    const FrameInput built = Parse(
        "column-inertia 2 3 2 5 6 5 cm4\nbeam-inertia 7 7 8 8 cm4\nelastic-modulus 200 GPa\n"
        "column-areas 1 1 2 1 1 2\nbases pinned\nportal-shear interior-twice\n");
    const std::string text = FrameFileText(built);
    EXPECT_EQ(text.substr(text.find('\n') + 1),
              "columns 3\nstoreys 2\nbays 4 6\nheights 3 3.5\nforces 1000 1000\n"
              "column-inertia 2 3 2 5 6 5 cm4\nbeam-inertia 7 8 cm4\ncolumn-areas 1 1 2\n"
              "elastic-modulus 200 GPa\nbases pinned\nportal-shear interior-twice\n");
    EXPECT_EQ(ParseFrameFile(text, "g.txt").properties, built.properties);
}

}  // namespace
}  // namespace kivrel
