/*
 * Gives each layer name an index on first use, which is also its bit in a mask.
 */
#include "platform/scene/layer.h"

#include <deque>
#include <stdexcept>

#include "platform/core/text.h"

namespace Quorvane {
namespace {

constexpr size_t kMostLayers = 64;

std::deque<std::string>& LayerNames() {
    // Each thread numbers its own layers, so a Layer has meaning only on the thread that made it.
    // A deque keeps views of earlier names valid as it grows.
    thread_local std::deque<std::string> names = {"Default"};
    return names;
}

} // namespace

Layer::Layer(std::string_view name) {
    auto& names = LayerNames();
    const auto index = static_cast<size_t>(std::ranges::find(names, name) - names.begin());
    // Reached only by a new name when all 64 bits are taken.
    if (index == kMostLayers)
        throw std::length_error("too many layers to add \"" + std::string(name) + "\"");
    if (index == names.size())
        names.emplace_back(name);
    index_ = static_cast<std::uint8_t>(index);
}

std::string_view Layer::Name() const {
    return LayerNames()[index_];
}

LayerMask::LayerMask(std::initializer_list<Layer> layers) {
    for (const Layer layer : layers)
        bits_ |= layer.Bit();
}

LayerMask LayerMask::All() {
    LayerMask mask;
    // Covers layers that are named later, too.
    mask.bits_ = ~std::uint64_t{0};
    return mask;
}

LayerMask LayerMask::FromText(std::string_view names) {
    if (names == "*")
        return All();
    LayerMask mask;
    // With "UI" at index 1 and "Effects" at 2, "UI; Effects" gives 2 | 4 = 6.
    for (const std::string& name : SplitNonEmpty(names, ';'))
        mask.bits_ |= Layer(Trim(name)).Bit();
    return mask;
}

} // namespace Quorvane
