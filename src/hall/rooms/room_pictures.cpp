/*
 * Builds a room's picture from a bundled prefab, hangs it under the component's own node and fills
 * in the room's name.
 */
#include "hall/rooms/room_pictures.h"

#include "foundation/const.h"
#include "foundation/resources/bundle_manager.h"
#include "foundation/ui/ui_helper.h"
#include "foundation/util/util.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace Quorvane {

REGISTER_COMPONENT(LockCtrl);
REGISTER_COMPONENT(AImageCtrl);
REGISTER_COMPONENT(UnlockCtrl);

// Both kinds of picture get the same box of 164 by 180 to scale into.
void RoomPicture::SetImgHeight(Ref<Image> image) {
    constexpr Vec2 kBox{164, 180};
    Util::ScaleIcon(image, kBox.x, kBox.y);
}

void LockCtrl::Init(const PExhibitionRoom& pRoom) {
    const Ref<Node> picture = BundleManager::Instance().InstantiateFrom(Const::SINGLE_UI_EXHIBIT_PATH, "m_BImage");
    Util::SetParent(picture, &GetNode());
    // Only the locked picture has its image scaled here; the unlocked one leaves that part as the
    // prefab has it.
    SetImgHeight(UIHelper::Get<Image>(picture, "m_DWuPinTu"));
    UIHelper::Get<Text>(picture, "m_DWuPinMing")->SetText(pRoom.name);
}

void UnlockCtrl::Init(const PExhibitionRoom& pRoom, const UExhibitionRoom& room) {
    const Ref<Node> picture = BundleManager::Instance().InstantiateFrom(Const::SINGLE_UI_EXHIBIT_PATH, "m_AImage");
    Util::SetParent(picture, &GetNode());
    UIHelper::Get<Text>(picture, "m_AWuPinMing")->SetText(pRoom.name);
    // The prefab must carry an AImageCtrl, as the result is used directly. Its Init is empty, so
    // the room's record has no effect on the picture.
    picture->GetComponent<AImageCtrl>()->Init(pRoom, room);
}

} // namespace Quorvane
