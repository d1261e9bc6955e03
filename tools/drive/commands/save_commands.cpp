#include <map>
#include <memory>
#include <string>
#include <vector>

#include "drive/command.h"
#include "foundation/save/user_manager.h"
#include "platform/core/json.h"
#include "platform/core/text.h"

namespace Quorvane {
namespace {

Field SaveField(Driver& driver, std::string_view path) {
    driver.GetGame();
    const std::optional<Field> field = FindField(FieldOf(Player()), path);
    if (!field)
        throw DriveError(fmt::format("the save has no field \"{}\"", path));
    return *field;
}

/// A plain value as it is, a record or list as JSON, and the length of a list for a path that ends in ".count".
std::string SaveText(Driver& driver, std::string_view path) {
    constexpr std::string_view kCount = ".count";
    if (path.ends_with(kCount)) {
        const Field owner = SaveField(driver, path.substr(0, path.size() - kCount.size()));
        if (owner.type->kind == FieldKind::List)
            return std::to_string(owner.type->size(owner.address));
    }
    const Field field = SaveField(driver, path);
    return field.type->kind == FieldKind::String ? FieldText(field) : WriteJson(field);
}

/// Each path that a path with `*` in place of a list's index names, one for each element; the path itself otherwise.
std::vector<std::string> EachPath(Driver& driver, std::string_view path) {
    const size_t star = path.find(".*");
    if (star == std::string_view::npos)
        return {std::string(path)};
    const std::string_view list = path.substr(0, star);
    const Field field = SaveField(driver, list);
    if (field.type->kind != FieldKind::List)
        throw DriveError(fmt::format("\"{}\" is not a list", list));
    std::vector<std::string> paths;
    if (field.type->size(field.address) == 0) {
        // Nothing to check, but the rest of the path must still name a field: it is tried on an element made for
        // the purpose, and the list is left empty again.
        field.type->resize(field.address, 1);
        const Field element = field.type->element(field.address, 0);
        std::shared_ptr<void> standIn;
        if (element.type->kind == FieldKind::SharedRecord)
            element.type->newRecord(standIn, element.address);
        try {
            for (const std::string& each : EachPath(driver, fmt::format("{}.0{}", list, path.substr(star + 2))))
                SaveText(driver, each);
        } catch (...) {
            field.type->resize(field.address, 0);
            throw;
        }
        field.type->resize(field.address, 0);
        return paths;
    }
    for (size_t index = 0; index < field.type->size(field.address); ++index) {
        for (std::string& each : EachPath(driver, fmt::format("{}.{}{}", list, index, path.substr(star + 2))))
            paths.push_back(std::move(each));
    }
    return paths;
}

bool Holds(const std::string& actual, const Words& words) {
    if (words.Count() == 2)
        return actual == words[1];
    const std::string& relation = words[1];
    if (relation == "!=")
        return actual != words[2];
    const double left = ParseDouble(actual);
    const double right = ParseDouble(words[2]);
    const std::map<std::string, bool> results = {
        {"<", left < right}, {"<=", left <= right}, {">", left > right}, {">=", left >= right}};
    if (!results.contains(relation))
        throw DriveError("there is no such comparison");
    return results.at(relation);
}

} // namespace

DRIVE_COMMAND(Print, "print FIELD") {
    driver.Print(SaveText(driver, words[0]));
}

// A `*` in the field's path stands for every element of a list: each must hold.
DRIVE_COMMAND(Expect, "expect FIELD [<|<=|>|>=|!=] VALUE") {
    for (const std::string& path : EachPath(driver, words[0])) {
        const std::string actual = SaveText(driver, path);
        if (!Holds(actual, words))
            throw DriveError(path == words[0] ? "it is " + actual : fmt::format("{} is {}", path, actual));
    }
}

// Changes the save behind the game's back. A record or list takes JSON, with ' for its quotes.
DRIVE_COMMAND(Put, "put FIELD VALUE") {
    const Field field = SaveField(driver, words[0]);
    if (field.type->kind != FieldKind::String && (words[1].starts_with('{') || words[1].starts_with('[')))
        ReadJson(ReplaceAll(words[1], "'", "\""), field);
    else
        ParseField(field, words[1]);
    MarkSaveChanged();
}

} // namespace Quorvane
