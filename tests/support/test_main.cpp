/*
 * Runs the tests, and lets program runs see failed expectations.
 */
#include <gtest/gtest.h>

#include "support/program_run.hpp"

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    parapet::ExpectationFailed = testing::Test::HasFailure;
    return RUN_ALL_TESTS();
}
