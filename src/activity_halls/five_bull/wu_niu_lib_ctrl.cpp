/*
 * Registers the five-bull library's component, whose behaviour comes from ActivityLibrary.
 */
#include "activity_halls/five_bull/wu_niu_lib_ctrl.h"

namespace Quorvane {

REGISTER_COMPONENT(WuNiuLibCtrl);

} // namespace Quorvane
