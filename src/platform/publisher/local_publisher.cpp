/*
 * Plays the part of a publisher's services locally, with results and failures taken from the
 * settings. Initialise and Login post their answers to the world instead of calling back directly.
 * Analytics events gather in a string that WriteAnalytics appends to a file: when a batch is full,
 * when the path is asked for, and on destruction.
 */
#include "platform/publisher/local_publisher.h"

#include "platform/host/files.h"
#include "platform/host/settings.h"
#include "platform/net/md5.h"
#include "platform/publisher/placeholder_video.h"

namespace Quorvane {
namespace {

constexpr size_t kAnalyticsBatchBytes = size_t{16} << 10;
constexpr uintmax_t kLargestAnalyticsFile = uintmax_t{1} << 20;
constexpr size_t kOpenIdLength = 12;

} // namespace

// The open id is the start of the device id's MD5 in hex, so the same device gets the same one in
// each run.
LocalPublisher::LocalPublisher(std::string_view deviceId, std::filesystem::path analyticsFile)
    : System(FramePhase::Replies),
      openId_(Md5Hex(deviceId).substr(0, kOpenIdLength)),
      analyticsFile_(std::move(analyticsFile)) {}

LocalPublisher::~LocalPublisher() {
    WriteAnalytics();
}

void LocalPublisher::Initialise(std::function<void(const InitInfo&)> succeeded, SdkFailure failed) {
    // The reply copies the id and both callbacks and does not use the publisher. The setting is
    // read when the reply runs, not when it is posted.
    World::Current().Post([succeeded, failed, id = openId_] {
        if (const int code = Service<Settings>().publisher.initError)
            failed(code, "failed by the setting publisher.init_error");
        else
            succeeded({id, id, id, id});
    });
}

void LocalPublisher::Login() {
    // This reply holds a bare pointer, so the publisher has to be alive when it runs.
    World::Current().Post([this] { FinishLogin(); });
}

void LocalPublisher::FinishLogin() {
    const auto& settings = Service<Settings>().publisher;
    if (settings.loginError != 0) {
        CallIfSet(login_.failed, settings.loginError, "failed by the setting publisher.login_error", "normal");
        return;
    }
    // The login is answered before the identity check, and a play time limit follows only after a
    // verification of false.
    CallIfSet(login_.succeeded, User{openId_, ""});
    CallIfSet(identity_.verified, !settings.playTimeOver);
    if (settings.playTimeOver)
        CallIfSet(identity_.playTimeLimited, true, 0);
}

std::string LocalPublisher::AbValue(const std::string& key, const std::string& defaultJson) {
    const auto& values = Service<Settings>().abValues;
    const auto found = values.find(key);
    return found == values.end() ? defaultJson : found->second;
}

void LocalPublisher::PostEvent(const std::string& label, const std::string& json) {
    unwrittenEvents_ += label + ' ' + json + '\n';
    if (unwrittenEvents_.size() >= kAnalyticsBatchBytes)
        WriteAnalytics();
}

const std::filesystem::path& LocalPublisher::AnalyticsFile() {
    // Brings the file up to date before a caller reads it.
    WriteAnalytics();
    return analyticsFile_;
}

void LocalPublisher::WriteAnalytics() {
    if (unwrittenEvents_.empty())
        return;
    try {
        // The size is checked before the append, so the file can pass 1 MiB by a batch. The next
        // write then moves it to the .old name, replacing what was there.
        if (exists(analyticsFile_) && file_size(analyticsFile_) >= kLargestAnalyticsFile)
            std::filesystem::rename(analyticsFile_, analyticsFile_.string() + ".old");
        // The buffer is emptied before the append can throw, and the handler clears it if the
        // rename throws, so a failure drops the batch and is not retried. The destructor comes
        // through here as well, where an escaping exception would end the program.
        Files::Append(analyticsFile_, std::exchange(unwrittenEvents_, {}));
    } catch (const std::system_error& error) {
        unwrittenEvents_.clear();
        Log::Warning("Analytics events were dropped: {}", error.what());
    }
}

std::unique_ptr<RewardedVideo> LocalPublisher::CreateRewardedVideo() {
    auto video = std::make_unique<PlaceholderVideo>(videoStarted);
    // The caller owns the video, and this reference is tested before each use. Creating another
    // moves the reference, so Step advances only the newest.
    video_ = *video;
    return video;
}

void LocalPublisher::OpenPage(Page page) {
    // A set error ends the call before the page event is raised, so listeners see no feedback page
    // open.
    if (const int error = Service<Settings>().publisher.feedbackError; error != 0 && page == Page::Feedback) {
        CallIfSet(feedback_.failed, error, "the feedback page is set to fail");
        return;
    }
    pageOpened.Raise(page);
    if (page == Page::Feedback)
        CallIfSet(feedback_.opened);
}

void LocalPublisher::NotePageClosed(Page page) {
    if (page == Page::Feedback)
        CallIfSet(feedback_.closed, false);
}

void LocalPublisher::Step() {
    if (video_)
        video_->Advance(Time::UnscaledDelta());
}

} // namespace Quorvane
