#include "platform/host/preferences.h"

#include "platform/core/log.h"
#include "platform/host/files.h"

#include <nlohmann/json.hpp>

namespace Quorvane {

void Preferences::Open(std::filesystem::path file) {
    file_ = std::move(file);
    values_.clear();
    found_ = Found::Whole;
    keptAside_.clear();
    std::string text;
    try {
        text = Files::ReadIfPresent(file_).value_or("{}");
    } catch (const std::system_error& error) {
        // The file may be whole and only out of reach for now, with the guide's progress in it: defaults written over
        // it would end that.
        Log::Error("The preferences cannot be read, so none are saved: {}", error.what());
        found_ = Found::Unreadable;
        StopSaving();
        return;
    }
    const auto stored = nlohmann::json::parse(text, nullptr, false);
    if (!stored.is_object()) {
        KeepDamagedFile(text);
        return;
    }
    for (const auto& [key, value] : stored.items()) {
        if (value.is_number_integer())
            values_[key] = value.get<int>();
        else if (value.is_number_float())
            values_[key] = value.get<float>();
        else if (value.is_string())
            values_[key] = value.get<std::string>();
    }
}

void Preferences::KeepDamagedFile(std::string_view text) {
    try {
        keptAside_ = Files::KeepAside(file_, text);
        Log::Warning("The preferences are damaged; they were kept as {}", keptAside_.string());
        found_ = Found::KeptAside;
        // Defaults take the damaged file's place, even if nothing changes them.
        unsaved_ = true;
    } catch (const std::system_error& error) {
        // Where the damaged file cannot be copied, it is the only copy there is.
        Log::Error("The preferences are damaged and cannot be kept aside, so none are saved: {}", error.what());
        found_ = Found::Unkept;
        StopSaving();
    }
}

void Preferences::Set(std::string_view key, Value value) {
    const auto [entry, added] = values_.try_emplace(std::string(key), value);
    unsaved_ |= added || entry->second != value;
    entry->second = std::move(value);
}

void Preferences::DeleteKey(std::string_view key) {
    unsaved_ |= values_.erase(std::string(key)) > 0;
}

std::string Preferences::Text() const {
    auto stored = nlohmann::json::object();
    for (const auto& [key, value] : values_)
        stored[key] = std::visit([](const auto& held) { return nlohmann::json(held); }, value);
    return stored.dump(2, ' ', false, nlohmann::json::error_handler_t::replace);
}

void Preferences::Save() {
    if (!unsaved_ || file_.empty())
        return;
    try {
        Files::WriteAtomically(file_, Text());
        unsaved_ = false;
    } catch (const std::system_error& error) {
        Log::Error("The preferences were not saved: {}", error.what());
    }
}

} // namespace Quorvane
