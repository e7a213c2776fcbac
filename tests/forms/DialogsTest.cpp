// Tests of the windows, run on the offscreen platform.
#include <gtest/gtest.h>
