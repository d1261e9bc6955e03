#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/core/log.h"

int main(int argc, char** argv) {
    using namespace Quorvane;
    testing::InitGoogleTest(&argc, argv);

    // Days must begin at the same moments on every machine. POSIX writes UTC+8 with a minus.
    setenv("TZ", "CST-8", 1);

    Log::SetPrintedLevel(LogLevel::Error);

    // The game shrugs off an error that reaches a boundary. A test must not.
    const LogListener failOnFault([](LogLevel level, std::string_view text) {
        if (level == LogLevel::Fault)
            ADD_FAILURE() << "error caught at a boundary: " << text;
        return level == LogLevel::Fault;
    });
    return RUN_ALL_TESTS();
}
