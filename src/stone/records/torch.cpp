/*
 * Fills each pool to its maximum and checks the gap saw's pool against the price of one window.
 */
#include "stone/records/torch.h"

#include "garden/villa_lib_proxy.h"
#include "platform/core/text.h"
#include "stone/booth/booth_manager.h"

namespace Quorvane {

void UTorch::SetGapPower(const PTorchPowerLevel& level) {
    iMaxTorchPower = level.provide_torch_power + VillaLibProxy::Instance().FindBirdAttri(PVillaRuiniao::kGapSawPower);
    fTorchPower = static_cast<float>(iMaxTorchPower);
}

void UTorch::SetRealTorchPower(const PRealTorchPowerLevel& level) {
    realMaxTorchPower = static_cast<float>(level.provide_torch_power);
    realTorchPower = realMaxTorchPower;
}

// The cast drops the fraction, so 29.9 does not pay for a cost of 30. Without a booth the answer
// is no.
bool UTorch::IsHavePower() const {
    const PBooth* booth = BoothManager::Instance().pBooth;
    return booth && static_cast<int>(fTorchPower) >= ParseInt(booth->consume_power_weight);
}

} // namespace Quorvane
