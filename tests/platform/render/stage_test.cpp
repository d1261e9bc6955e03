/*
 * Checks the order in which the stage hands out drawables and cameras. The fixture spawns one
 * camera looking along z from -10, each test adds a small scene, and the names that come back from
 * the stage are compared with the expected order. Nothing is drawn, and no frame has to pass
 * between a change and the next query.
 */
#include "platform/render/stage.h"

#include "platform/render/camera.h"
#include "platform/render/drawable.h"
#include "platform/render/mesh_renderer.h"
#include "support/world_test.h"

namespace Quorvane {
namespace {

using testing::ElementsAre;

class StageTest : public WorldTest {
protected:
    template <class T>
    static std::vector<std::string> NamesOf(const std::vector<T*>& components) {
        std::vector<std::string> names;
        for (const T* component : components)
            names.push_back(component->GetNode().Name());
        return names;
    }

    std::vector<std::string> Painted() const { return NamesOf(Service<Stage>().SeenBy(*camera)); }

    Ref<Camera> camera = Spawn(R"(<Camera name="Eye" pos="0 0 -10" cullingMask="Default"/>)")->GetComponent<Camera>();
};

// Layer outranks order, so bubble comes last despite its -5, and order outranks depth, so coin
// follows near although it lies farther off. The 0.0001 between low and high counts as the same
// depth, which leaves height to decide, the higher first. The mask drops masked, and hidden is
// inactive.
TEST_F(StageTest, PaintsSolidsThenByLayerOrderDepthAndHeight) {
    Spawn(R"(<Node name="Hall">
        <SpriteRenderer name="bubble" sortingLayer="Foreground" sortingOrder="-5"/>
        <SpriteRenderer name="coin" sortingOrder="1" pos="0 9 5"/>
        <SpriteRenderer name="near" pos="0 9 -1"/>
        <SpriteRenderer name="low" pos="0 -1 0.0001"/>
        <SpriteRenderer name="high" pos="0 1 0"/>
        <SpriteRenderer name="high too" pos="3 1 0"/>
        <SpriteRenderer name="floor" sortingLayer="Background" sortingOrder="9"/>
        <MeshRenderer name="solid" sortingOrder="9"/>
        <SpriteRenderer name="masked" layer="UI"/>
        <SpriteRenderer name="hidden" active="false"/>
    </Node>)");
    EXPECT_THAT(Painted(), ElementsAre("solid", "floor", "high", "high too", "low", "near", "coin", "bubble"));
}

// By pivot the order would be backdrop at -1, blade at 0, table at 1. With the meshes counted in,
// backdrop lies at -1 + 5 = 4 and table at 1 + 0 = 1, while blade has no mesh and stays at 0.
TEST_F(StageTest, SolidsComeNearestFirstByWhereTheirMeshesLie) {
    const Ref<Node> workshop = Spawn(R"(<Node name="Workshop">
        <MeshRenderer name="backdrop" pos="0 0 -1"/>
        <MeshRenderer name="table" pos="0 0 1"/>
        <MeshRenderer name="blade"/>
    </Node>)");
    const auto triangleAt = [](Vec3 place) {
        return std::make_shared<Mesh>(
            MeshData{.vertices = {place - kRight, place + kRight, place + kUp}, .submeshes = {{0, 1, 2}}});
    };
    // The backdrop hangs from a pivot in front of the others, as a camera's backdrop does.
    workshop->Find<MeshRenderer>("backdrop")->mesh = triangleAt({0, 0, 5});
    workshop->Find<MeshRenderer>("table")->mesh = triangleAt(Vec3(0));
    EXPECT_THAT(Painted(), ElementsAre("blade", "table", "backdrop"));
}

// The group's own height stands for its members: Walker at 1 precedes table at 0, although body
// lies at 1 - 3 = -2. Order still sorts within the group, and bubble's layer lifts it out past
// table.
TEST_F(StageTest, AGroupPassesBeforeAndBehindThingsAsOne) {
    const Ref<Node> hall = Spawn(R"(<Node name="Hall">
        <SortingGroup name="Walker" pos="0 1 0">
            <SpriteRenderer name="hat" sortingOrder="7" pos="0 2 0"/>
            <SpriteRenderer name="body" pos="0 -3 0"/>
            <SpriteRenderer name="bubble" sortingLayer="Foreground"/>
        </SortingGroup>
        <SpriteRenderer name="table"/>
    </Node>)");
    EXPECT_THAT(Painted(), ElementsAre("body", "hat", "table", "bubble"));
    hall->Find("Walker")->SetPosition({0, -1, 0});
    EXPECT_THAT(Painted(), ElementsAre("table", "body", "hat", "bubble"));
    hall->Find("Walker")->DestroyNow();
    EXPECT_THAT(Painted(), ElementsAre("table"));
}

// The fixture's Eye is the covered camera: hall clears what was drawn before it. Inset does not
// clear, so hall stays, and windows comes last in spite of its depth of -9.
TEST_F(StageTest, OverlaysComeLastAndACoveredCameraIsSkipped) {
    Spawn(R"(<Node name="Cameras">
        <Camera name="windows" overlay="true" depth="-9"/>
        <Camera name="inset" depth="2" clears="false"/>
        <Camera name="hall" depth="1"/>
    </Node>)");
    EXPECT_THAT(NamesOf(Service<Stage>().CamerasInOrder()), ElementsAre("hall", "inset", "windows"));
}

} // namespace
} // namespace Quorvane
