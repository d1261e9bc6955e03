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

/// Missing members keep their values. Unknown members and values of the wrong type are passed over, and described in
/// `problems` when that is given; unknown members go to `unknown` instead when that is given, as another version may
/// have written them. Throws `JsonError` when the text is not JSON, or is of another shape at its top.
void ReadJson(std::string_view text, Field value, std::vector<std::string>* problems = nullptr,
              std::vector<std::string>* unknown = nullptr);

template <class T>
std::string ToJson(const T& value) {
    return WriteJson(FieldOf(value));
}

template <class T>
void FromJson(std::string_view text, T& value, std::vector<std::string>* problems = nullptr,
              std::vector<std::string>* unknown = nullptr) {
    ReadJson(text, FieldOf(value), problems, unknown);
}

/// A text as a JSON string, with its quotes.
std::string JsonQuoted(std::string_view text);

} // namespace Quorvane
