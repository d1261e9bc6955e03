#pragma once

#include <algorithm>
#include <any>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <typeindex>
#include <utility>
#include <vector>

#include "foundation/tables/table_list.h"
#include "pack/pack.h"

namespace Quorvane {

/// A broken rule, and the row that breaks it.
struct TableProblem {
    SourcePlace place;
    std::string reason;
};

/// The rows of one configuration bundle while they are being checked. A check throws to say what is wrong, which
/// ends the checking of that row only.
class CheckedTables {
public:
    /// Finds missing and unknown tables, unknown columns, cells of the wrong type and repeated ids.
    explicit CheckedTables(const TableSet& sources);

    template <class Row>
    const std::vector<Row>& Rows() const {
        return std::any_cast<const std::vector<Row>&>(tables_.at(typeid(Row)).rows);
    }

    template <class Row>
    const Row* Find(int id) const {
        const auto found = std::ranges::find(Rows<Row>(), id, &Row::id);
        return found != Rows<Row>().end() ? &*found : nullptr;
    }

    /// Follows a reference, and throws when it leads nowhere.
    template <class Row>
    const Row& Get(int id) const {
        if (const Row* row = Find<Row>(id))
            return *row;
        ThrowNoRow(typeid(Row), id);
    }

    /// The value of a PConfig key; throws when it has no row.
    const std::string& Config(std::string_view key) const;

    template <class Row>
    void CheckEach(void (*check)(const CheckedTables&, const Row&)) {
        const std::vector<Row>& rows = Rows<Row>();
        for (size_t i = 0; i < rows.size(); ++i)
            Try(tables_.at(typeid(Row)).places[i], "row " + std::to_string(rows[i].id), [&] { check(*this, rows[i]); });
    }

    /// Checks a rule that concerns the table of `Row` as a whole.
    template <class Row>
    void CheckWhole(void (*check)(const CheckedTables&)) {
        const Table& table = tables_.at(typeid(Row));
        Try(table.File(), table.name, [&] { check(*this); });
    }

    /// Checks that the table has rows and that their ids count up from `first`.
    template <class Row>
    void CheckNumbering(int first = 1) {
        const Table& table = tables_.at(typeid(Row));
        const std::vector<Row>& rows = Rows<Row>();
        if (rows.empty())
            problems_.push_back({table.File(), table.name + " needs a row"});
        for (size_t i = 0; i < rows.size(); ++i) {
            const int expected = first + static_cast<int>(i);
            if (rows[i].id != expected) {
                problems_.push_back({table.places[i], "ids must count up: expected " + std::to_string(expected)});
                return;
            }
        }
    }

    const std::vector<TableProblem>& Problems() const { return problems_; }

private:
    struct Table {
        std::string name;
        std::any rows;
        std::vector<SourcePlace> places;

        SourcePlace File() const;
    };

    template <class Row>
    void Read(const TableSet& sources, const std::string& name);
    void Try(const SourcePlace& place, const std::string& subject, const std::function<void()>& check);
    [[noreturn]] void ThrowNoRow(std::type_index rowType, int id) const;

    std::map<std::type_index, Table> tables_;
    std::vector<TableProblem> problems_;
};

/// Throws `rule` unless it holds.
void Require(bool holds, const std::string& rule);
void RequireBetween(int value, int lowest, int highest, std::string_view what);
void RequireOneOf(int value, std::initializer_list<int> allowed, std::string_view what);

/// Throws unless the numbers that a text column states are, in their order, among the values that `cell` holds: the
/// cell itself when it is one number, else each number after a '=' or ':'. So a retuned cell cannot leave its text
/// telling the old number.
void RequireTextStates(std::string_view text, std::string_view column, std::string_view cell);

// Readers of packed cells. They are stricter than the game's, which pass over what they cannot use.

/// "1,2,3", with at least one entry and no empty one.
std::vector<int> StrictInts(std::string_view cell, char separator = ',');

/// Entries of exactly `width` numbers each, such as "1:2-3:4".
std::vector<std::vector<int>> StrictEntries(std::string_view cell, char betweenEntries, char within, size_t width);

} // namespace Quorvane
