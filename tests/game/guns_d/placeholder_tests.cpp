/*
 * A test that passes whenever the program builds, links and runs.
 */
#include <gtest/gtest.h>
TEST(GunsDBuild, Links) { SUCCEED(); }
