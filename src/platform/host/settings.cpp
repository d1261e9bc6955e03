/*
 * Turns "key=value" text into typed members of the settings. A line is split and trimmed, its key
 * is looked up in a table of pointers to members, and a visitor converts the value by the type of
 * the pointer it finds. A bad setting throws a StartRefused from the inner steps, which know
 * nothing of its source; the entry points for the flag and the file catch it and throw it again
 * with the place added.
 */
#include "platform/host/settings.h"

#include "platform/core/text.h"
#include "platform/host/files.h"
#include "platform/host/start_refusal.h"

#include <fmt/format.h>

#include <algorithm>
#include <sstream>
#include <stdexcept>
#include <variant>

namespace Quorvane {
namespace {

constexpr std::string_view kAbPrefix = "ab.";

using Slot = std::variant<std::string*, bool*, int*, float*, Reachability*, VideoEnding*>;

// The pointers lead into the given object, so the table must not outlive it. A new key needs a row
// here, and a new type of value needs an alternative in Slot and an overload in ValueReader.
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
    // These words are matched to the enum by position alone, so reordering the enum without them
    // would change what a setting means: "local" has index 2, which is LocalNetwork.
    void operator()(Reachability* slot) const { *slot = Choice<Reachability>({"none", "carrier", "local"}); }
    void operator()(VideoEnding* slot) const { *slot = Choice<VideoEnding>({"complete", "skip", "error"}); }

    void operator()(int* slot) const {
        const auto number = TryParseInt(text);
        if (!number)
            Refuse("a whole number", "整数");
        *slot = *number;
    }

    void operator()(float* slot) const {
        constexpr int kLongest = 24 * 60 * 60;
        const auto seconds = TryParseFloat(text);
        // The range is tested in the negative so that a NaN, which fails both comparisons, is
        // refused too. Both ends are allowed: 0 and 86400 pass.
        if (!seconds || !(*seconds >= 0 && *seconds <= kLongest))
            Refuse("a number of seconds", fmt::format("0 到 {} 之间的秒数", kLongest));
        *slot = *seconds;
    }

    /// The words stand in the order of the type's values.
    template <class T>
    T Choice(std::initializer_list<std::string_view> words) const {
        // The match is exact, case included, so "True" is refused for a bool.
        const auto word = std::ranges::find(words, text);
        if (word == words.end())
            Refuse(fmt::format("one of {}", fmt::join(words, ", ")),
                   fmt::format("{} 中的一个", fmt::join(words, "、")));
        return static_cast<T>(word - words.begin());
    }

    /// The sentence leaves the value out, as it may be a secret given to the wrong key; the box is the player's own.
    [[noreturn]] void Refuse(std::string_view expected, std::string_view expectedForBox) const {
        throw StartRefused(fmt::format("the setting \"{}\" must be {}", key, expected),
                           fmt::format("“{}”不能是“{}”，它应当是 {}。", key, text, expectedForBox));
    }
};

/// Names in the box where the faulty setting was given, and the setting as it stands there.
[[noreturn]] void RefuseAt(const StartRefused& error, std::string sentence, std::string_view place,
                           std::string_view assignment) {
    throw StartRefused(std::move(sentence),
                       fmt::format("游戏的设置有错，没能启动。\n\n{}：\n{}\n{}\n\n请改正或删去这一项，再打开游戏。",
                                   place, assignment, error.BoxText()));
}

} // namespace

void Settings::Assign(std::string_view assignment) {
    // Only the first equals sign splits the text, so a value may hold more of them:
    // "site_url=a?b=c" gives the value "a?b=c".
    const size_t equals = assignment.find('=');
    if (equals == assignment.npos)
        throw StartRefused("a setting is written as key=value", "一项设置要写成“名称=值”。");
    const auto key = Trim(assignment.substr(0, equals));
    const auto value = Trim(assignment.substr(equals + 1));

    // These keys are free, so a misspelt one is stored, not refused: "ab.color=2" puts "2" under
    // "color". The bare prefix names nothing and falls through to the table, which refuses it as
    // unknown.
    if (key.starts_with(kAbPrefix) && key != kAbPrefix) {
        abValues[std::string(key.substr(kAbPrefix.size()))] = value;
        return;
    }
    const auto slots = SlotsOf(*this);
    const auto slot = slots.find(key);
    if (slot == slots.end())
        throw StartRefused(fmt::format("unknown setting \"{}\" (see docs/settings.md)", key),
                           fmt::format("没有叫“{}”的设置。", key));
    // The numeric and word readers write to the slot only after the text has passed, so a refused
    // value leaves the earlier one in place.
    std::visit(ValueReader{key, value}, slot->second);
}

void Settings::AssignFlag(std::string_view assignment) {
    try {
        Assign(assignment);
    } catch (const StartRefused& error) {
        RefuseAt(error, error.what(), "启动参数 --set", Trim(assignment));
    }
}

// Lines take effect as they are read: a later line for the same key wins, and those before a
// faulty line stay applied when this throws.
void Settings::ReadFile(const std::filesystem::path& file) {
    std::string text;
    try {
        text = Files::Read(file);
    } catch (const std::system_error& error) {
        throw UnreadableFileRefusal(error, "设置文件", file);
    }
    std::istringstream lines(text);
    std::string line;
    // The count goes up in the loop's header, so skipped blank and comment lines are counted too
    // and the number matches the file.
    for (int number = 1; std::getline(lines, line); ++number) {
        const auto assignment = Trim(line);
        // A "#" further along a line is part of the value.
        if (assignment.empty() || assignment.starts_with('#'))
            continue;
        try {
            Assign(assignment);
        } catch (const StartRefused& error) {
            RefuseAt(error, fmt::format("{}:{}: {}", file.string(), number, error.what()),
                     fmt::format("设置文件 {} 第 {} 行", file.string(), number), assignment);
        }
    }
}

} // namespace Quorvane
