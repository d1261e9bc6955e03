#pragma once

#include <memory>
#include <string_view>

#include "platform/core/asset.h"

namespace Quorvane {

/// A file that is shipped as it is: a table, a page, a sound.
class TextAsset final : public Asset {
public:
    ASSET_KIND("Text")

    TextAsset(std::string_view bytes, std::shared_ptr<const void> owner) : text(bytes), owner_(std::move(owner)) {}

    /// Valid for as long as this asset is held.
    std::string_view text;

private:
    std::shared_ptr<const void> owner_;
};

} // namespace Quorvane
