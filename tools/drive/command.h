#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "drive/driver.h"

/// Defines a script command, which registers itself. The usage begins with its name; what is optional is in brackets:
///
///     DRIVE_COMMAND(Wait, "wait SECONDS") { driver.Wait(words.Number(0)); }
#define DRIVE_COMMAND(Name, usage)                                                                    \
    static void Name##Command(Driver& driver, const Words& words);                                    \
    [[maybe_unused]] static const bool k##Name##IsRegistered = RegisterCommand(usage, Name##Command); \
    static void Name##Command([[maybe_unused]] Driver& driver, [[maybe_unused]] const Words& words)

namespace Quorvane {

/// What follows a command's name. Blanks separate words, except between double quotes.
class Words {
public:
    explicit Words(std::vector<std::string> words) : words_(std::move(words)) {}

    size_t Count() const { return words_.size(); }
    const std::string& operator[](size_t index) const;
    float Number(size_t index) const;
    float NumberOr(size_t index, float fallback) const { return index < Count() ? Number(index) : fallback; }
    Vec2 Point(size_t index) const { return {Number(index), Number(index + 1)}; }

    /// The words from `index` on, as a line that can be run.
    std::string Rest(size_t index) const;

private:
    std::vector<std::string> words_;
};

bool RegisterCommand(std::string_view usage, void (*run)(Driver&, const Words&));

/// A blank line, or one that starts with "#", does nothing.
void RunCommand(Driver& driver, std::string_view line);

/// One line for each command.
std::string CommandUsages();

} // namespace Quorvane
