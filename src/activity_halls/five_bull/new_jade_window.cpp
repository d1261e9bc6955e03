/*
 * Fills the pop-up that announces a jade for a five-bull challenge. The notification brings the
 * exhibition table, from which the window checks that the activity in play owns it; Announce then
 * writes the texts and starts both the picture and the closing timer. A notification without a
 * table is passed over, while a table that fits no activity in play closes the window at once.
 */
#include "activity_halls/five_bull/new_jade_window.h"

#include "activity_halls/common/collection.h"
#include "activity_halls/five_bull/activity_reports.h"
#include "activity_halls/five_bull/wu_niu_ctrl.h"
#include "activity_halls/five_bull/wu_niu_lib_ctrl.h"
#include "foundation/localization/locale_manager.h"
#include "foundation/sound/sound_manager.h"
#include "foundation/tables/table_manager.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace Quorvane {
namespace {

constexpr float kExposureSeconds = 0.1f;
constexpr float kShownSeconds = 5;

} // namespace

REGISTER_COMPONENT(UI_WuNiuJadeVFXLogic);

void UI_WuNiuJadeVFX::Init() {
    FindWidget(m_Icon, "Root/m_Icon");
    FindWidget(m_Name, "Root/m_Name");
    FindWidget(m_Collect, "Root/m_Collect");
}

void UI_WuNiuJadeVFXLogic::Ready() {
    PostSound("Play_BGM_GongXiTanChuang");
    m_Icon->SetActive(false);
}

void UI_WuNiuJadeVFXLogic::HandleNotification(const NotifyArgs& args) {
    // A redeem code travels under the same id.
    const auto* table = args.Args.As<const PExhibitionTable*>();
    if (!table)
        return;

    // The last jade has ended its challenge by now, so that one is known through the booth.
    const auto activity = WuNiuCtrl::ActivityInPlay();
    if (!activity) {
        Log::Error("UI_WuNiuJadeVFXLogic GetCurrentFightingActivity NUll ");
        CloseWnd();
    } else if (!OwnsTable(GetRow<PWuNiuRoomActivity>(activity->ProtoId), table->id)) {
        Log::Error("UI_WuNiuJadeVFXLogic table id not in the activity");
        CloseWnd();
    } else {
        Announce(*table, *activity);
    }
}

void UI_WuNiuJadeVFXLogic::Announce(const PExhibitionTable& table, const URoomActivity& activity) {
    const auto& row = GetRow<PWuNiuRoomActivity>(activity.ProtoId);
    const size_t needed = TablesOf(row).size();
    m_Name->SetText(LocaleManager::GetString("string_format_0012", table.name));
    m_Collect->SetText(LocaleManager::GetString("string_format_0010", activity.Jades.size(), needed));
    // An activity of five tables is reported at 5 of 5 jades, not at 4 of 5.
    if (activity.Jades.size() == needed) {
        Log::Info("挑战完成");
        ReportActivityCompleted(row);
    }
    // The routine and the timer run side by side: the picture appears after 0.1 seconds, well
    // within the 5 seconds that the window stays.
    StartRoutine(TakePicture(WuNiuLibCtrl::Instance().GetActivityCtrlById(activity.Id)));
    CallLater(kShownSeconds, [this] { CloseWnd(); });
}

Routine UI_WuNiuJadeVFXLogic::TakePicture(Ref<WuNiuItemCtrl> slot) {
    // Ready has hidden the icon, and it is uncovered only after the wait, so nothing it holds in
    // the first 0.1 seconds is seen. Filming is switched off last.
    slot->ShowLiveIn(*m_Icon);
    co_await Seconds(kExposureSeconds);
    m_Icon->SetActive(true);
    slot->SetFilming(false);
}

} // namespace Quorvane
