#pragma once

#include <cstdint>
#include <initializer_list>
#include <string_view>

namespace Quorvane {

/// A named group of nodes that cameras and queries can include or leave out. A layer exists once it is named.
class Layer {
public:
    /// The layer "Default".
    Layer() = default;
    Layer(std::string_view name);
    Layer(const char* name) : Layer(std::string_view(name)) {}

    std::string_view Name() const;
    std::uint64_t Bit() const { return std::uint64_t{1} << index_; }
    bool operator==(const Layer&) const = default;

private:
    std::uint8_t index_ = 0;
};

/// A set of layers. In content: their names separated by ";", or "*" for all.
class LayerMask {
public:
    LayerMask() = default;
    LayerMask(Layer layer) : bits_(layer.Bit()) {}
    LayerMask(std::string_view name) : LayerMask(Layer(name)) {}
    LayerMask(const char* name) : LayerMask(Layer(name)) {}
    LayerMask(std::initializer_list<Layer> layers);

    static LayerMask All();
    static LayerMask FromText(std::string_view names);

    bool Contains(Layer layer) const { return (bits_ & layer.Bit()) != 0; }

private:
    std::uint64_t bits_ = 0;
};

} // namespace Quorvane
