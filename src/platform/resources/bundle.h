#pragma once

#include <filesystem>
#include <memory>
#include <string_view>
#include <vector>

#include "platform/core/asset.h"

namespace Quorvane {

class MappedFile;

/// An opened bundle file. Each asset is decoded when it is first asked for, and (but for texts) then kept.
class Bundle {
public:
    /// Throws std::runtime_error, naming the file, when it is missing or no bundle.
    explicit Bundle(const std::filesystem::path& file);
    ~Bundle();

    /// Null when it has no such asset; throws when the asset is damaged. Names ignore case; an empty kind is any kind.
    std::shared_ptr<Asset> Load(std::string_view kind, std::string_view name);

    template <class T>
    std::shared_ptr<T> Load(std::string_view name) {
        return std::static_pointer_cast<T>(Load(T::kAssetKind, name));
    }

    /// Whether the file is still the one that was opened.
    bool IsCurrent() const;
    /// Whether anything that it has decoded is held elsewhere.
    bool IsInUse() const;

private:
    struct Slot;

    std::shared_ptr<Asset> Decode(Slot& slot);

    std::shared_ptr<const MappedFile> file_;
    std::vector<Slot> slots_;
};

} // namespace Quorvane
