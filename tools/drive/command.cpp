/*
 * Keeps the table of script commands and runs lines against it. RegisterCommand files each command
 * under the first word of its usage, and RunCommand splits a line, looks up that word and passes
 * on the rest as Words. Mistakes in a script surface as DriveError.
 */
#include "drive/command.h"

#include <iomanip>
#include <map>
#include <sstream>

#include "platform/core/text.h"

namespace Quorvane {
namespace {

struct Command {
    std::string_view usage;
    void (*run)(Driver&, const Words&);
};

std::map<std::string_view, Command>& Commands() {
    // Built on first use, because commands register from static initialisers in other source
    // files, whose order is not fixed. The keys are views into the usage texts, which must outlive
    // the table.
    static std::map<std::string_view, Command> commands;
    return commands;
}

std::vector<std::string> SplitLine(std::string_view line) {
    std::istringstream stream{std::string(line)};
    std::vector<std::string> words;
    for (std::string word; stream >> std::quoted(word);)
        words.push_back(word);
    return words;
}

} // namespace

const std::string& Words::operator[](size_t index) const {
    if (index >= words_.size())
        throw DriveError("a word is missing; see --help");
    return words_[index];
}

float Words::Number(size_t index) const {
    return ParseFloat((*this)[index]);
}

std::string Words::Rest(size_t index) const {
    std::ostringstream line;
    for (size_t i = index; i < words_.size(); ++i)
        line << std::quoted(words_[i]) << ' ';
    return line.str();
}

bool RegisterCommand(std::string_view usage, void (*run)(Driver&, const Words&)) {
    if (!Commands().emplace(usage.substr(0, usage.find(' ')), Command{usage, run}).second)
        throw std::logic_error(fmt::format("two commands are called as \"{}\" is", usage));
    return true;
}

void RunCommand(Driver& driver, std::string_view line) {
    const std::vector<std::string> words = SplitLine(line);
    if (words.empty() || words.front().starts_with('#'))
        return;
    const auto command = Commands().find(words.front());
    if (command == Commands().end())
        throw DriveError("there is no such command; see --help");
    command->second.run(driver, Words({words.begin() + 1, words.end()}));
}

std::string CommandUsages() {
    std::string text;
    for (const auto& [name, command] : Commands())
        text += fmt::format("  {}\n", command.usage);
    return text;
}

} // namespace Quorvane
