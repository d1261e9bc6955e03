/*
 * Gives the festival screens one shared way to show a sprite, celebrate a currency's icon and
 * create a skeletal animation.
 */
#include "rewards/gifts/festival_look.h"

#include "foundation/const.h"
#include "foundation/resources/bundle_manager.h"
#include "foundation/sound/sound_manager.h"
#include "platform/animation/animator.h"
#include "platform/animation/skeleton.h"
#include "platform/ui/image.h"

namespace Quorvane {

void ShowFestivalSprite(Ref<Image> image, std::string_view sprite) {
    BundleManager::Instance().SetAssetBundleSprite(image, Const::SPRITE_ATLAS_EXHIBITION, sprite);
    image->SetNativeSize();
}

void CelebrateCollection(Ref<Image> icon) {
    icon->GetComponent<Animator>()->SetTrigger("Jump");
    PostSound("Play_Collection");
}

Ref<Node> NewFestivalAnimation(std::string_view name) {
    const Ref<Node> animation = BundleManager::Instance().InstantiateFrom("Single/UIPrefab/Skeletal/Gift", name);
    // Callers use the Skeleton without testing for it, so an instance that lacks one is destroyed
    // here and answered with nothing, like a failed load.
    if (!animation || animation->GetComponent<Skeleton>())
        return animation;
    animation->Destroy();
    return {};
}

} // namespace Quorvane
