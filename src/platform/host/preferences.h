#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <variant>

namespace Quorvane {

/// Small values that outlive a run. Each getter gives its fallback when the key is absent or holds another type.
/// The host saves changes at the end of the frame, so calling Save is needed only just before a sudden end.
class Preferences {
public:
    /// What opening found in the file.
    enum class Found {
        Whole,      ///< Values, or no file yet.
        KeptAside,  ///< Damaged, and kept aside; the values start empty.
        Unkept,     ///< Damaged, and no copy could be written; the values start empty, and none are saved.
        Unreadable, ///< There, but it could not be read; the values start empty, and none are saved.
    };

    /// Reads the file and saves there from now on. A damaged file is kept aside, and the values start empty. Where it
    /// cannot be kept, or cannot be read at all, nothing is saved in this run, so that the file stays as it is.
    void Open(std::filesystem::path file);
    Found WhatOpeningFound() const { return found_; }
    /// Where a damaged file was kept aside in this run; empty when it was not damaged or could not be kept.
    const std::filesystem::path& KeptAsideAs() const { return keptAside_; }
    /// Leaves the file as it is from now on; the values still change for this run.
    void StopSaving() { file_.clear(); }
    /// The values as the file holds them once saved.
    std::string Text() const;

    bool HasKey(std::string_view key) const { return values_.contains(key); }
    int GetInt(std::string_view key, int fallback = 0) const { return Get(key, fallback); }
    float GetFloat(std::string_view key, float fallback = 0) const { return Get(key, fallback); }
    std::string GetString(std::string_view key, std::string fallback = "") const { return Get(key, fallback); }

    void SetInt(std::string_view key, int value) { Set(key, value); }
    void SetFloat(std::string_view key, float value) { Set(key, value); }
    void SetString(std::string_view key, std::string value) { Set(key, std::move(value)); }
    void DeleteKey(std::string_view key);

    /// Writes what has changed. A failure is logged, and the next call tries again.
    void Save();
    bool HasUnsavedChanges() const { return unsaved_; }

private:
    using Value = std::variant<int, float, std::string>;

    template <class T>
    T Get(std::string_view key, const T& fallback) const {
        const auto found = values_.find(key);
        const T* value = found == values_.end() ? nullptr : std::get_if<T>(&found->second);
        return value ? *value : fallback;
    }
    void Set(std::string_view key, Value value);
    void KeepDamagedFile(std::string_view text);

    std::filesystem::path file_;
    std::filesystem::path keptAside_;
    std::map<std::string, Value, std::less<>> values_;
    bool unsaved_ = false;
    Found found_ = Found::Whole;
};

} // namespace Quorvane
