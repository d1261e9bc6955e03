#include "platform/host/settings.h"

#include "platform/core/text.h"
#include "platform/host/files.h"

#include <fmt/format.h>

#include <algorithm>
#include <sstream>
#include <stdexcept>
#include <variant>

namespace Quorvane {
namespace {

constexpr std::string_view kAbPrefix = "ab.";

using Slot = std::variant<std::string*, bool*, int*, float*, Reachability*, VideoEnding*>;

std::map<std::string_view, Slot> SlotsOf(Settings& settings) {
    return {
        {"backend.app_id", &settings.backend.appId},
        {"backend.url", &settings.backend.production.url},
        {"backend.sign_key", &settings.backend.production.signKey},
        {"backend.dev_url", &settings.backend.development.url},
        {"backend.dev_sign_key", &settings.backend.development.signKey},
        {"network.reachability", &settings.network.reachability},
        {"network.timeout", &settings.network.timeoutSeconds},
        {"network.ca_file", &settings.network.trustedCertificates},
        {"update.enabled", &settings.update.enabled},
        {"update.download_url", &settings.update.downloadUrl},
        {"palverd.app_key", &settings.secondChannel.appKey},
        {"palverd.analytics_id", &settings.secondChannel.analyticsId},
        {"palverd.analytics_key", &settings.secondChannel.analyticsKey},
        {"palverd.ad_unit", &settings.secondChannel.adUnit},
        {"publisher.init_error", &settings.publisher.initError},
        {"publisher.login_error", &settings.publisher.loginError},
        {"publisher.feedback_error", &settings.publisher.feedbackError},
        {"publisher.play_time_over", &settings.publisher.playTimeOver},
        {"video.load_error", &settings.publisher.videoLoadError},
        {"video.load_seconds", &settings.publisher.videoLoadSeconds},
        {"video.seconds", &settings.publisher.videoSeconds},
        {"video.ending", &settings.publisher.videoEnding},
        {"archive.password", &settings.archivePassword},
        {"site_url", &settings.siteUrl},
        {"launch_link", &settings.launchLink},
        {"device_id", &settings.deviceId},
    };
}

/// Reads the text of one key as whichever type its slot has.
struct ValueReader {
    std::string_view key;
    std::string_view text;

    void operator()(std::string* slot) const { *slot = text; }
    void operator()(bool* slot) const { *slot = Choice<bool>({"false", "true"}); }
    void operator()(Reachability* slot) const { *slot = Choice<Reachability>({"none", "carrier", "local"}); }
    void operator()(VideoEnding* slot) const { *slot = Choice<VideoEnding>({"complete", "skip", "error"}); }

    void operator()(int* slot) const {
        const auto number = TryParseInt(text);
        if (!number)
            Refuse("a whole number");
        *slot = *number;
    }

    void operator()(float* slot) const {
        constexpr float kLongest = 24 * 60 * 60;
        const auto seconds = TryParseFloat(text);
        if (!seconds || !(*seconds >= 0 && *seconds <= kLongest))
            Refuse("a number of seconds");
        *slot = *seconds;
    }

    /// The words stand in the order of the type's values.
    template <class T>
    T Choice(std::initializer_list<std::string_view> words) const {
        const auto word = std::ranges::find(words, text);
        if (word == words.end())
            Refuse(fmt::format("one of {}", fmt::join(words, ", ")));
        return static_cast<T>(word - words.begin());
    }

    [[noreturn]] void Refuse(std::string_view expected) const {
        throw std::runtime_error(fmt::format("the setting \"{}\" must be {}", key, expected));
    }
};

} // namespace

void Settings::Assign(std::string_view assignment) {
    const size_t equals = assignment.find('=');
    if (equals == assignment.npos)
        throw std::runtime_error("a setting is written as key=value");
    const auto key = Trim(assignment.substr(0, equals));
    const auto value = Trim(assignment.substr(equals + 1));

    if (key.starts_with(kAbPrefix) && key != kAbPrefix) {
        abValues[std::string(key.substr(kAbPrefix.size()))] = value;
        return;
    }
    const auto slots = SlotsOf(*this);
    const auto slot = slots.find(key);
    if (slot == slots.end())
        throw std::runtime_error(fmt::format("unknown setting \"{}\" (see docs/settings.md)", key));
    std::visit(ValueReader{key, value}, slot->second);
}

void Settings::ReadFile(const std::filesystem::path& file) {
    std::istringstream lines(Files::Read(file));
    std::string line;
    for (int number = 1; std::getline(lines, line); ++number) {
        const auto text = Trim(line);
        if (text.empty() || text.starts_with('#'))
            continue;
        try {
            Assign(text);
        } catch (const std::runtime_error& error) {
            throw std::runtime_error(fmt::format("{}:{}: {}", file.string(), number, error.what()));
        }
    }
}

} // namespace Quorvane
