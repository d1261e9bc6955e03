#include "hall/thieves/thief_hp_bar.h"

namespace Quorvane {

REGISTER_COMPONENT(UI_ThiefHpBarCtrl);

void UI_ThiefHpBarCtrl::Init(Ref<ThiefCtrl>) {
    // UNBUILT
}

} // namespace Quorvane
