/*
 * Parses text into one JSON tree that is never changed afterwards and hands out views of it. An
 * object and the parts taken from it share ownership of the whole tree, so a part stays valid
 * after its parent is gone. Anything missing or of the wrong type ends as a null `value_`, which
 * the readers answer with nothing or an empty string.
 */
#include "channel/json_object.h"

#include <nlohmann/json.hpp>

namespace Quorvane {
namespace {

using Json = nlohmann::ordered_json;

/// Writing JSON recurses, so a reply that is nested without end must not get that far.
constexpr int kDeepest = 32;
constexpr int kIndent = 4;

} // namespace

JsonObject::JsonObject(std::string_view text) {
    bool tooDeep = false;
    const auto watchDepth = [&tooDeep](int depth, Json::parse_event_t, Json&) {
        // A value inside 32 nested containers passes and one inside 33 sets the flag. From then on
        // the callback rejects whatever follows, so the tree stops growing.
        tooDeep |= depth > kDeepest;
        return !tooDeep;
    };
    // The last argument turns exceptions off: malformed text gives a discarded value, which fails
    // the is_object check.
    Json parsed = Json::parse(text, watchDepth, false);
    if (parsed.is_object() && !tooDeep)
        value_ = std::make_shared<Json>(std::move(parsed));
}

const Json* JsonObject::Member(const std::string& key) const {
    return value_ && value_->contains(key) ? &value_->at(key) : nullptr;
}

JsonObject JsonObject::Part(const Json* value) const {
    JsonObject part;
    if (value && value->is_object())
        part.value_ = {value_, value};
    return part;
}

std::optional<std::string> JsonObject::Text(const std::string& key) const {
    const Json* member = Member(key);
    if (!member || member->is_null() || member->is_structured())
        return std::nullopt;
    // Dumping a string would add quotes and escapes, so only numbers and bools are dumped: 5 gives
    // "5".
    return member->is_string() ? member->get<std::string>() : member->dump();
}

std::optional<std::vector<JsonObject>> JsonObject::Objects(const std::string& key) const {
    const Json* member = Member(key);
    if (!member || !member->is_array())
        return std::nullopt;
    std::vector<JsonObject> objects;
    // Elements that are not objects become empty entries, so positions are kept: [{}, 7] gives
    // two, the second false.
    for (const Json& element : *member)
        objects.push_back(Part(&element));
    return objects;
}

std::string JsonObject::Compact() const {
    return value_ ? value_->dump() : "";
}

std::string JsonObject::Indented() const {
    return value_ ? value_->dump(kIndent) : "";
}

std::string JsonObject::Without(const std::string& key) const {
    const auto keepOthers = [&key](int, Json::parse_event_t event, Json& parsed) {
        return event != Json::parse_event_t::key || parsed != key;
    };
    return value_ ? Json::parse(Compact(), keepOthers).dump() : "";
}

} // namespace Quorvane
