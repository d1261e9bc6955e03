#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <mutex>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace Quorvane {

/// Where something was written: a file of the content folder, and a line of it (0 for the whole file).
struct SourcePlace {
    std::string file;
    int line = 0;

    std::string ToText() const;
};

/// A mistake in the content. Thrown out of a step or a parallel job, it is reported like `Pack::Error`.
class ContentError : public std::runtime_error {
public:
    ContentError(SourcePlace where, const std::string& why) : std::runtime_error(why), place(std::move(where)) {}

    SourcePlace place;
};

/// One asset on its way into a bundle.
struct PackedAsset {
    /// The folder that the game names ("Single/Windows", "Combine/Data/Config"), or "builtin" or "builtin/<folder>".
    /// Empty for what only other content refers to.
    std::string folder;
    /// The `ASSET_KIND` of its class. "Text" is read back as a `TextAsset`, and may hold any bytes.
    std::string kind;
    std::string name;
    std::string bytes;
    SourcePlace place;
};

/// One row of a configuration table, as JSON text.
struct TableRow {
    std::string json;
    SourcePlace place;
};

/// The tables of one configuration bundle, by name ("cfg_pitem").
using TableSet = std::map<std::string, std::vector<TableRow>>;

/// One run of the pack tool: what its steps read from and add to. Adding and reporting are safe from parallel jobs.
class Pack {
public:
    Pack(std::filesystem::path contentFolder, std::filesystem::path cacheFolder);

    /// The files under a folder of the content, at any depth, sorted, as paths from the content folder.
    /// An empty extension matches every file.
    std::vector<std::string> Files(std::string_view folder, std::string_view extension) const;
    std::string Read(const std::string& file) const;

    void Add(PackedAsset asset);
    const std::vector<PackedAsset>& Assets() const { return assets_; }

    /// Makes a name known to the checks. Every added asset is declared; so are "Sprite" (both "Card" and
    /// "UI_Common/Card"), "LocaleKey" and "Sound" (event names).
    void Declare(const std::string& kind, const std::string& name);
    bool Has(const std::string& kind, const std::string& name) const;
    /// Whether a folder holds an asset of this name, as when the game loads it by folder and name.
    bool HasIn(std::string_view folder, std::string_view name) const;

    /// What `make` returned the last time that it was asked with this same recipe. The recipe must hold all that the
    /// result depends on, including a version to raise when the making code changes.
    std::string Cached(std::string_view recipe, const std::function<std::string()>& make);
    /// Runs `job(0)` to `job(count - 1)` on every core, reporting what they throw.
    void InParallel(size_t count, const std::function<void(size_t)>& job);
    /// Runs `work` and reports what it throws, at `place` unless the error has a place of its own.
    void Reporting(const SourcePlace& place, const std::function<void()>& work);
    /// Deletes the cached results that no run has asked for lately.
    void TrimCache() const;

    void Error(const SourcePlace& place, const std::string& why);
    const std::set<std::string>& Errors() const { return errors_; }

    /// The rows of each configuration bundle, by its folder; complete when the checks run.
    std::map<std::string, TableSet> configurations;

private:
    std::filesystem::path contentFolder_;
    std::filesystem::path cacheFolder_;
    mutable std::mutex mutex_;
    std::vector<PackedAsset> assets_;
    std::set<std::pair<std::string, std::string>> declared_;
    std::set<std::string> errors_;
};

/// Every `Make` step runs before any `Check` step; within a phase there is no order.
enum class PackPhase { Make, Check };

using PackStep = void (*)(Pack&);

bool RegisterPackStep(PackPhase phase, PackStep step);
const std::vector<PackStep>& PackSteps(PackPhase phase);

/// Put beside a `void Step(Pack&)` in any file under tools/pack.
#define REGISTER_PACK_STEP(phase, step) \
    [[maybe_unused]] static const bool k##step##Registered = RegisterPackStep(PackPhase::phase, step)

} // namespace Quorvane
