/*
 * Turns fields into JSON text and back, led by the type description that each `Field` carries.
 * `WriteJson` lets a `Writer` walk the field and append to one string. `ReadJson` works in stages:
 * `BroughtWithinReach` mends the raw text, the parser builds a whole tree, and a `Reader` walks
 * tree and field together, storing values in place. A misfit inside the tree is reported under its
 * path and passed over, while text that does not parse or has the wrong shape at its top throws
 * before the field is touched.
 */
#include "platform/core/json.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <set>
#include <utility>

#include "platform/core/json_reach.h"

namespace Quorvane {
namespace {

using Json = nlohmann::json;

constexpr double kLargestFloat = std::numeric_limits<float>::max();
/// The least double beyond every float: those nearer 0 round to a float. So the largest float as it is written, in
/// its shortest form 3.4028235e+38, fits, though as a double it is above the largest float.
constexpr double kBeyondFloats = kLargestFloat + 0x1p104 / 2; // half the step between floats at the largest

// The comparison is strict because a double exactly half a step above the largest float would
// round to infinity.
bool FitsAFloat(const Json& json) {
    return json.is_number() && std::abs(json.get<double>()) < kBeyondFloats;
}

/// The members of a vector or colour, which JSON holds as an object of floats. Empty for other kinds.
std::string_view AxisNames(FieldKind kind) {
    // The order of the letters is the order of the floats in memory: `WriteAxes` and `ReadAxes`
    // use a letter's place here as its index from the field's address.
    switch (kind) {
    case FieldKind::Vec2:
        return "xy";
    case FieldKind::Vec3:
        return "xyz";
    case FieldKind::Vec4:
        return "xyzw";
    case FieldKind::Color:
        return "rgba";
    default:
        return {};
    }
}

// One `Writer` makes one text. Its methods only append to `text`, and call each other through
// `Write` for what lies deeper.
class Writer {
public:
    void Write(Field field) {
        switch (field.type->kind) {
        case FieldKind::String:
            text += JsonQuoted(field.As<std::string>());
            break;
        case FieldKind::Float:
            WriteReal(field.As<float>());
            break;
        case FieldKind::Double:
            WriteReal(field.As<double>());
            break;
        case FieldKind::Bool:
        case FieldKind::Int:
        case FieldKind::Long:
        case FieldKind::Enum:
            text += FieldText(field);
            break;
        case FieldKind::Record:
            WriteRecord(field);
            break;
        case FieldKind::SharedRecord:
            WriteSharedRecord(field);
            break;
        case FieldKind::List:
            WriteList(field);
            break;
        // Meant for the vectors and the colour. Another kind that lands here has no axis names and
        // comes out as `{}`.
        default:
            WriteAxes(field);
        }
    }

    std::string text;

private:
    template <class Real>
    void WriteReal(Real value) {
        // JSON has no way to write infinity or NaN, so 0 goes in their place. Formatting in the
        // field's own type keeps the digits short: a float 0.1 gives 0.1, where the same value
        // widened to a double would show its rounding error.
        fmt::format_to(std::back_inserter(text), "{}", std::isfinite(value) ? value : 0);
    }

    // An opening brace at the end means that this is the first member, so no comma is due. A
    // string value that ends in a brace cannot mislead it, as its closing quote comes last. Names
    // are appended without escaping, so they must not need any.
    void WriteKey(std::string_view name) { text.append(text.ends_with('{') ? "\"" : ",\"").append(name).append("\":"); }

    void WriteRecord(Field record) {
        text += '{';
        for (const NamedField& field : FieldList(record)) {
            WriteKey(field.name);
            Write(field);
        }
        text += '}';
    }

    void WriteSharedRecord(Field pointer) {
        const Field record = pointer.type->sharedRecord(pointer.address);
        std::shared_ptr<void> standIn;
        WriteRecord(record.address ? record : pointer.type->newRecord(standIn, nullptr));
    }

    void WriteList(Field list) {
        text += '[';
        for (size_t i = 0; i < list.type->size(list.address); ++i) {
            if (i > 0)
                text += ',';
            Write(list.type->element(list.address, i));
        }
        text += ']';
    }

    void WriteAxes(Field field) {
        const std::string_view axes = AxisNames(field.type->kind);
        text += '{';
        for (size_t i = 0; i < axes.size(); ++i) {
            WriteKey(axes.substr(i, 1));
            WriteReal(static_cast<const float*>(field.address)[i]);
        }
        text += '}';
    }
};

class Reader {
public:
    // Without a list of its own, an unknown member is described among the problems.
    Reader(std::vector<std::string>* problems, std::vector<std::string>* unknown)
        : problems_(problems), unknown_(unknown ? unknown : problems) {}

    /// False when the value is of the wrong type. A number that does not fit its field is brought into it, and one
    /// written as text, as a hand that edits a file may, is read as that number.
    bool Read(const Json& json, Field field) {
        // Done before the switch, so the numeric cases see real numbers only. For an int field
        // "12" is reported and read again as 12; that second call cannot come back here, since its
        // value is no longer a string.
        if (const std::optional<Json> number = NumberWrittenAsText(json, field.type->kind)) {
            Report(fmt::format("is a number written as text: {} taken as {}", json.dump(), number->dump()));
            return Read(*number, field);
        }
        switch (field.type->kind) {
        case FieldKind::Bool:
            return Take<bool>(json.is_boolean(), json, field);
        case FieldKind::Int:
        case FieldKind::Enum:
            return ReadWhole<int>(json, field);
        case FieldKind::Long:
            return ReadWhole<std::int64_t>(json, field);
        case FieldKind::Float:
            return ReadFloat(json, field);
        case FieldKind::Double:
            // No range check is needed: numbers too large for a double were replaced before
            // parsing.
            return Take<double>(json.is_number(), json, field);
        case FieldKind::String:
            return Take<std::string>(json.is_string(), json, field);
        case FieldKind::Record:
            return ReadRecord(json, field);
        case FieldKind::SharedRecord: {
            std::shared_ptr<void> owner;
            // The object test comes before `newRecord` is given the field's address, so a value of
            // the wrong type leaves the field as it was.
            return json.is_object() && ReadRecord(json, field.type->newRecord(owner, field.address));
        }
        case FieldKind::List:
            return ReadList(json, field);
        default:
            return ReadAxes(json, field);
        }
    }

private:
    template <class T>
    static bool Take(bool fits, const Json& json, Field field) {
        // `get` throws on a value of another type, so it is called only once the caller has found
        // that the type fits.
        if (fits)
            field.As<T>() = json.get<T>();
        return fits;
    }

    static std::optional<Json> NumberWrittenAsText(const Json& json, FieldKind kind) {
        const bool numeric = kind == FieldKind::Int || kind == FieldKind::Enum || kind == FieldKind::Long ||
                             kind == FieldKind::Float || kind == FieldKind::Double;
        if (!numeric || !json.is_string())
            return std::nullopt;
        // With exceptions off, text that does not parse gives a discarded value, which is no
        // number, so "abc" ends as a wrong type. So does "1e999": numbers inside quotes are not
        // brought into range beforehand.
        Json number = Json::parse(json.get_ref<const std::string&>(), nullptr, false);
        return number.is_number() ? std::optional(std::move(number)) : std::nullopt;
    }

    /// The nearest whole number of the type; whole numbers of JSON are compared exactly, beyond what a double holds.
    template <class Whole>
    static Whole NearestWhole(const Json& json) {
        using Limits = std::numeric_limits<Whole>;
        // Unsigned comes first because `is_number_integer` is true for it as well, and a value
        // above the signed 64-bit range would turn negative in the branch below. For an int,
        // 3000000000 becomes 2147483647.
        if (json.is_number_unsigned())
            return static_cast<Whole>(std::min<std::uint64_t>(json.get<std::uint64_t>(), Limits::max()));
        if (json.is_number_integer())
            return static_cast<Whole>(std::clamp<std::int64_t>(json.get<std::int64_t>(), Limits::min(), Limits::max()));
        const double value = std::round(json.get<double>());
        // The largest 64-bit whole number becomes 2^63 as a double, one more than the type holds.
        // Hence `>=`: casting that value would be undefined. Halves were rounded away from zero,
        // so 2.5 gives 3 and -2.5 gives -3.
        if (value >= static_cast<double>(Limits::max()))
            return Limits::max();
        return value <= static_cast<double>(Limits::min()) ? Limits::min() : static_cast<Whole>(value);
    }

    template <class Whole>
    bool ReadWhole(const Json& json, Field field) {
        if (!json.is_number())
            return false;
        const Whole value = NearestWhole<Whole>(json);
        // Numbers are compared by value across their kinds, so 3.0 read as 3 passes in silence,
        // while 2.5 read as 3 is reported.
        if (json != Json(value))
            Report(fmt::format("does not fit: {} taken as {}", json.dump(), value));
        // An enum field comes through here as an int, so the bytes are copied rather than assigned
        // through an int reference. The field must be as wide as `Whole`.
        std::memcpy(field.address, &value, sizeof value);
        return true;
    }

    bool ReadFloat(const Json& json, Field field) {
        if (!json.is_number())
            return false;
        // Clamped while still a double, as casting a value out of range to float is undefined.
        // 1e39 becomes the largest float and is reported; 3.4028235e+38 is clamped too, but counts
        // as fitting.
        field.As<float>() = static_cast<float>(std::clamp(json.get<double>(), -kLargestFloat, kLargestFloat));
        if (!FitsAFloat(json))
            Report(fmt::format("does not fit: {} taken as {}", json.dump(), field.As<float>()));
        return true;
    }

    /// A count below 0 can only have come from outside the game.
    void TakeNegativeCountsAsZero(Field record) {
        FieldList counts;
        record.type->listCounts(record.address, counts);
        for (const NamedField& count : counts) {
            path_.emplace_back(count.name);
            if (SetToZeroIfNegative(count))
                Report("is below 0: taken as 0");
            path_.pop_back();
        }
    }

    static bool SetToZeroIfNegative(Field number) {
        switch (number.type->kind) {
        case FieldKind::Int:
            // `exchange` stores the raised value and hands back the old one, which is then tested:
            // -3 stores 0 and gives true, 5 stores 5 and gives false.
            return std::exchange(number.As<int>(), std::max(number.As<int>(), 0)) < 0;
        case FieldKind::Long:
            return std::exchange(number.As<std::int64_t>(), std::max<std::int64_t>(number.As<std::int64_t>(), 0)) < 0;
        case FieldKind::Float:
            return std::exchange(number.As<float>(), std::max(number.As<float>(), 0.0f)) < 0;
        default:
            throw std::logic_error("COUNTS lets no other kind of field through");
        }
    }

    bool ReadRecord(const Json& json, Field record) {
        if (!json.is_object())
            return false;
        const FieldList fields(record);
        for (const auto& [name, value] : json.get_ref<const Json::object_t&>()) {
            path_.push_back(name);
            const NamedField* field = fields.Find(name);
            if (!field)
                Report("is no field", unknown_);
            else if (!Read(value, *field))
                Report("has the wrong type");
            path_.pop_back();
        }
        // Runs after the members are read and looks at the record itself, so a count that the JSON
        // left out is checked too.
        if (record.type->listCounts)
            TakeNegativeCountsAsZero(record);
        return true;
    }

    /// An element of the wrong type is left out, so a list of shared records never holds a null.
    bool ReadList(const Json& json, Field list) {
        if (!json.is_array())
            return false;
        // Emptied first so that no element keeps what the list held before; a member missing from
        // the JSON would otherwise show the old element's value.
        list.type->resize(list.address, 0);
        list.type->resize(list.address, json.size());
        size_t count = 0;
        for (size_t i = 0; i < json.size(); ++i) {
            path_.push_back(std::to_string(i));
            // `count` is the next free slot and `i` the place in the JSON, which the path shows.
            // With [1, "a", 3] for ints, "a" fails and 3 goes to slot 1, leaving two elements.
            // `Read` returns false only before it stores anything, so the slot can be used again.
            if (Read(json[i], list.type->element(list.address, count)))
                ++count;
            else
                Report("has the wrong type");
            path_.pop_back();
        }
        list.type->resize(list.address, count);
        return true;
    }

    static bool ReadAxes(const Json& json, Field field) {
        const std::string_view axes = AxisNames(field.type->kind);
        if (axes.empty() || !json.is_object())
            return false;
        for (size_t i = 0; i < axes.size(); ++i) {
            const auto found = json.find(axes.substr(i, 1));
            if (found != json.end() && FitsAFloat(*found))
                static_cast<float*>(field.address)[i] = found->get<float>();
        }
        return true;
    }

    void Report(std::string_view problem) { Report(problem, problems_); }

    void Report(std::string_view problem, std::vector<std::string>* into) {
        if (into)
            into->push_back(fmt::format("{} {}", fmt::join(path_, "."), problem));
    }

    std::vector<std::string>* problems_;
    std::vector<std::string>* unknown_;
    // Member names and list indices from the top down to the value being read, as in
    // "items.2.size". Each push needs its pop, or later problems are placed wrongly.
    std::vector<std::string> path_;
};

/// A member given twice in one object is described in `problems`; the parser keeps the last. Throws `JsonError` when
/// the text is not JSON.
Json ParseNotingRepeatedMembers(std::string_view text, std::vector<std::string>& problems) {
    struct Open {
        bool isObject = false;
        std::string member; ///< The last one begun.
        std::set<std::string> members;
    };
    // The containers around the parser's present place, outermost first.
    std::vector<Open> open;
    const auto path = [&open] {
        std::string path;
        for (const Open& container : open)
            path.append(path.empty() ? "" : ".").append(container.isObject ? container.member : "*");
        return path;
    };
    const auto note = [&](int /*depth*/, Json::parse_event_t event, Json& parsed) {
        switch (event) {
        case Json::parse_event_t::object_start:
        case Json::parse_event_t::array_start:
            open.push_back({.isObject = event == Json::parse_event_t::object_start});
            break;
        case Json::parse_event_t::object_end:
        case Json::parse_event_t::array_end:
            open.pop_back();
            break;
        case Json::parse_event_t::key:
            // A key can come only inside an object, so `open` is not empty. The name is stored
            // before the check because `path` ends with it.
            open.back().member = parsed.get<std::string>();
            if (!open.back().members.insert(open.back().member).second)
                problems.push_back(fmt::format("{} is given twice: the last is taken", path()));
            break;
        case Json::parse_event_t::value:
            break;
        }
        // False would make the parser drop the value; this callback only watches.
        return true;
    };
    try {
        return Json::parse(text, note);
    } catch (const Json::exception& error) {
        throw JsonError(error.what());
    }
}

/// Throws `JsonError` when the text is not JSON.
Json Parse(std::string_view text) {
    try {
        return Json::parse(text);
    } catch (const Json::exception& error) {
        throw JsonError(error.what());
    }
}

} // namespace

std::string WriteJson(Field value) {
    Writer writer;
    writer.Write(value);
    return std::move(writer.text);
}

void ReadJson(std::string_view text, Field value, std::vector<std::string>* problems, std::vector<std::string>* unknown,
              size_t longestText) {
    // Kept apart from `problems`, which may be null, and passed on only once the text has parsed.
    std::vector<std::string> changes;
    const std::optional<std::string> reachable = BroughtWithinReach(text, longestText, changes);
    // Views `reachable` when there is one, so that string must outlive the parse.
    const std::string_view within = reachable ? *reachable : text;
    // Only a caller that asks what was wrong pays for watching every member: the tables and lists of the pack are
    // checked when it is made.
    const Json json = problems ? ParseNotingRepeatedMembers(within, changes) : Parse(within);
    if (problems)
        problems->insert(problems->end(), changes.begin(), changes.end());
    if (!Reader(problems, unknown).Read(json, value))
        throw JsonError(value.type->kind == FieldKind::List ? "expected a JSON array" : "expected a JSON object");
}

std::string JsonQuoted(std::string_view text) {
    // Bytes that are not valid UTF-8 become the replacement character, where `dump` would by
    // default throw. Other characters beyond ASCII stay as they are.
    return Json(text).dump(-1, ' ', false, Json::error_handler_t::replace);
}

} // namespace Quorvane
