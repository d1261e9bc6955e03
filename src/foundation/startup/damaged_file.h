#pragma once

#include <stdexcept>
#include <string>

namespace Quorvane {

/// A file that the game cannot do without is missing or cannot be read. Start-up stops and names it to the player;
/// the message tells the log why.
class DamagedFile : public std::runtime_error {
public:
    DamagedFile(std::string name, const std::string& why) : std::runtime_error(why), file(std::move(name)) {}

    std::string file;
};

} // namespace Quorvane
