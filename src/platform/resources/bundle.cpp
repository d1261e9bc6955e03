#include "platform/resources/bundle.h"

#include <fmt/format.h>

#include <algorithm>

#include "platform/core/text.h"
#include "platform/resources/asset_formats.h"
#include "platform/resources/asset_kinds.h"
#include "platform/resources/mapped_file.h"
#include "platform/resources/text_asset.h"

namespace Quorvane {

struct Bundle::Slot {
    BundleEntry entry;
    std::shared_ptr<Asset> asset;
    bool isBeingDecoded = false;
};

Bundle::Bundle(const std::filesystem::path& file) : file_(std::make_shared<MappedFile>(file)) {
    try {
        for (const BundleEntry& entry : DecodeBundle(file_->Bytes()))
            slots_.push_back({entry});
    } catch (const std::runtime_error& error) {
        throw std::runtime_error(fmt::format("{} is damaged: {}", file.string(), error.what()));
    }
}

Bundle::~Bundle() = default;

std::shared_ptr<Asset> Bundle::Load(std::string_view kind, std::string_view name) {
    for (Slot& slot : slots_) {
        if (!(kind.empty() || slot.entry.kind == kind) || !EqualsIgnoringCase(slot.entry.name, name))
            continue;
        // A text costs nothing to make again, and gives its memory back when its reader drops it.
        if (slot.entry.kind == TextAsset::kAssetKind)
            return Decode(slot);
        if (!slot.asset)
            slot.asset = Decode(slot);
        return slot.asset;
    }
    return nullptr;
}

std::shared_ptr<Asset> Bundle::Decode(Slot& slot) {
    if (slot.isBeingDecoded)
        throw std::runtime_error(fmt::format("\"{}\" refers to itself", slot.entry.name));
    slot.isBeingDecoded = true;
    const std::unique_ptr<Slot, void (*)(Slot*)> unmark(&slot, [](Slot* marked) { marked->isBeingDecoded = false; });
    return DecodeAsset(slot.entry, file_);
}

bool Bundle::IsCurrent() const {
    return file_->IsCurrent();
}

bool Bundle::IsInUse() const {
    // Textures hold the file. So an atlas always stays, and is never decoded a second time beside sprites in use.
    const auto isHeld = [](const Slot& slot) { return slot.asset.use_count() > 1; };
    return file_.use_count() > 1 || std::ranges::any_of(slots_, isHeld);
}

} // namespace Quorvane
