/*
 * Drags a simulated pointer across a paintable quad and reads from the brush how much of the coat
 * is left.
 */
#include "platform/render/paint_brush.h"

#include "platform/input/input.h"
#include "platform/render/screen.h"
#include "platform/resources/resources.h"
#include "support/host_test.h"

namespace Quorvane {
namespace {

using PaintBrushTest = HostTest;

TEST_F(PaintBrushTest, AQuickStrokeRubsAWholeBandAndADeadSkinCountsNoMore) {
    Service<Resources>();
    const Ref<Node> bench = Spawn(R"(<Node name="Bench">
        <Camera name="Eye" pos="0 0 -5" orthographic="true" orthographicSize="1"/>
        <PaintBrush name="Brush" camera="../Eye"/>
        <MeshRenderer name="Skin" mesh="Quad"><MeshCollider/><Paintable brushRadius="0.1" brushStrength="9"/></MeshRenderer>
    </Node>)");
    const auto brush = bench->Find<PaintBrush>("Brush");
    // This lands near the screen's left edge, beside the quad, so holding it for five frames rubs
    // nothing.
    Service<Input>().PointerDown(0, {1, Screen::kHeight / 2});
    Frames(5);
    EXPECT_EQ(brush->ShareLeft(), 1);

    // One frame has to rub the whole way between both points: a radius of 0.1 clears a band about
    // 0.2 high.
    Service<Input>().PointerMove(0, {Screen::kWidth - 1, Screen::kHeight / 2});
    Frames(1);
    EXPECT_NEAR(brush->ShareLeft(), 0.82f, 0.03f);

    bench->Find("Skin")->DestroyNow();
    EXPECT_EQ(brush->ShareLeft(), 1);
}

} // namespace
} // namespace Quorvane
