#pragma once

#include <memory>

#include "hall/records/building_records.h"
#include "platform/core/ref.h"

// What the windows about building skins have in common.
namespace Quorvane {

class Image;
class Text;

void ShowSkin(const PBuildingSkin& row, Ref<Text> name, Ref<Image> icon);

/// In diamonds if the row asks for any, and otherwise in gold.
void ShowSkinPrice(const PBuildingSkin& row, Ref<Text> amount, Ref<Image> currency);

/// Shows the time until the skin arrives. False, with the text untouched, when there is none left.
bool ShowDeliveryTime(const UBuildingSkin& skin, Ref<Text> time);

/// Asks for the video that delivers a skin at once.
void DeliverByVideo(std::shared_ptr<UBuildingSkin> skin);

} // namespace Quorvane
