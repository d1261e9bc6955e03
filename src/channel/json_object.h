#pragma once

#include <nlohmann/json_fwd.hpp>

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Quorvane {

/// A JSON object from outside the game, whose members may be missing or of any type. Reading it never throws.
class JsonObject {
public:
    JsonObject() = default;

    /// False unless the text is one JSON object.
    explicit JsonObject(std::string_view text);
    explicit operator bool() const { return value_ != nullptr; }

    bool Has(const std::string& key) const { return Member(key) != nullptr; }

    /// A string as it is, and a number or a bool as it is written. Nothing for other members.
    std::optional<std::string> Text(const std::string& key) const;
    JsonObject Object(const std::string& key) const { return Part(Member(key)); }
    std::optional<std::vector<JsonObject>> Objects(const std::string& key) const;

    std::string Compact() const;
    std::string Indented() const;

    /// Compact, less every member of this name at any depth.
    std::string Without(const std::string& key) const;

private:
    const nlohmann::ordered_json* Member(const std::string& key) const;
    JsonObject Part(const nlohmann::ordered_json* value) const;

    std::shared_ptr<const nlohmann::ordered_json> value_;
};

} // namespace Quorvane
