/*
 * Shows the number of the coming guess as a row of digit images, on a banner that closes after two
 * seconds. Ready fills the row and starts CloseLater, which sends TIGER_TIP_WND_CLOSE after
 * closing the window.
 */
#include "activity_halls/tiger/challenge/tiger_tip_window.h"

#include "activity_halls/tiger/tiger_game_ctrl.h"
#include "foundation/const.h"
#include "foundation/resources/bundle_manager.h"
#include "platform/core/text.h"
#include "platform/scene/template.h"
#include "platform/ui/image.h"

namespace Quorvane {
namespace {

constexpr float kBannerSeconds = 2;
constexpr const char* kCopyMark = "Clone";

Ref<Image> AppendCopy(Ref<Node> row, const Image& original) {
    const Ref<Node> copy = Instantiate(original.GetNode(), row);
    copy->SetName(original.GetNode().Name() + kCopyMark);
    copy->SetActive(true);
    return copy->GetComponent<Image>();
}

} // namespace

REGISTER_COMPONENT(UI_TigerTipLogic);

void ShowGuessNumber(Ref<Node> row, const Image& digit, const Image& unit) {
    // The mark that AppendCopy puts in a name tells old copies from the templates, so a second
    // call replaces the number instead of lengthening it.
    for (const Ref<Node>& child : row->Children()) {
        if (Contains(child->Name(), kCopyMark))
            child->DestroyNow();
    }
    // With 9 right guesses the text is "10": a copy for the 1, a copy for the 0, then the unit.
    for (const char figure : std::to_string(TigerGameCtrl::Instance().StoneProgress + 1)) {
        BundleManager::Instance().SetAssetBundleSprite(AppendCopy(row, digit), Const::SPRITE_ATLAS_TIGER_CHIP,
                                                       std::string(1, figure));
    }
    AppendCopy(row, unit);
}

void UI_TigerTip::Init() {
    FindWidget(m_Round, "m_Round");
    FindWidget(m_TimeImage, "m_Round/m_TimeImage");
    FindWidget(m_Ju, "m_Round/m_Ju");
}

void UI_TigerTipLogic::Ready() {
    ShowGuessNumber(m_Round, *m_TimeImage, *m_Ju);
    StartRoutine(CloseLater());
}

Routine UI_TigerTipLogic::CloseLater() {
    co_await Seconds(kBannerSeconds);
    CloseSelf();
    SendNotification(TIGER_TIP_WND_CLOSE);
}

} // namespace Quorvane
