#include "garden/birds/bird_line.h"

namespace Quorvane {

REGISTER_COMPONENT(UI_Date);

void UI_Date::Init(const std::string& /*line*/) {
    // UNBUILT
}

} // namespace Quorvane
