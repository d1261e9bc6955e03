/*
 * Gathers what one pack run produces and keeps it in a state that several threads can share. Steps
 * registered per phase add assets and declare names, directly or from jobs that InParallel spreads
 * over threads, and one mutex guards the assets, the declared names and the errors. What a step or
 * job throws becomes an error text in Reporting, so one failure does not stop the rest. Costly
 * results pass through Cached, which files them under the digest of their recipe until TrimCache
 * drops them.
 */
#include "pack/pack.h"

#include <fmt/format.h>

#include <algorithm>
#include <atomic>
#include <thread>

#include "pack/replace_file.h"
#include "platform/core/text.h"
#include "platform/host/files.h"
#include "platform/net/md5.h"
#include "platform/scene/xml_reader.h"

namespace Quorvane {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kUnnamedFolder = "Single/Shares/Parts/";
constexpr std::chrono::days kCacheLife{3};

// The map is a local static so that it exists at the first registration: steps register while the
// statics of their own files are initialised, and the order between files is not fixed.
std::vector<PackStep>& StepsOf(PackPhase phase) {
    static std::map<PackPhase, std::vector<PackStep>> steps;
    return steps[phase];
}

} // namespace

Pack::Pack(fs::path contentFolder, fs::path cacheFolder)
    : contentFolder_(std::move(contentFolder)), cacheFolder_(std::move(cacheFolder)) {}

std::vector<std::string> Pack::Files(std::string_view folder, std::string_view extension) const {
    std::vector<std::string> files;
    std::error_code absent;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(contentFolder_ / folder, absent)) {
        const std::string name = entry.path().filename();
        if (entry.is_regular_file() && name.ends_with(extension) && !name.starts_with('.'))
            files.push_back(entry.path().lexically_relative(contentFolder_));
    }
    // A directory is walked in no particular order, so without sorting two runs could see the same
    // content differently.
    std::ranges::sort(files);
    return files;
}

std::string Pack::Read(const std::string& file) const {
    std::optional<std::string> bytes = Quorvane::Files::ReadIfPresent(contentFolder_ / file);
    if (!bytes)
        throw ContentError({file}, "the file cannot be read");
    return std::move(*bytes);
}

void Pack::Add(PackedAsset asset) {
    if (asset.folder.empty())
        asset.folder = std::string(kUnnamedFolder) + asset.kind;
    // Declare takes the same mutex, which is not recursive, so this call has to stay outside the
    // lock below.
    Declare(asset.kind, asset.name);
    const std::scoped_lock lock(mutex_);
    assets_.push_back(std::move(asset));
}

void Pack::Declare(const std::string& kind, const std::string& name) {
    const std::scoped_lock lock(mutex_);
    declared_.emplace(kind, name);
}

bool Pack::Has(const std::string& kind, const std::string& name) const {
    const std::scoped_lock lock(mutex_);
    return declared_.contains({kind, name});
}

bool Pack::HasIn(std::string_view folder, std::string_view name) const {
    const std::scoped_lock lock(mutex_);
    return std::ranges::any_of(assets_, [&](const PackedAsset& asset) {
        return EqualsIgnoringCase(asset.name, name) && EqualsIgnoringCase(asset.folder, folder);
    });
}

std::string Pack::Cached(std::string_view recipe, const std::function<std::string()>& make) {
    const fs::path file = cacheFolder_ / Md5Hex(recipe);
    if (std::optional<std::string> kept = Quorvane::Files::ReadIfPresent(file)) {
        // TrimCache goes by the write time, so a hit renews it; otherwise a result in daily use
        // would be dropped three days after it was made.
        fs::last_write_time(file, fs::file_time_type::clock::now());
        return std::move(*kept);
    }
    std::string made = make();
    ReplaceFile(file, made);
    return made;
}

void Pack::TrimCache() const {
    std::error_code ignored;
    for (const fs::directory_entry& entry : fs::directory_iterator(cacheFolder_, ignored)) {
        // Names that are not as long as an MD5 digest in hex are no cached results and stay.
        const bool isOurs = entry.path().filename().string().size() == Md5Hex("").size();
        if (isOurs && entry.last_write_time(ignored) < fs::file_time_type::clock::now() - kCacheLife)
            fs::remove(entry.path(), ignored);
    }
}

// Threads take the next index from a shared counter, so a slow job holds up nobody else. The
// caller works too: 100 jobs on 8 cores start 7 threads, and 3 jobs start 2.
void Pack::InParallel(size_t count, const std::function<void(size_t)>& job) {
    std::atomic<size_t> next = 0;
    const auto work = [&] {
        for (size_t index = next++; index < count; index = next++)
            Reporting({}, [&] { job(index); });
    };
    // Declared after the counter and the lambda, so the threads are joined before what they refer
    // to goes away.
    std::vector<std::jthread> workers;
    while (workers.size() + 1 < std::min<size_t>(count, std::thread::hardware_concurrency()))
        workers.emplace_back(work);
    work();
}

void Pack::Reporting(const SourcePlace& place, const std::function<void()>& work) {
    try {
        // ContentError is a std::exception as well, so its handler comes first; otherwise its own
        // place would give way to the caller's.
        work();
    } catch (const ContentError& error) {
        Error(error.place, error.what());
    } catch (const XmlError& error) {
        Error({}, error.what());
    } catch (const std::exception& error) {
        Error(place, error.what());
    }
}

void Pack::Error(const SourcePlace& place, const std::string& why) {
    const std::scoped_lock lock(mutex_);
    errors_.insert(place.file.empty() ? why : fmt::format("{}: {}", place.ToText(), why));
}

std::string SourcePlace::ToText() const {
    return line > 0 ? fmt::format("{}:{}", file, line) : file;
}

bool RegisterPackStep(PackPhase phase, PackStep step) {
    StepsOf(phase).push_back(step);
    return true;
}

const std::vector<PackStep>& PackSteps(PackPhase phase) {
    return StepsOf(phase);
}

} // namespace Quorvane
