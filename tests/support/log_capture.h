#pragma once

#include <string>
#include <vector>

#include "platform/core/log.h"

namespace Quorvane {

/// Takes the log's lines from a level up, so that a test can expect them; a fault that it takes fails no test.
class LogCapture {
public:
    explicit LogCapture(LogLevel from = LogLevel::Warning)
        : listener_([this, from](LogLevel level, std::string_view text) {
              if (level >= from)
                  lines.emplace_back(text);
              return level >= from;
          }) {}

    std::vector<std::string> lines;

private:
    LogListener listener_;
};

} // namespace Quorvane
