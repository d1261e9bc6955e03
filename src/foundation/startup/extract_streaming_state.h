#pragma once

#include "foundation/startup/startup_ctrl.h"
#include "foundation/startup/version_file.h"

namespace Quorvane {

/// Copies the package's resources into the data folder and unpacks its archives there, one file at a time.
/// The version is recorded last, so an extraction that is cut short is done again in full.
class ExtractStreamingState final : public IFSMState<StartupCtrl>,
                                    public std::enable_shared_from_this<ExtractStreamingState> {
    enum class EExtractState { IDLE, STARTUP, EXTRACTING, FINISHED };

    void Enter(StartupCtrl&) override { extraState = EExtractState::STARTUP; }
    void Execute(StartupCtrl& ctrl) override;
    void Begin(StartupCtrl& ctrl);
    void Advance(StartupCtrl& ctrl);
    void CopyEntry(StartupCtrl& ctrl, const VersionFileInfo& entry);
    static void Finish(StartupCtrl& ctrl);

    EExtractState extraState = EExtractState::IDLE;
    bool bOneExtracting = false;
    std::vector<VersionFileInfo> extractList;
    size_t curIndex = 0;
};

} // namespace Quorvane
