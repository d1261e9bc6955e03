/*
 * Declares a short-lived window that listens for TIGER_SEC_INIT, keeps the stone that comes with
 * it, and starts the timed hand-over to the result as soon as it is ready.
 */
#pragma once

#include "foundation/bases/component_singleton.h"
#include "foundation/ui/ui_base.h"

namespace Quorvane {

class SlicedStone;

class UI_TigerSec : public UIBase {};

/// The splash between the winning guess and the prize.
class UI_TigerSecLogic final : public UI_TigerSec {
    void SetInterestNotify() override { mNotificationList = {TIGER_SEC_INIT}; }
    void Ready() override { StartRoutine(LeadToResult()); }
    void HandleNotification(const NotifyArgs& args) override;
    Routine LeadToResult();

    Ref<SlicedStone> slicedStone;
};

class TigerSecProxy final : public ProxyBase<TigerSecProxy> {};

} // namespace Quorvane
