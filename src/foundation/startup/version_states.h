#pragma once

#include "foundation/startup/startup_ctrl.h"

namespace Quorvane {

/// Reads the packaged version file.
class StartupState final : public IFSMState<StartupCtrl> {
    void Enter(StartupCtrl& ctrl) override;
};

/// Fetches the content server's version file.
class GetServerVersionState final : public IFSMState<StartupCtrl> {
    void Enter(StartupCtrl& ctrl) override;
};

/// Decides between a new version of the game, an extraction and an update.
class ParseServerVersionState final : public IFSMState<StartupCtrl> {
    void Enter(StartupCtrl& ctrl) override;
};

/// The resources are ready.
class FinishedState final : public IFSMState<StartupCtrl> {
    void Enter(StartupCtrl& ctrl) override { ctrl.OnDownloadFinished(); }
};

/// Fetches the cloud save of a device that has none of its own. No path of the start-up leads here.
class LoginState final : public IFSMState<StartupCtrl> {
    void Enter(StartupCtrl& ctrl) override;
};

} // namespace Quorvane
