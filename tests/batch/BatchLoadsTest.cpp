// kivrel-batch --loads: the generator's table as CSV.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "BatchSupport.h"
#include "batch/BatchRun.h"

namespace kivrel {
namespace {

using batch_testing::Outcome;

// With the decimal comma of the regional settings.
Outcome RunLoads(const std::vector<std::string>& args, const std::string& input) {
    return batch_testing::RunIn(args, input, ',');
}

// Levels at 8 and 4 m whose w h are 512 each: half the base shear each.
constexpr const char* kSeismic =
    "columns 2\nstoreys 2\nbays 6\nheights 4 4\n"
    "load-generator seismic\nseismic-weights 64 128\nseismic-base-shear 100\nseismic-exponent 1\n";

TEST(BatchLoads, WritesTheTableAsCsv) {
    const Outcome run = RunLoads({"--loads", "-"}, kSeismic);
    EXPECT_EQ(run.status, kExitDone);
    EXPECT_EQ(run.err, "");
    // Shear and moment at the foot of each storey: 50 * 4, then 50 * 8 + 50 * 4.
    EXPECT_EQ(run.out,
              "level,height_m,weight_kg,w_h_k,share,force_kg,storey_shear_kg,overturning_kgm\r\n"
              "1,8,64,512,0.5,50,50,200\r\n"
              "2,4,128,512,0.5,50,100,600\r\n");
    // The wind table: bands of 2 + 1 and 4 m at 0.5 on frames 3 m apart.
    const Outcome wind = RunLoads({"--loads", "-"},
                                  "columns 2\nstoreys 2\nbays 6\nheights 4 4\n"
                                  "load-generator wind\nwind-pressure 0.5\ntributary-width 3\n"
                                  "parapet-height 1\n");
    EXPECT_EQ(wind.out,
              "level,band_bottom_m,band_top_m,mean_pressure_kg/m2,force_kg,storey_shear_kg,"
              "overturning_kgm\r\n"
              "1,6,9,0.5,4.5,4.5,18\r\n"
              "2,2,6,0.5,6,10.5,60\r\n");
}

TEST(BatchLoads, InTheUnitsAskedFor) {
    const Outcome run = RunLoads({"--loads", "--units", "N", "cm", "-"}, kSeismic);
    EXPECT_EQ(run.status, kExitDone) << run.err;
    const std::string header =
        "level,height_cm,weight_N,w_h_k,share,force_N,storey_shear_N,overturning_Ncm\r\n";
    ASSERT_EQ(run.out.substr(0, header.size()), header);
    // The roof: 800 cm, 64 kgf, half of 100 kgf.
    std::istringstream row(run.out.substr(header.size()));
    std::vector<double> values;
    for (std::string field; std::getline(row, field, ',') && values.size() < 6;)
        values.push_back(std::stod(field));
    ASSERT_EQ(values.size(), 6u);
    EXPECT_DOUBLE_EQ(values[1], 800);
    EXPECT_DOUBLE_EQ(values[2], 64 * 9.80665);
    EXPECT_DOUBLE_EQ(values[5], 50 * 9.80665);
}

TEST(BatchLoads, FrameWithoutGeneratorOrBadOne) {
    const Outcome none = RunLoads({"--loads", "-"}, "columns 2\nstoreys 1\nbays 6\nheights 4\n");
    EXPECT_EQ(none.status, kExitBadInput);
    EXPECT_EQ(none.out, "");
    EXPECT_EQ(none.err,
              "kivrel-batch: <stdin>: no load generator (load-generator seismic or wind)\n");
    const Outcome bad = RunLoads({"--loads", "-"}, std::string(kSeismic) + "frame-share 2\n");
    EXPECT_EQ(bad.status, kExitBadInput);
    EXPECT_EQ(
        bad.err,
        "kivrel-batch: <stdin>:9: the frame's share s must be above 0 and at most 1, not 2\n");
    const Outcome alone = RunLoads({"--loads", "--members", "-"}, kSeismic);
    EXPECT_EQ(alone.status, kExitBadInput);
    EXPECT_NE(alone.err.find("--loads writes the load table alone"), std::string::npos);
}

}  // namespace
}  // namespace kivrel
