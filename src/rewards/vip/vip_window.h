#pragma once

#include "foundation/ui/ui_base.h"

namespace Quorvane {

class UI_VipSystemList;

class UI_VipSystem : public UIBase {
protected:
    void Init() override;

    Ref<Button> m_Btn;
    Ref<Image> m_levelImage;
    Ref<Text> m_leveltext;
    Ref<Text> m_Curleveltext;
    Ref<Button> m_CloseBtn;
    Ref<Text> m_desc;
    Ref<Button> m_LefBut;
    Ref<Button> m_RitBut;
    Ref<UI_VipSystemList> m_ScrollView;
    Ref<Text> m_Text;
};

/// Pages through the VIP levels with their perks and conditions, and claims the current one when it is complete.
class UI_VipSystemLogic final : public UI_VipSystem {
    void Ready() override;
    void UpdataDesc(int level);
    void ButActive();
    void OnLeftButton() { UpdataDesc(nowLevel - 1); }
    void OnRightButton() { UpdataDesc(nowLevel + 1); }
    void UpLevel();
    const char* StatusKey() const;

    int nowLevel = 1;
};

} // namespace Quorvane
