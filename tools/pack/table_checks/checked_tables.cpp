/*
 * Loads each known table into typed rows and gathers what is wrong with them as a list of problems
 * instead of stopping at the first. Rules are written as functions that throw, and Try turns each
 * exception into a problem with its place. Rows and their places are stored side by side under the
 * row's type, so that later checks can look up other tables and still report where a row came
 * from.
 */
#include "pack/table_checks/checked_tables.h"

#include <fmt/format.h>

#include <set>

#include "platform/core/json.h"
#include "platform/core/text.h"

namespace Quorvane {
namespace {

constexpr std::string_view kDigits = "0123456789";

/// Each unbroken run of digits in the text.
std::vector<std::string_view> DigitRuns(std::string_view text) {
    // The runs are views into `text`. Signs and points are not digits, so "-1.5" gives "1" and
    // "5".
    std::vector<std::string_view> runs;
    for (size_t at = text.find_first_of(kDigits); at != std::string_view::npos;) {
        const size_t end = std::min(text.find_first_not_of(kDigits, at), text.size());
        runs.push_back(text.substr(at, end - at));
        at = text.find_first_of(kDigits, end);
    }
    return runs;
}

} // namespace

template <class Row>
void CheckedTables::Read(const TableSet& sources, const std::string& name) {
    // The entry is made before the table is looked for, so a missing table still has empty rows
    // and later lookups do not fail on its type.
    Table& table = tables_[typeid(Row)];
    table.name = name;
    auto& rows = table.rows.emplace<std::vector<Row>>();
    if (!sources.contains(name)) {
        problems_.push_back({table.File(), name + " is missing"});
        return;
    }

    std::set<int> ids;
    for (const TableRow& source : sources.at(name)) {
        Try(source.place, name, [&] {
            Row row;
            std::vector<std::string> misfits;
            FromJson(source.json, row, &misfits);
            // Comes before the row is stored, so a repeated id leaves only its first row.
            Require(ids.insert(row.id).second, fmt::format("the id {} is taken", row.id));
            rows.push_back(row);
            // Must stay in step with `rows`, since CheckEach uses one index for both.
            table.places.push_back(source.place);
            // Comes last, so a row with misfitting cells is reported but kept, and references to
            // it still resolve.
            Require(misfits.empty(), Join(misfits, "; "));
        });
    }
}

CheckedTables::CheckedTables(const TableSet& sources) {
#define READ_TABLE(Row) Read<Row>(sources, TableName(#Row));
    FOR_EACH_TABLE(READ_TABLE)
#undef READ_TABLE

    for (const auto& source : sources) {
        // Looks the other way, for sources that match none of the tables just read.
        if (std::ranges::none_of(tables_, [&](const auto& table) { return table.second.name == source.first; }))
            problems_.push_back({Table{source.first}.File(), source.first + " is not a table that the game loads"});
    }
}

SourcePlace CheckedTables::Table::File() const {
    // Without rows there is no place to take the file from, so the path is built from the name.
    return {places.empty() ? "tables/" + name + ".json" : places.front().file};
}

const std::string& CheckedTables::Config(std::string_view key) const {
    // Takes the first match; a key that is set twice is for the configuration checks to report.
    const auto found = std::ranges::find(Rows<PConfig>(), key, &PConfig::key);
    Require(found != Rows<PConfig>().end(), fmt::format("cfg_pconfig has no key {}", key));
    return found->value;
}

void CheckedTables::Try(const SourcePlace& place, const std::string& subject, const std::function<void()>& check) {
    try {
        check();
    } catch (const std::exception& error) {
        // Only the first broken rule of a check is recorded, because the throw has ended it.
        problems_.push_back({place, fmt::format("{}: {}", subject, error.what())});
    }
}

void CheckedTables::ThrowNoRow(std::type_index rowType, int id) const {
    throw std::runtime_error(fmt::format("{} has no row {}", tables_.at(rowType).name, id));
}

void Require(bool holds, const std::string& rule) {
    if (!holds)
        throw std::runtime_error(rule);
}

void RequireBetween(int value, int lowest, int highest, std::string_view what) {
    Require(lowest <= value && value <= highest,
            fmt::format("{} must be from {} to {}, not {}", what, lowest, highest, value));
}

void RequireOneOf(int value, std::initializer_list<int> allowed, std::string_view what) {
    Require(std::ranges::count(allowed, value) > 0,
            fmt::format("{} must be one of {}, not {}", what, fmt::join(allowed, ", "), value));
}

void RequireTextStates(std::string_view text, std::string_view column, std::string_view cell) {
    std::vector<std::string_view> held = DigitRuns(cell);
    // True unless the cell is one bare number. In "1=20,2=35" the keys 1 and 2 are then dropped,
    // and 20 and 35 stay.
    if (held.size() != 1 || held.front().size() != cell.size()) {
        std::erase_if(held, [cell](std::string_view run) {
            // The run is a view into `cell`, so the pointers' difference is its position. A run at
            // 0 has nothing before it to look at.
            const size_t at = run.data() - cell.data();
            return at == 0 || (cell[at - 1] != '=' && cell[at - 1] != ':');
        });
    }
    auto next = held.begin();
    for (const std::string_view stated : DigitRuns(text)) {
        // Searches onward from the last match: with 20 and 35 held, a text saying 20 and then 35
        // passes, and the reverse fails at 20. Digits are compared as text, so "05" is not "5".
        next = std::find(next, held.end(), stated);
        Require(next != held.end(),
                fmt::format("{} says {}, which its row does not hold in that order", column, stated));
        // Uses up the match, so a number stated twice must be held twice.
        ++next;
    }
}

std::vector<int> StrictInts(std::string_view cell, char separator) {
    std::vector<int> numbers;
    for (const std::string& piece : Split(cell, separator))
        numbers.push_back(ParseInt(piece));
    return numbers;
}

std::vector<std::vector<int>> StrictEntries(std::string_view cell, char betweenEntries, char within, size_t width) {
    std::vector<std::vector<int>> entries;
    for (const std::string& piece : Split(cell, betweenEntries)) {
        entries.push_back(StrictInts(piece, within));
        // Checked for each piece in turn, so the message can quote the entry at fault.
        Require(entries.back().size() == width, fmt::format("\"{}\" must have {} fields", piece, width));
    }
    return entries;
}

} // namespace Quorvane
