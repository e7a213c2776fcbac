/*
 * Pins down the text an error is reported with and the faults that checked double arithmetic
 * raises. ErrorReportText is compared string for string, while the arithmetic goes through
 * ExpectFloatError, which needs a throw with the exact message. Underflow is the exception: its
 * result is passed on without an error.
 */
#include "runtime/Errors.h"

#include <gtest/gtest.h>

#include <limits>

#include "runtime/FloatMath.h"

namespace kivrel {
namespace {

TEST(ErrorReportText, AppendsAFullStopAfterACharacterAboveIt) {
    EXPECT_EQ(ErrorReportText("Floating point overflow"), "Floating point overflow.");
    EXPECT_EQ(ErrorReportText("'' is not a valid floating point value"),
              "'' is not a valid floating point value.");
    EXPECT_EQ(ErrorReportText("Cannot create file \"/x/y\". No such file or directory"),
              "Cannot create file \"/x/y\". No such file or directory.");
    EXPECT_EQ(ErrorReportText("Ends in '4'"), "Ends in '4'");  // ' sorts below the full stop
    EXPECT_EQ(ErrorReportText(""), "");
    EXPECT_EQ(ErrorReportText("Done."), "Done.");
    EXPECT_EQ(ErrorReportText("Really!"), "Really!");  // ! sorts below the full stop
    // The ASCII neighbours of the full stop: '-' is 0x2D, one below, and stays bare, while '/' is
    // 0x2F, one above, and gets the stop.
    EXPECT_EQ(ErrorReportText("a-"), "a-");
    EXPECT_EQ(ErrorReportText("a/"), "a/.");
}

void ExpectFloatError(double (*op)(double, double), double a, double b, const char* message) {
    try {
        const double r = op(a, b);
        // Reached only when op returned instead of throwing, which is itself a failure.
        ADD_FAILURE() << a << ", " << b << " gave " << r;
    } catch (const FloatError& e) {
        EXPECT_STREQ(e.what(), message) << a << ", " << b;
    }
}

TEST(CheckedArithmetic, RaisesTheThreeFaults) {
    const double big = std::numeric_limits<double>::max();
    ExpectFloatError(fp::Div, 1.0, 0.0, "Floating point division by zero");
    ExpectFloatError(fp::Div, -1.0, -0.0, "Floating point division by zero");
    // Zero over zero is an invalid operation, not a division by zero, whatever the signs.
    ExpectFloatError(fp::Div, 0.0, 0.0, "Invalid floating point operation");
    ExpectFloatError(fp::Div, -0.0, 0.0, "Invalid floating point operation");
    ExpectFloatError(fp::Div, big, 0.5, "Floating point overflow");
    ExpectFloatError(fp::Mul, big, 2.0, "Floating point overflow");
    ExpectFloatError(fp::Add, big, big, "Floating point overflow");
    ExpectFloatError(fp::Sub, -big, big, "Floating point overflow");
}

TEST(CheckedArithmetic, UnderflowPassesSilently) {
    // The true product 1e-600 lies below the smallest subnormal, about 4.9e-324, and becomes 0;
    // the 1e-310 of the next line is still a subnormal.
    EXPECT_EQ(fp::Mul(1e-300, 1e-300), 0.0);
    EXPECT_GT(fp::Div(1e-300, 1e10), 0.0);
    EXPECT_EQ(fp::Div(6.0, 4.0), 1.5);
}

}  // namespace
}  // namespace kivrel
