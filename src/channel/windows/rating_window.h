#pragma once

#include "foundation/bases/component_singleton.h"
#include "foundation/ui/ui_base.h"

namespace Quorvane {

class UI_Rating : public UIBase {
protected:
    void Init() override;

    Ref<Image> m_Rating;
    Ref<Button> m_CancelButton;
};

/// Asks for a rating, and sends a player who gives five stars to the review page. Nothing opens it.
class UI_RatingLogic final : public UI_Rating {
    void Ready() override;
    void OnRatingChanged(int count);
    void OnCancelButtonClicked();
    Routine CancelWindow();
};

class RatingProxy final : public ProxyBase<RatingProxy> {};

} // namespace Quorvane
