/*
 * Exercises the older speech and face bubbles through the notifications that open and close them.
 * A router passes a stay on to the bubble of its room, while a face bubble draws a random face
 * that suits a number of stars and closes for its own visitor. The bubbles are built by hand in
 * the loaded hall, and their nodes stay inactive until the fields are set, because waking already
 * relies on them.
 */
#include <set>

#include "foundation/notify/ex_notify.h"
#include "hall/bubbles/legacy_dialogue.h"
#include "hall/exhibition_ctrl.h"
#include "hall/records/hall_rows.h"
#include "hall/tables/exhibition_table_ctrl.h"
#include "hall/visitors/visitor_ctrl.h"
#include "support/game_test.h"

namespace Quorvane {
namespace {

class OlderBubbles : public GameTest {
protected:
    void SetUp() override { Play("hall"); }

    // Uses the first table found in the room. Without one the test is marked as failed and the
    // result is null.
    static std::shared_ptr<GiveCoinState> StayInRoom(int room) {
        for (const Ref<ExhibitionTableCtrl>& table : ExhibitionCtrl::Instance().TableList) {
            if (table->pTable->exhibition_room == room)
                return std::make_shared<GiveCoinState>(table);
        }
        ADD_FAILURE() << "no table in room " << room;
        return nullptr;
    }

    /// A visitor that is never woken: only who it is matters here.
    static Ref<VisitorCtrl> Visitor(std::string name) {
        const Ref<Node> node = Node::Create(std::move(name));
        node->SetActive(false);
        return node->AddComponent<VisitorCtrl>();
    }

    /// A face bubble as a template would give it: its fields are set before it wakes.
    static Ref<CDialogueCtrl> FaceBubble(const Ref<VisitorCtrl>& owner) {
        const Ref<Node> node = Node::Create("FaceBubble");
        // Adding the component to an inactive node delays its waking until SetActive(true) below,
        // when its pictures and owners are in place.
        node->SetActive(false);
        const Ref<CDialogueCtrl> bubble = node->AddComponent<CDialogueCtrl>();
        bubble->m_CExpression = Node::Create("Expression", node);
        bubble->m_ExpressionImg = Node::Create("Image", bubble->m_CExpression)->AddComponent<SpriteRenderer>();
        bubble->OwnerOpen = owner;
        // The owner is stored twice because there are two closing notifications, one carrying a
        // visitor and one a record.
        bubble->ExOwnerOpen = {.OwnerOpenInfo = owner, .Stars = 1};
        bubble->go = node;
        node->SetActive(true);
        return bubble;
    }

    // An empty name means that no face is showing, either because the holder is hidden or because
    // it has no sprite.
    static std::string Shown(const CDialogueCtrl& bubble) {
        const auto& sprite = bubble.m_ExpressionImg->sprite;
        return bubble.m_CExpression->IsActive() && sprite ? sprite->name : "";
    }
};

TEST_F(OlderBubbles, AStayReachesTheBubbleOfItsOwnRoomAndNoOther) {
    const Ref<ADialogueCtrl> first = Node::Create("Room1Bubble")->AddComponent<ADialogueCtrl>();
    const Ref<ADialogueCtrl> third = Node::Create("Room3Bubble")->AddComponent<ADialogueCtrl>();
    const Ref<DialogueCtrl> router = Node::Create("Dialogues")->AddComponent<DialogueCtrl>();
    // Room 3 is listed before room 1, so the right bubble is found only by comparing the room
    // numbers, not by position.
    router->InfoList = {{.RoomID = 3, .Prefab = &third->GetNode()}, {.RoomID = 1, .Prefab = &first->GetNode()}};
    EXPECT_TRUE(router->IsDialogue);

    const auto stay = StayInRoom(1);
    SendNotification(PEOPLE_DIALOGUE_OPEN, stay);
    EXPECT_EQ(first->lastStay, stay);
    EXPECT_EQ(third->lastStay, nullptr);

    // Room 2 has no entry, and the faces' notifications are only heard.
    SendNotification(PEOPLE_DIALOGUE_OPEN, StayInRoom(2));
    SendNotification(PEOPLE_EXPRE_OPEN, StayInRoom(3));
    SendNotification(PEOPLE_DI_EXPRE_OPEN, ExpreInfo{});
    EXPECT_EQ(first->lastStay, stay);
    EXPECT_EQ(third->lastStay, nullptr);

    // With no entries left, a stay for a room that was known before must be ignored without an
    // exception.
    router->InfoList.clear();
    EXPECT_NO_THROW(SendNotification(PEOPLE_DIALOGUE_OPEN, StayInRoom(1)));
}

TEST_F(OlderBubbles, AFaceSuitsTheStarsOfItsTable) {
    const Ref<CDialogueCtrl> bubble = FaceBubble(Visitor("Visitor"));
    EXPECT_FALSE(bubble->m_CExpression->IsActive());
    ASSERT_EQ(bubble->CList.size(), 4u);
    const std::set<std::string> every{"T_Expre_Like", "T_Expre_Smile", "T_Expre_But", "T_Expre_Halo"};

    // Only one star and three stars narrow the choice: one rules out Like, three leaves Like and
    // Smile. Other numbers, including 0 and -1, allow all four faces.
    const struct {
        int stars;
        std::set<std::string> allowed;
    } cases[] = {{1, {"T_Expre_Smile", "T_Expre_But", "T_Expre_Halo"}},
                 {3, {"T_Expre_Like", "T_Expre_Smile"}},
                 {0, every},
                 {2, every},
                 {4, every},
                 {-1, every}};
    for (const auto& [stars, allowed] : cases) {
        bubble->ExOwnerOpen.Stars = stars;
        std::set<std::string> seen;
        // The draw is random, so the set is collected over 200 tries. If four faces are equally
        // likely, the chance of missing a given one is 0.75 to the power of 200, which is
        // practically zero.
        for (int draw = 0; draw < 200; ++draw) {
            // Hiding the face before each draw keeps an old one from being counted again. A draw
            // that shows nothing would add an empty name and fail the comparison.
            bubble->m_CExpression->SetActive(false);
            bubble->OpenCExpreInfo();
            seen.insert(Shown(*bubble));
        }
        EXPECT_EQ(seen, allowed) << stars;
    }

    std::set<std::string> seen;
    for (int draw = 0; draw < 200; ++draw)
        bubble->OpenCExpre(), seen.insert(Shown(*bubble));
    EXPECT_EQ(seen, every);
}

TEST_F(OlderBubbles, AFaceWithNothingAllowedToDrawShowsNothingAndReturns) {
    const Ref<CDialogueCtrl> bubble = FaceBubble(Visitor("Visitor"));
    const auto like = std::ranges::find(bubble->CList, "T_Expre_Like", &PDialogue::Dialogue);
    ASSERT_NE(like, bubble->CList.end());
    // The braces copy the face before the list is replaced, so the iterator is still valid when it
    // is read.
    bubble->CList = {*like};
    bubble->OpenCExpreInfo(); // One star forbids the only face there is.
    EXPECT_FALSE(bubble->m_CExpression->IsActive());

    // An empty list is the other way to have nothing to draw, and both ways of opening must return
    // from it.
    bubble->CList.clear();
    bubble->OpenCExpre();
    bubble->OpenCExpreInfo();
    EXPECT_FALSE(bubble->m_CExpression->IsActive());
}

TEST_F(OlderBubbles, AFaceClosesOnlyForItsOwnVisitor) {
    const Ref<VisitorCtrl> owner = Visitor("Owner");
    const Ref<VisitorCtrl> other = Visitor("Other");
    const Ref<CDialogueCtrl> byVisitor = FaceBubble(owner);
    const Ref<CDialogueCtrl> byRecord = FaceBubble(owner);
    byVisitor->OwnerOpen = owner;
    // Without this owner the second bubble can be matched only through its record, so the closing
    // by visitor further down must pass it by.
    byRecord->OwnerOpen = {};

    SendNotification(PEOPLE_EXPRE_CLOSE, other);
    SendNotification(PEOPLE_DI_EXPRE_CLOSE, ExpreInfo{.OwnerOpenInfo = other, .Stars = 1});
    // A frame has to pass before the checks, so that a bubble closed by mistake would really be
    // gone.
    driver.Frames(1);
    ASSERT_TRUE(byVisitor && byRecord);

    SendNotification(PEOPLE_EXPRE_CLOSE, owner);
    driver.Frames(1);
    EXPECT_FALSE(byVisitor);
    ASSERT_TRUE(byRecord);

    // The record names three stars while the bubble was given one. It closes all the same, so the
    // visitor alone decides.
    SendNotification(PEOPLE_DI_EXPRE_CLOSE, ExpreInfo{.OwnerOpenInfo = owner, .Stars = 3});
    driver.Frames(1);
    EXPECT_FALSE(byRecord);
}

} // namespace
} // namespace Quorvane
