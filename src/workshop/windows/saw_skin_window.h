#pragma once

#include "foundation/bases/component_singleton.h"
#include "foundation/ui/ui_base.h"

namespace Quorvane {

class ScrollView;
struct PSawTable;

class UI_SawSkin : public UIBase {
protected:
    void Init() override;

    Ref<Node> m_Page;
    Ref<Node> m_Item;
    Ref<Node> m_Grid;
    Ref<ScrollView> m_ScrollView;
    Ref<Button> m_BackBtn;
    Ref<Node> m_Pagination;
};

/// Lists the saw tables in pages. The stone cannot be dragged while it is open.
class UI_SawSkinLogic final : public UI_SawSkin {
    void Ready() override;
    void OnClear() override;
    void BuildList();
};

/// One saw table of the list.
class UI_SawItemCtrl final : public Component {
public:
    void Init(const PSawTable& row);

private:
    void OnCreate() override;
    void OnClick();
    bool IsLocked() const;

    Ref<Image> bgImage;
    Ref<Button> itemBtn;
    Ref<Image> sawImg;
    Ref<Node> selectedImage;
    Ref<Text> title;
    Ref<Node> lockedImg;
    Ref<Text> lockLevelText;
    const PSawTable* pSawTable = nullptr;
};

class SawSkinProxy final : public ProxyBase<SawSkinProxy> {};

} // namespace Quorvane
