#include <gtest/gtest.h>

#include "engine/log.hpp"

int main(int argc, char** argv) {
    // Tests read log lines through engine::take_log_lines(); standard error stays quiet.
    engine::set_log_output(false);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
