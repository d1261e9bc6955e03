/*
 * Fills a record with extreme values and checks that a player survives being written as JSON and
 * read again. SetToLimits walks the fields by their type descriptions and lets the caller's pick
 * choose each value. ExpectTakenWholeOnceWritten takes any player, filled that way or not, and
 * throws a Finding when the reading loses something.
 */
#include "fuzz/targets/save_limits.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstdint>
#include <limits>

#include "foundation/save/user_manager.h"
#include "fuzz/targets/fuzz_targets.h"
#include "platform/core/json.h"
#include "platform/core/text.h"

namespace Quorvane::Fuzz {
namespace {

template <class T>
using Limits = std::numeric_limits<T>;

constexpr bool kFlags[] = {true, false};
constexpr int kInts[] = {Limits<int>::max(), Limits<int>::min(), 0};
constexpr std::int64_t kLongs[] = {Limits<std::int64_t>::max(), Limits<std::int64_t>::min(), 0};
// For floating-point types min() is the smallest positive normal number, so the most negative one
// is lowest(). 0.1 has no exact binary form and comes back changed if too few digits are written.
constexpr float kFloats[] = {Limits<float>::max(), Limits<float>::lowest(), Limits<float>::denorm_min(),
                             -Limits<float>::min(), 0.1f};
constexpr double kDoubles[] = {Limits<double>::max(), Limits<double>::lowest(), Limits<double>::denorm_min(),
                               -Limits<double>::min(), 0.1};

/// Fields that name a row: at another value, their record is not the game's.
constexpr std::string_view kRowIds[] = {"Id", "ID", "ProtoId", "key"};

/// A text of exactly `bytes` bytes as JSON writes it, with characters of every length and escapes among them.
std::string TextWrittenAs(size_t bytes) {
    constexpr std::string_view kPieces[] = {"玉", "\"", "a", "\n", "😀", "\\", "é"};
    std::string text;
    size_t written = 0;
    for (size_t i = 0;; ++i) {
        const std::string_view piece = kPieces[i % std::size(kPieces)];
        // The two quotes around the piece are not counted, but its escapes are: a line break takes
        // two bytes.
        const size_t length = JsonQuoted(piece).size() - 2;
        // Stops before a piece that would not fit, so no character is cut in half, and fills up
        // with one-byte letters. For 10 bytes, with 玉 and 😀 written as their 3 and 4 bytes, the
        // first four pieces take 8, 😀 would make 12, and two letters "a" follow.
        if (written + length > bytes)
            break;
        text += piece;
        written += length;
    }
    return text.append(bytes - written, 'a');
}

// Walks a field and everything below it. There is no limit of depth, and missing records and list
// elements are created on the way, so a record type must not contain itself.
class LimitSetter {
public:
    LimitSetter(size_t longestText, const PickLimit& pick) : longestText_(longestText), pick_(pick) {}

    void Set(Field field) {
        switch (field.type->kind) {
        case FieldKind::Bool:
            return Take(field, kFlags);
        case FieldKind::Int:
            return Take(field, kInts);
        case FieldKind::Long:
            return Take(field, kLongs);
        case FieldKind::Float:
            return Take(field, kFloats);
        case FieldKind::Double:
            return Take(field, kDoubles);
        case FieldKind::String: {
            const std::string texts[] = {TextWrittenAs(longestText_), ""};
            return Take(field, texts);
        }
        case FieldKind::Record:
            return SetRecord(field);
        case FieldKind::SharedRecord: {
            std::shared_ptr<void> owner;
            const Field record = field.type->sharedRecord(field.address);
            // A missing record is created, so that its fields get limits too.
            return SetRecord(record.address ? record : field.type->newRecord(owner, field.address));
        }
        case FieldKind::List:
            // An empty list gets one element, or its element type would go untried; a longer list
            // keeps its length.
            if (field.type->size(field.address) == 0)
                field.type->resize(field.address, 1);
            for (size_t i = 0; i < field.type->size(field.address); ++i)
                Set(field.type->element(field.address, i));
            return;
        default:
            return;
        }
    }

private:
    template <class T, size_t N>
    void Take(Field field, const T (&limits)[N]) {
        // The pick is given the number of choices and must return an index below it.
        field.As<T>() = limits[pick_(N)];
    }

    void SetRecord(Field record) {
        for (const NamedField& field : FieldList(record)) {
            // Row ids are skipped by name, at every depth.
            if (std::ranges::find(kRowIds, field.name) == std::end(kRowIds))
                Set(field);
        }
    }

    size_t longestText_;
    // Held by reference: the caller's pick has to outlive the setter.
    const PickLimit& pick_;
};

} // namespace

void SetToLimits(Field record, size_t longestText, const PickLimit& pick) {
    LimitSetter(longestText, pick).Set(record);
}

void ExpectTakenWholeOnceWritten(const UPlayer& player) {
    const std::string written = ToJson(player);
    std::unique_ptr<UPlayer> again;
    SaveChanges changes;
    try {
        again = UserManager::ReadSave(written, &changes);
    } catch (const std::runtime_error& error) {
        throw Finding(fmt::format("a save that the game holds, once written, is refused: {}", error.what()));
    }
    // Reading can succeed and still drop values, which only the changes tell.
    if (!changes.Whole())
        throw Finding(
            fmt::format("a save that the game holds, once written, is not taken whole: lost {}; passed over {}",
                        Join(changes.lost, "; "), Join(changes.passedOver, "; ")));
    // Comparing the two texts covers every written field at once, and also catches a value that
    // was altered without being reported.
    if (ToJson(*again) != written)
        throw Finding("a save that the game holds, once written, reads back otherwise");
}

} // namespace Quorvane::Fuzz
