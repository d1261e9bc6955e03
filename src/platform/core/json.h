#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/fields.h"

// Records and lists of records, as JSON text.
namespace Quorvane {

class JsonError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Compact, with members in declared order. There is no null: an absent record is written as a default one.
std::string WriteJson(Field value);

/// For a text of any length.
inline constexpr size_t kAnyLength = std::string_view::npos;

/// Missing members keep their values. Unknown members and values of the wrong type are passed over, a member given
/// twice is read as its last, a number beyond its field is brought into it and a text longer than `longestText` bytes
/// (as written) is cut to it: each is described in `problems` when that is given. Unknown members go to `unknown`
/// instead when that is given, as another version may have written them. Throws `JsonError` when the text is not
/// JSON, or is of another shape at its top.
void ReadJson(std::string_view text, Field value, std::vector<std::string>* problems = nullptr,
              std::vector<std::string>* unknown = nullptr, size_t longestText = kAnyLength);

template <class T>
std::string ToJson(const T& value) {
    return WriteJson(FieldOf(value));
}

template <class T>
void FromJson(std::string_view text, T& value, std::vector<std::string>* problems = nullptr,
              std::vector<std::string>* unknown = nullptr, size_t longestText = kAnyLength) {
    ReadJson(text, FieldOf(value), problems, unknown, longestText);
}

/// A text as a JSON string, with its quotes.
std::string JsonQuoted(std::string_view text);

} // namespace Quorvane
