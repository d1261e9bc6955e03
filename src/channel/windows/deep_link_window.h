#pragma once

#include <string_view>

#include "foundation/bases/component_singleton.h"
#include "foundation/ui/ui_base.h"

namespace Quorvane {

/// An app of the publisher's parent firm that may open the game, and so be gone back to: its addresses begin with
/// `prefix`.
struct PartnerApp {
    std::string_view prefix;
    std::string_view name;
};

inline constexpr PartnerApp kPartnerApps[] = {
    {"zendryvideo://", "青竹视频"}, {"zendrylite://", "青竹轻享"}, {"zendrynews://", "青竹早报"},
    {"zendryread://", "青竹书斋"},  {"zendryplay://", "青竹乐园"},
};

class UI_DeepLink : public UIBase {
protected:
    void Init() override;

    Ref<Button> m_DeepButton;
};

/// A button that leads back to the app that opened the game.
class UI_DeepLinkLogic final : public UI_DeepLink {
    void Ready() override;
    void OnDeepButtonClicked();

public:
    /// The address after "backurl=" in the launch link; empty when the link names none.
    static std::string GetBackUrl();

    /// Whatever app started the game chose the address, so only a web page or one of the partner apps is gone back to:
    /// a desktop's opener also runs remote shares, shells and editors. The one check for the label and the click, and
    /// it holds the system's own, so that a button that names an app also opens it.
    static bool MayGoBackTo(std::string_view backUrl);
};

class DeepLinkProxy final : public ProxyBase<DeepLinkProxy> {};

} // namespace Quorvane
