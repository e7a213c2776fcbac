// kivrel-batch --modes, --periods and --spectrum: their bytes, the frames that cannot
// give them, and the options they do not combine with.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "BatchSupport.h"
#include "batch/BatchRun.h"

namespace kivrel {
namespace {

using namespace batch_testing;

// Feeds small frame files to RunIn as standard input and compares the exit status, the CSV text
// and the error line that come back. The frame texts grow by appending lines to a portal of two
// columns and one storey, so a case differs from a working frame by the lines it adds or leaves
// out. Complete frames pin the tables' headings and rows, a parameterised test pins the refusals
// of incomplete ones, and loops over option lists pin the combinations that are turned away. With
// a single storey there is a single mode, which keeps the expected figures plain.
constexpr const char* kPortal =
    "units kN m\ncolumns 2\nstoreys 1\nbays 6\nheights 4\nelastic-modulus 200 GPa\n"
    "column-inertia 2e-4 m4\nbeam-inertia 2e-4 m4\n";
// With one storey the whole base shear of 50 acts at the single level. Appended to kPortal, these
// lines supply the weights that the modes and periods need.
constexpr const char* kSeismic =
    "load-generator seismic\nseismic-weights 500\nseismic-base-shear 50\nseismic-exponent 1\n";

TEST(ModesBatch, WritesCsvWithCrLf) {
    const Outcome modes = RunIn({"--modes", "-"}, std::string(kPortal) + kSeismic);
    ASSERT_EQ(modes.status, kExitDone) << modes.err;
    EXPECT_TRUE(modes.out.starts_with(
        "mode,period_s,frequency_Hz,participation,mass_ratio,cumulative_mass_ratio,phi_1\r\n1,"))
        << modes.out;
    EXPECT_TRUE(modes.out.ends_with(",1,1,1\r\n")) << modes.out;  // Γ, ratios and φ all 1

    const Outcome periods =
        RunIn({"--periods", "-"}, std::string(kPortal) + kSeismic + "period-formula 0.05 0.75\n");
    ASSERT_EQ(periods.status, kExitDone) << periods.err;
    const std::string rows = periods.out;
    EXPECT_TRUE(rows.starts_with("method,period_s,difference_percent\r\nexact,")) << rows;
    // The search text spans a line end: it pins the difference of 0 in the exact row and also that
    // Rayleigh's row comes directly after it.
    EXPECT_NE(rows.find(",0\r\nrayleigh,"), std::string::npos) << rows;
    EXPECT_NE(rows.find("\r\nformula,"), std::string::npos) << rows;
    // The whole output is searched, so the word may turn up neither in the heading nor in a row.
    EXPECT_EQ(rows.find("limit"), std::string::npos) << rows;
}

struct Refusal {
    // Becomes the last part of the test's name, so it has to be unique in the suite and hold
    // letters, digits and underscores only.
    const char* name;
    std::string text;
    const char* option;
    int status;
    // Held without the "kivrel-batch: " prefix and the line end, which the test puts round it.
    std::string message;
};

const std::string kNoWeights =
    "The periods need the seismic weights (Frame, Lateral Loads..., Seismic)";

class ModesRefusal : public ::testing::TestWithParam<Refusal> {};

// The error text is compared whole, so an extra line after the message fails the test too.
TEST_P(ModesRefusal, WritesNothing) {
    const Refusal& r = GetParam();
    const Outcome run = RunIn({r.option, "-"}, r.text);
    EXPECT_EQ(run.status, r.status);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, "kivrel-batch: " + r.message + "\n");
}

// The status tells two kinds of refusal apart. A frame that reads well but lacks data for the
// option ends with kExitFailed and a message after "<stdin>: ". The last case ends with
// kExitBadInput and a line number, because the file contradicts itself: seismic-period is its 8th
// line, after four lines of geometry and three of the generator. Adding a line above it moves that
// number.
INSTANTIATE_TEST_SUITE_P(
    Batch, ModesRefusal,
    ::testing::Values(
        Refusal{"NoGenerator", kPortal, "--modes", kExitFailed, "<stdin>: " + kNoWeights},
        Refusal{"Wind",
                std::string(kPortal) + "load-generator wind\nwind-pressure 1\ntributary-width 5\n",
                "--periods", kExitFailed, "<stdin>: " + kNoWeights},
        // The weights are asked for first.
        Refusal{"NeitherWeightsNorSections", "columns 2\nstoreys 1\nbays 6\nheights 4\n", "--modes",
                kExitFailed,
                "<stdin>: The periods need the seismic weights (Frame, Lateral Loads..., "
                "Seismic) and the sections in units (Frame, Sections...)"},
        Refusal{"RelativeSections",
                std::string("columns 2\nstoreys 1\nbays 6\nheights 4\n") + kSeismic, "--periods",
                kExitFailed,
                "<stdin>: The periods need the sections in units (Frame, Sections...)"},
        Refusal{"NoForces", std::string(kPortal) + kSeismic + "forces 0\n", "--periods",
                kExitFailed,
                "<stdin>: Rayleigh's estimate needs level forces, and they are all zero"},
        Refusal{"SpectrumWithoutModes", "columns 2\nstoreys 1\nbays 6\nheights 4\n", "--spectrum",
                kExitFailed,
                "<stdin>: The periods need the seismic weights (Frame, Lateral Loads..., "
                "Seismic) and the sections in units (Frame, Sections...)"},
        Refusal{"NoSpectrum", std::string(kPortal) + kSeismic, "--spectrum", kExitFailed,
                "<stdin>: The response spectrum needs a spectrum in the frame file (spectrum "
                "design S_DS S_D1 T_L, or spectrum table T1 Sa1 T2 Sa2 ...)"},
        Refusal{"SpectrumOfZero", std::string(kPortal) + kSeismic + "spectrum table 0 0\n",
                "--spectrum", kExitFailed,
                "<stdin>: the response spectrum gives a base shear of zero"},
        Refusal{"StructureWithoutSections",
                "columns 2\nstoreys 1\nbays 6\nheights 4\nload-generator seismic\n"
                "seismic-weights 500\nseismic-base-shear 50\nseismic-period structure\n",
                "--loads", kExitBadInput,
                "<stdin>:8: seismic-period structure needs the elastic modulus and the inertias "
                "in units"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ModesBatch, SpectrumAndItsMembers) {
    const std::string frame = std::string(kPortal) + kSeismic + "spectrum design 1 0.6 6\n";
    // The frame that succeeds here is used again for the refused combinations below, so those can
    // only fail because of their options.
    const Outcome storeys = RunIn({"--spectrum", "-"}, frame);
    ASSERT_EQ(storeys.status, kExitDone) << storeys.err;
    EXPECT_TRUE(
        storeys.out.starts_with("level,height_m,displacement_mm,drift_mm,storey_shear_kN,"
                                "overturning_kNm,elf_storey_shear_kN\r\n1,4,"))
        << storeys.out;
    // One storey: the storey shear is the static one's column beside it, 50 kN.
    EXPECT_TRUE(storeys.out.ends_with(",50\r\n")) << storeys.out;
    // --members is the one option here that --spectrum accepts beside it; it swaps the table by
    // levels for one by members.
    const Outcome members = RunIn({"--spectrum", "--members", "-"}, frame);
    ASSERT_EQ(members.status, kExitDone) << members.err;
    EXPECT_TRUE(members.out.starts_with("member,line_or_bay,storey_or_level,M_start_kNm"));
    EXPECT_NE(members.out.find("\r\nbeam,1,1,"), std::string::npos);
    for (const std::vector<std::string>& more : std::vector<std::vector<std::string>>{
             {"--method", "stiffness"}, {"--modes"}, {"--drift"}, {"--compare"}, {"--check"}}) {
        std::vector<std::string> args{"--spectrum"};
        args.insert(args.end(), more.begin(), more.end());
        // The "-" for standard input goes in last, after an option's value, so that "--method" is
        // followed by "stiffness" and not by the file.
        args.push_back("-");
        EXPECT_EQ(RunIn(args, frame).status, kExitBadInput) << more.front();
    }
}

TEST(ModesBatch, TakesNoOtherOutput) {
    // Two options times nine lists give 18 runs. The last list holds both options, so whichever
    // one comes first also meets the other.
    for (const char* option : {"--modes", "--periods"})
        for (const std::vector<std::string>& more :
             std::vector<std::vector<std::string>>{{"--members"},
                                                   {"--compare"},
                                                   {"--check"},
                                                   {"--method", "stiffness"},
                                                   {"--picture", "a.png"},
                                                   {"--loads"},
                                                   {"--drift"},
                                                   {"--working"},
                                                   {"--modes", "--periods"}}) {
            std::vector<std::string> args{option};
            args.insert(args.end(), more.begin(), more.end());
            args.push_back("-");
            const Outcome run = RunIn(args, std::string(kPortal) + kSeismic);
            EXPECT_EQ(run.status, kExitBadInput) << option << ' ' << more.front();
            EXPECT_EQ(run.out, "");
        }
}

}  // namespace
}  // namespace kivrel
