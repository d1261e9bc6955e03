/*
 * Shows which saw table the player gets next, or that the best one is already theirs. Ready picks
 * a single row from the player's level and fills the icon, name and note from it. The window
 * changes nothing in the save, and its one button just closes it.
 */
#include "foundation/const.h"
#include "foundation/localization/locale_manager.h"
#include "foundation/resources/bundle_manager.h"
#include "foundation/save/user_manager.h"
#include "foundation/tables/table_manager.h"
#include "foundation/ui/ui_base.h"
#include "foundation/ui/ui_helper.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace Quorvane {

/// A note on the next saw table, which comes by itself with the hall's level.
class UI_SawLevelUpLogic final : public UIBase {
    void Init() override {
        FindWidget(m_Icon, "Root/m_Icon");
        FindWidget(m_Name, "Root/m_Name");
        FindWidget(m_Note, "Root/m_Note");
        FindWidget(m_Confirm, "Root/m_Confirm");
    }

    void Ready() override {
        UIHelper::AddButtonClick(m_Confirm, this, &UI_SawLevelUpLogic::CloseSelf);

        // The last row only marks the end of the levels.
        const int level = Player().SawTableLevel;
        // Looks two rows ahead, since the next row is a real saw only if another follows it. With
        // ids 1 to 6, level 4 finds row 6 and shows row 5, while level 5 finds no row 7 and shows
        // its own row as the best.
        const bool hasBest = !FindRow<PSawTable>(level + 2);
        const PSawTable& shown = GetRow<PSawTable>(hasBest ? level : level + 1);
        BundleManager::Instance().SetAssetBundleSprite(m_Icon, Const::SPRITE_ATLAS_SAW_TABLE, shown.icon);
        m_Name->SetText(LocaleManager::GetTableTranslateString(shown, "name"));
        m_Note->SetText(hasBest ? LocaleManager::GetString("saw_note_best")
                                : LocaleManager::GetString("saw_note_next", shown.require_level));
    }

    Ref<Image> m_Icon;
    Ref<Text> m_Name;
    Ref<Text> m_Note;
    Ref<Button> m_Confirm;
};

REGISTER_COMPONENT(UI_SawLevelUpLogic);

} // namespace Quorvane
