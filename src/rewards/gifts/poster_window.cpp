/*
 * Stacks the posters of the recorded festivals in one window. Ready makes a copy of m_ItemRoot for
 * each record and fills it through UpdateUiState, which has to run before the details button is
 * used because it sets the poster's festival. From then on each poster looks after itself: it can
 * open the details window, store the player's pop-up choice, or close, and the last one takes the
 * whole window with it.
 */
#include "channel/event_tracking.h"
#include "foundation/bases/component_singleton.h"
#include "foundation/const.h"
#include "foundation/localization/locale_manager.h"
#include "foundation/resources/bundle_manager.h"
#include "foundation/save/user_manager.h"
#include "foundation/tables/table_data.h"
#include "foundation/ui/ui_helper.h"
#include "foundation/ui/ui_manager.h"
#include "hall_windows/pins/hall_pin.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "platform/ui/toggle.h"
#include "rewards/gifts/details_window.h"
#include "rewards/gifts/festival_look.h"

namespace Quorvane {

/// The poster of one festival.
class UI_SpecialGiftItemCtrl final : public Component {
public:
    void UpdateUiState(const PSpecialGift& gift) {
        // Sent once for each poster filled, so two festivals in the window report two showings.
        EventTracking::OnTheDragonBoatFestivalEvent(kPosterShownAction, gift.id);
        SpecialGift = &gift;
        Widget<Text>("m_Title")->SetText(LocaleManager::GetTableTranslateString(gift, "name"));
        Widget<Text>("m_SurplusTime")->SetText(Hall().GetSurplusTime(gift));
        Widget<Text>("Collect/m_Content/m_Desc")
            ->SetText(LocaleManager::GetTableTranslateString(gift, "collect_Introduce"));
        // This goes on the poster's own Image and leaves its size alone, whereas
        // ShowFestivalSprite fits the icon below to its sprite.
        BundleManager::Instance().SetAssetBundleSprite(GetComponent<Image>(), Const::SPRITE_ATLAS_EXHIBITION,
                                                       gift.poster_icon);
        ShowFestivalSprite(Widget<Image>("Collect/m_Icon"), gift.skin_icon);
    }

private:
    static constexpr int kPosterShownAction = 2;

    template <class T>
    Ref<T> Widget(std::string_view path) const {
        return UIHelper::Get<T>(GetNode(), path);
    }

    void OnCreate() override {
        UIHelper::AddButtonClick(Widget<Button>("m_CloseBtn"), this, &UI_SpecialGiftItemCtrl::Close);
        UIHelper::AddButtonClick(Widget<Button>("Collect/m_DetailsBtn"), [this] {
            // Close may destroy this poster, so the festival has to be read before it.
            OpenFestivalDetails(*SpecialGift);
            Close();
        });
        UIHelper::AddToggleClick(Widget<Toggle>("Collect/m_Ejectbtn"), [](Ref<Toggle>, bool isOn) {
            // The choice belongs to the player and not to a festival, so the toggles of all
            // posters write the same value.
            Player().NoPopUpToday = isOn ? 1 : 0;
            MarkSaveChanged();
        });
    }

    void Close() {
        // The search starts at the parent and so counts this poster too: a result of 1 closes the
        // window, while 2 or more removes only this poster.
        if (GetNode().Parent()->FindAllInChildren<UI_SpecialGiftItemCtrl>().size() < 2)
            UIManager::Instance().CloseWndBy(Wnd::SpecialGift);
        else
            GetNode().Destroy();
    }

    // Null until UpdateUiState. It refers to a table row that the poster does not own.
    const PSpecialGift* SpecialGift = nullptr;
};

class UI_SpecialGift : public UIBase {
protected:
    void Init() override { FindWidget(m_ItemRoot, "m_ItemRoot"); }

    Ref<Node> m_ItemRoot;
};

/// A poster for each running festival, one over the other. It closes with the last of them.
class UI_SpecialGiftLogic final : public UI_SpecialGift {
    void Ready() override {
        // A copy, because filling a poster ends its festival if the time is up.
        for (const auto& record : std::vector(Hall().PSpecialGiftDate)) {
            const Ref<Node> poster = ShowCopy(*m_ItemRoot, GetNode());
            poster->GetComponent<UI_SpecialGiftItemCtrl>()->UpdateUiState(GetRow<PSpecialGift>(record->key));
        }
    }
};

class SpecialGiftProxy final : public ProxyBase<SpecialGiftProxy> {};

REGISTER_COMPONENT(UI_SpecialGiftItemCtrl);
REGISTER_COMPONENT(UI_SpecialGiftLogic);

} // namespace Quorvane
