#include "garden/villa_lib_proxy.h"

namespace Quorvane {

int VillaLibProxy::FindBirdAttri(int /*kind*/) const {
    return {}; // UNBUILT
}

void VillaLibProxy::AddBirdAttri(int /*kind*/, int /*amount*/) {
    // UNBUILT
}

void VillaLibProxy::NewVillaBird(int /*treeLevelId*/) {
    // UNBUILT
}

int VillaLibProxy::CurrencyCount(int /*type*/) const {
    return {}; // UNBUILT
}

void VillaLibProxy::ChangeCurrency(int /*type*/, int /*amount*/) {
    // UNBUILT
}

void VillaLibProxy::CurrencyIcon(int /*type*/, Ref<Image> /*image*/) const {
    // UNBUILT
}

std::string VillaLibProxy::GetRemainTimeStr(double /*seconds*/) const {
    return {}; // UNBUILT
}

double VillaLibProxy::BirdTime() const {
    return {}; // UNBUILT
}

void VillaLibProxy::Update() {
    // UNBUILT
}

void VillaLibProxy::CompleteGrowth(UVillaTree& /*tree*/) {
    // UNBUILT
}

} // namespace Quorvane
