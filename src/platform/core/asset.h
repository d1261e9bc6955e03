#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace Quorvane {

/// Something read from the resource pack. It is shared by those who use it, and so outlives its bundle.
/// Each class of asset names its kind with `ASSET_KIND("sprite")`.
class Asset {
public:
    virtual ~Asset() = default;

    std::string name;
};

#define ASSET_KIND(kind) static constexpr std::string_view kAssetKind = kind;

/// The service that turns a reference written in content, such as a sprite's name, into the asset.
class AssetResolver {
public:
    virtual ~AssetResolver() = default;

    /// Null when there is no such asset.
    virtual std::shared_ptr<Asset> Resolve(std::string_view kind, std::string_view reference) = 0;
};

} // namespace Quorvane
