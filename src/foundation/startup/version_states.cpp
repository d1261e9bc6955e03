/*
 * These states find out which version is packaged, which one the server offers and which was
 * extracted last, and pick the next step from the three. StartupState fills the controller's
 * streaming fields and goes on to the server's version only if UsePatchUpdate is set.
 * GetServerVersionState fills the server fields, and ParseServerVersionState compares the numbers.
 * The work after a fetch runs in a callback that refers to the controller, so the controller must
 * outlive the request.
 */
#include "foundation/startup/version_states.h"

#include "channel/backend/network_helper.h"
#include "foundation/save/user_manager.h"
#include "foundation/startup/extract_streaming_state.h"
#include "foundation/startup/fetch.h"
#include "foundation/startup/update_resource_state.h"
#include "foundation/startup/version_file.h"
#include "foundation/util/paths.h"
#include "foundation/util/util.h"
#include "platform/core/format.h"
#include "platform/host/files.h"
#include "platform/host/host.h"

namespace Quorvane {

void StartupState::Enter(StartupCtrl& ctrl) {
    Log::Info("--开始版本检测");
    ctrl.SetProgress(0, "正在检测版本...");
    FetchPackaged(ctrl, Util::INIT_FILENAME, "读取streaming版本文件出错：{0}", [&ctrl](const std::string& text) {
        Log::Info("streaming initTxt:\n{0}", text);
        const VersionFile file = VersionFile::Parse(text);
        ctrl.DownloadServerUrls = file.serverUrls;
        ctrl.StreamingVersionName = file.versionName;
        ctrl.StreamingVersion = file.version;
        Log::Info("StreamingVersion:{0}", file.version);
        // Publishes StreamingVersionName, so it has to come after that field is assigned.
        ctrl.SetVersion();
        Util::SetStartOptions(file.startOptions);

        // Without patch updates the server is not asked, and its version fields keep their
        // defaults.
        if (ctrl.UsePatchUpdate)
            ctrl.ChangeState<GetServerVersionState>();
        else
            ctrl.ChangeState<ExtractStreamingState>();
    });
}

void GetServerVersionState::Enter(StartupCtrl& ctrl) {
    Log::Info("--获取服务器版本");
    // Uses the current time and not ctrl.Random, so each entry into this state asks with a fresh
    // address. The packaged file must have supplied at least one server.
    const std::string url =
        Format("{0}/{1}?v={2:yyyyMMddHHmmss}", ctrl.DownloadServerUrls.back(), Util::INIT_FILENAME, DateTime::Now());
    const std::filesystem::path localCopy = Util::DataPath() / Util::INIT_FILENAME;
    Log::Info("服务器init文件地址:{0}", url);
    Log::Info("本地init文件地址:{0}", localCopy.string());

    FetchFromServer(ctrl, url, "读取服务器Init文件出错：{0}", [&ctrl, localCopy](const std::string& text) {
        // A malformed answer, such as a network's log-in page, counts as no answer and replaces no copy.
        const VersionFile file = VersionFile::Parse(text);
        Files::Write(localCopy, text);
        Log::Info("写入服务器文件到本地initTxt:\n{0}", text);
        // Replaces the packaged addresses, so the manifest and resource requests that follow go to
        // the last server in this list.
        ctrl.DownloadServerUrls = file.serverUrls;
        ctrl.ServerVersionName = file.versionName;
        ctrl.ServerVersion = file.version;
        Log::Info("ServerVersion:{0}", file.version);
        Util::SetStartOptions(file.startOptions);
        ctrl.ChangeState<ParseServerVersionState>();
    });
}

// With server and package both at 10002, a last extraction of 10002 leads to the update and one of
// 10001 or -1 to an extraction. With the package at 10001, the player is asked about a new version
// first.
void ParseServerVersionState::Enter(StartupCtrl& ctrl) {
    Log::Info("--解析服务器版本");
    const int lastVersion = LastExtractedVersion();
    // Any difference counts, including a server that is older than the package.
    if (ctrl.ServerVersion != ctrl.StreamingVersion) {
        Log::Info("服务器版本({0})和streaming版本({1})不一致，有新版本", ctrl.ServerVersion, ctrl.StreamingVersion);
        ctrl.OnHaveNewVersion();
    } else if (lastVersion == ctrl.ServerVersion) {
        Log::Info("服务器版本({0})和本地版本({1})相同，检测小版本更新", ctrl.ServerVersion, lastVersion);
        ctrl.ChangeState<UpdateResourceState>();
    } else {
        Log::Info("服务器版本({0})和本地版本({1})不一致，解压streaming", ctrl.ServerVersion, lastVersion);
        ctrl.ChangeState<ExtractStreamingState>();
    }
}

void LoginState::Enter(StartupCtrl& ctrl) {
    const Action finish = Bind(&ctrl, &StartupCtrl::OnDownloadFinished);
    const auto fetchSaveIfNone = [&ctrl, finish](const std::string&) {
        // A save that is already on the device wins, and the cloud copy is not fetched over it.
        if (std::filesystem::exists(Service<Host>().PersistentFolder() / UserManager::SaveFileName))
            finish();
        else
            ctrl.StartRoutine(NetworkHelper::DownloadArchives(finish));
    };
    // A failed login also ends in `finish`, so being offline does not stop the start-up here.
    ctrl.StartRoutine(
        NetworkHelper::Login(Service<Host>().DeviceId(), fetchSaveIfNone, [finish](const std::string&) { finish(); }));
}

} // namespace Quorvane
