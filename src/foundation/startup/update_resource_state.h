#pragma once

#include "foundation/startup/startup_ctrl.h"
#include "foundation/startup/version_file.h"

namespace Quorvane {

struct HttpResponse;

/// Brings the data folder up to the content server's state, one file at a time. The local manifest lists a file only
/// once it is whole on the disk, so an update that is cut short goes on from there at the next launch.
class UpdateResourceState final : public IFSMState<StartupCtrl>,
                                  public std::enable_shared_from_this<UpdateResourceState> {
    enum class EUpdateState { IDLE, STARTUP, UPDATING, FINISHED };

    static constexpr float kFirstGuessOfSpeed = 2097152;

    void Enter(StartupCtrl& ctrl) override;
    void Execute(StartupCtrl& ctrl) override;

    /// Deletes what the server has dropped, and lists what must be downloaded.
    void DiffDownloadFiles(const std::vector<VersionFileInfo>& serverFiles);
    void Download(StartupCtrl& ctrl);
    void DownOne(const StartupCtrl& ctrl, const VersionFileInfo& file);
    void ReportProgress(StartupCtrl& ctrl, const VersionFileInfo& file);
    void Store(const VersionFileInfo& file, const HttpResponse& response);
    void OfferRetry(StartupCtrl& ctrl, const VersionFileInfo& file, const std::string& error);
    void UpdateNetSpeed(float loaded);

    EUpdateState updateState = EUpdateState::IDLE;
    std::shared_ptr<const HttpResponse> request;
    std::vector<VersionFileInfo> needDownloadFiles;
    size_t curDownIndex = 0;

    // In bytes, and bytes a second.
    float totalSize = 0;
    float currLoadedSize = 0;
    float netSpeed = kFirstGuessOfSpeed;
    float lastNetSpeed = 0;

    float lastNetSpeedTime = 0;
    double startTime = 0;
};

namespace FileSizeConvert {

/// 1536 with one decimal is "1.5KB".
std::string GetAutoSizeString(double size, int decimals);

} // namespace FileSizeConvert
} // namespace Quorvane
