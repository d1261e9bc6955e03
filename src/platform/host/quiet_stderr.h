#pragma once

namespace Quorvane {

/// While it lives, what is written to the standard error goes nowhere. It is for probing a device through libraries
/// that report each driver they try, when the caller names a failure once in its own words.
class QuietStderr {
public:
    QuietStderr();
    ~QuietStderr();
    QuietStderr(const QuietStderr&) = delete;
    QuietStderr& operator=(const QuietStderr&) = delete;

private:
    int saved_ = -1;
};

} // namespace Quorvane
