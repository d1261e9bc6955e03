/*
 * Startup builds the state machine and enters StartupState, and Update drives the machine until a
 * state reports through OnDownloadFinished that the resources are ready. The machine is then
 * destroyed, the bundle manager is initialised, and StartData brings up the managers and requests
 * the lobby's atlases. From there Update only counts finished preloads, and loads the lobby when
 * the count is full. The states pass versions and addresses to each other through the controller's
 * public fields, and the controller reaches the loading window through notifications. Halt ends
 * either half by dropping the machine.
 */
#include "foundation/startup/startup_ctrl.h"

#include <filesystem>
#include <string>
#include <vector>

#include "foundation/const.h"
#include "foundation/game_setting.h"
#include "foundation/localization/locale_manager.h"
#include "foundation/notify/ex_notify.h"
#include "foundation/resources/bundle_manager.h"
#include "foundation/resources/bundle_registry.h"
#include "foundation/resources/load_scene_manager.h"
#include "foundation/resources/sprite_atlas_loader.h"
#include "foundation/save/user_manager.h"
#include "foundation/startup/damaged_file.h"
#include "foundation/startup/extract_streaming_state.h"
#include "foundation/startup/version_states.h"
#include "foundation/tables/table_manager.h"
#include "foundation/ui/ui_helper.h"
#include "foundation/util/paths.h"
#include "platform/core/format.h"
#include "platform/core/text.h"
#include "platform/host/host.h"
#include "platform/host/preferences.h"
#include "rewards/quests/quest_manager.h"
#include "stone/booth/booth_manager.h"

namespace Quorvane {
namespace {

/// Where on the bar the resources are ready, and how much of it the preloads then fill.
constexpr float finishedProgress = 0.6f;
// Together with finishedProgress this moves the bar from 0.6 to 0.8 while the atlases load.
constexpr float kPreloadShare = 0.2f;
constexpr const char* kEnteringText = "正在进入游戏……";
constexpr const char* kDamagedFileText = "游戏无法启动：文件“{0}”缺失或已损坏。";
constexpr const char* kKeptPreferencesText = "设置文件已损坏，原样另存为\n{0}\n设置和新手引导从头开始。";
constexpr const char* kUnsavedPreferencesText = "设置文件已损坏且无法写入，\n这次改动的设置不会保存。";
constexpr const char* kUnreadablePreferencesText =
    "设置文件无法打开，设置和新手引导\n这次从头开始，改动不会保存，\n原来的文件保持不动。";
constexpr const char* kHaltedText = "游戏无法启动，请重新安装后再试。";

/// The atlases that the lobby needs at once: the common ones, and those of the jade on the player's tables.
std::vector<std::string> BundlesToPreload() {
    // These seven go in unconditionally, so the list is never empty and CheckPreloadFinished can
    // divide by its size.
    std::vector<std::string> bundles = {
        Const::SPRITE_ATLAS_COMMON,         Const::SPRITE_ATLAS_EXHIBITION,      Const::SPRITE_ATLAS_EXHIBITION_BG,
        Const::SPRITE_ATLAS_EXHIBITION_BG2, Const::SPRITE_ATLAS_EXHIBITION_WALL, Const::SPRITE_ATLAS_EXHIBITION_TABLE,
        Const::SPRITE_ATLAS_SLICE_STONE,
    };
    for (const auto& room : Hall().RoomList) {
        for (const auto& table : room->TableList) {
            const PExhibitionTable* row = TableManager::Instance().GetPExhibitionTableByKey(table->ProtoId);
            // A table without a configuration row has no atlas_id to build a name from, so it adds
            // nothing.
            if (!row)
                continue;
            std::string bundle = Format("{0}/SP_ExhibitionJade{1}.ab", Const::SPRITE_ATLAS_BASE_PATH, row->atlas_id);
            // Tables can share an atlas, which is then requested and counted once.
            if (std::ranges::count(bundles, bundle) == 0)
                bundles.push_back(std::move(bundle));
        }
    }
    return bundles;
}

} // namespace

REGISTER_COMPONENT(StartupCtrl);

void StartupCtrl::Startup() {
    // Taken once per launch, so the resource addresses of one run carry the same value.
    Random = DateTime::Now().ToString("yyyyMMddHHmmss");
    FSM = std::make_unique<Quorvane::FSM<StartupCtrl>>(*this);
    // The machine has to exist by now, since ChangeState does nothing while FSM is null.
    ChangeState<StartupState>();
}

void StartupCtrl::Update() {
    try {
        if (FSM)
            FSM->Update();
    } catch (const std::runtime_error& error) {
        // The call into the machine has unwound by now, so Halt can destroy the machine that
        // threw.
        Halt(error);
    }
    // Stays outside the test for FSM, because preloading begins after Clear has removed the
    // machine.
    CheckPreloadFinished();
}

void StartupCtrl::SetProgress(float progress, const std::string& desc) {
    SendNotification(C_BUNDLE_LOADING_PROGRESS, ArgMap{{"progress", progress}, {"desc", desc}});
}

// StreamingVersionName must be filled in first; StartupState does so just before it calls this.
void StartupCtrl::SetVersion() {
    GameSetting::GameVersion() = StreamingVersionName;
    SendNotification(C_SET_VERSION, StreamingVersionName);
}

void StartupCtrl::OnHaveNewVersion() {
    // A yes opens the link and leaves the state as it is. A no takes the same way as an
    // unreachable server and goes on to ExtractStreamingState.
    const StartupChoice callback = [self = Ref(this)](bool wantsUpdate) {
        if (wantsUpdate)
            Service<Host>().OpenLink(self->BigVersionDownUrl);
        else
            self->OnReadServerFileError();
    };
    SendNotification(C_BUNDLE_HAVE_NEW_VERSION, ArgMap{{"version", ServerVersionName}, {"callback", callback}});
}

void StartupCtrl::OnReadServerFileError() {
    // Cleared before the change of state, so ExtractStreamingState finds it false on entry.
    UsePatchUpdate = false;
    ChangeState<ExtractStreamingState>();
}

void StartupCtrl::OnDownloadBundleError(const std::string& error, StartupChoice callback) {
    SendNotification(C_BUNDLE_DOWNLOAD_ERROR, ArgMap{{"error", error}, {"callback", callback}});
}

void StartupCtrl::OnDownloadFinished() {
    SetProgress(finishedProgress, kEnteringText);
    OnAllFinished();
}

void StartupCtrl::OnAllFinished() {
    Clear();
    BundleManager::Instance().Initialize(Bind(this, &StartupCtrl::StartData));
}

// Can be called again when the machine is gone, as happens when StartData fails and Halt follows
// OnAllFinished.
void StartupCtrl::Clear() {
    if (FSM)
        FSM->Clear();
    FSM.reset();
}

void StartupCtrl::Halt(const std::exception& error) {
    Log::Error("{}", error.what());
    Clear();
    // The log's reasons are for developers; the player is told in the game's own words which file is at fault.
    const auto* damaged = dynamic_cast<const DamagedFile*>(&error);
    // Only a DamagedFile carries a file name to show; for other errors the general text stands in.
    SetProgress(0, damaged ? Format(kDamagedFileText, damaged->file) : kHaltedText);
}

void StartupCtrl::StartData() {
    try {
        // Tested before the tables are read out of their bundle, so a broken manifest is reported
        // under its own name and not as a missing table.
        if (!BundleRegistry::Instance().HasManifest())
            throw DamagedFile(Util::MANIFEST_ASSETBUNDLE_NAME,
                              Format("{0} is missing or damaged", Util::MANIFEST_ASSETBUNDLE_NAME));
        LocaleManager::Instance().Init();
        TableManager::Instance().LoadTableData();
        UserManager::Instance().Startup();
    } catch (const std::exception& error) {
        // The early return leaves preloadFinishedCount at kNotPreloading, so Update does not go on
        // to the lobby.
        Halt(error);
        return;
    }
    QuestManager::Instance().Startup();
    BoothManager::Instance().Startup();
    SpriteAtlasLoader::Instance().Startup();
    // Has to follow LoadTableData, as BundlesToPreload looks up table rows.
    PreLoadingBundle();

    TellOfDamagedFiles();
}

// In one message, as a second would replace the first.
void StartupCtrl::TellOfDamagedFiles() {
    std::vector<std::string> notices;
    // The notice about the save stands above the one about the preferences. When neither has
    // anything to tell, no message is shown.
    if (std::string notice = UserManager::Instance().StartNotice(); !notice.empty())
        notices.push_back(std::move(notice));
    const Preferences& preferences = Service<Preferences>();
    switch (preferences.WhatOpeningFound()) {
    case Preferences::Found::Whole:
        break;
    case Preferences::Found::KeptAside:
        notices.push_back(Format(kKeptPreferencesText, preferences.KeptAsideAs().filename().string()));
        break;
    case Preferences::Found::Unkept:
        notices.emplace_back(kUnsavedPreferencesText);
        break;
    case Preferences::Found::Unreadable:
        notices.emplace_back(kUnreadablePreferencesText);
        break;
    }
    if (!notices.empty())
        UIHelper::ShowMessage(Join(notices, "\n"));
}

void StartupCtrl::PreLoadingBundle() {
    const std::vector<std::string> preloadBundle = BundlesToPreload();
    // Both counters are set before the first request, so that a callback that runs at once is
    // counted and not wiped out.
    preloadFinishedCount = 0;
    preloadTotalCount = static_cast<int>(preloadBundle.size());
    for (const std::string& bundle : preloadBundle) {
        // The asset is named like its bundle, without folder and extension:
        // "SP_ExhibitionJade3.ab" holds "SP_ExhibitionJade3".
        const std::string atlas = std::filesystem::path(bundle).stem();
        // The callback ignores its argument, so the count is of answers, whatever they brought.
        BundleManager::Instance().LoadBundleAsync(bundle, atlas,
                                                  [self = Ref(this)](auto) { ++self->preloadFinishedCount; });
    }
}

void StartupCtrl::CheckPreloadFinished() {
    if (preloadFinishedCount == kNotPreloading)
        return;
    // The float factor comes first, so no integer division cuts the share to zero: 2 of 8 atlases
    // give 0.6 + 0.2 * 2 / 8 = 0.65.
    SetProgress(finishedProgress + kPreloadShare * preloadFinishedCount / preloadTotalCount, kEnteringText);
    if (preloadFinishedCount >= preloadTotalCount) {
        // Back to the marker, so that the next Update returns early and the scene is requested
        // once.
        preloadFinishedCount = kNotPreloading;
        LoadSceneManager::Instance().LoadScene("lobby");
    }
}

} // namespace Quorvane
