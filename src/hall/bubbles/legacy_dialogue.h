#pragma once

// An older design of the speech bubbles. It lies dormant: nothing sends the notifications that would open one.

#include <string_view>
#include <vector>

#include "hall/visitors/visitor_states.h"
#include "platform/render/sprite_renderer.h"

namespace Quorvane {

struct NotifyArgs;
struct PDialogue;

/// A visitor, and the stars of the table at which it stands.
struct ExpreInfo {
    Ref<VisitorCtrl> OwnerOpenInfo;
    int Stars = 0;

    FIELDS(OwnerOpenInfo, Stars)
};

/// A room's bubble for words. It shows nothing.
class ADialogueCtrl final : public Component {
public:
    void InitADialogue(std::shared_ptr<GiveCoinState> stay) { lastStay = std::move(stay); }

    std::shared_ptr<GiveCoinState> lastStay;
};

/// Hands a visitor's stay at a table to the bubble of that table's room.
class DialogueCtrl final : public Component {
public:
    struct Info {
        int RoomID = 0;
        Ref<Node> Prefab; ///< Carries the room's `ADialogueCtrl`.

        FIELDS(RoomID, Prefab)
    };

    std::vector<Info> InfoList;
    bool IsDialogue = true;

    COMPONENT_FIELDS(Component, InfoList, IsDialogue)

private:
    void OnCreate() override;
    void HandleNotification(const NotifyArgs& args);
};

/// A bubble that shows a face, until its visitor's closing notification.
class CDialogueCtrl final : public Component {
public:
    /// Shows any face, or one that suits the stars of `ExOwnerOpen`.
    void OpenCExpre();
    void OpenCExpreInfo();
    void SetDiaExpreTexture(std::string_view name);

    std::vector<const PDialogue*> CList;
    Ref<Node> m_CExpression;
    Ref<SpriteRenderer> m_ExpressionImg;
    Ref<VisitorCtrl> OwnerOpen;
    ExpreInfo ExOwnerOpen;
    Ref<Node> go; ///< What closing removes.

    COMPONENT_FIELDS(Component, m_CExpression, m_ExpressionImg, OwnerOpen, ExOwnerOpen, go)

private:
    void OnCreate() override;
    void HandleNotification(const NotifyArgs& args);
    void ShowFaceFor(int tableLevel);
};

} // namespace Quorvane
