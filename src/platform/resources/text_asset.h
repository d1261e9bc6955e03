#pragma once

#include <memory>
#include <string_view>

#include "platform/core/asset.h"
#include "platform/resources/mapped_file.h"

namespace Quorvane {

/// A file that is shipped as it is: a table, a page, a sound.
class TextAsset final : public Asset {
public:
    ASSET_KIND("Text")

    /// The bytes lie in `file`, when there is one.
    TextAsset(std::string_view bytes, std::shared_ptr<const MappedFile> file) : text(bytes), file_(std::move(file)) {}

    ~TextAsset() override {
        if (file_)
            file_->Evict();
    }

    /// Valid for as long as this asset is held.
    std::string_view text;

private:
    std::shared_ptr<const MappedFile> file_;
};

} // namespace Quorvane
