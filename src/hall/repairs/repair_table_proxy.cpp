#include "hall/repairs/repair_table_proxy.h"

namespace Quorvane {

void RepairTableProxy::StartRepairTable(int /*tableId*/) {
    // UNBUILT
}

} // namespace Quorvane
