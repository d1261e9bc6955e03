/*
 * Puts the two packaged sample templates on a canvas and checks that their texts fit and stay
 * large enough.
 */
#include "platform/resources/resources.h"
#include "platform/ui/text.h"
#include "support/host_test.h"

namespace Quorvane {
namespace {

using KitTest = HostTest;

TEST_F(KitTest, EveryLabelOfTheSamplesFitsItsPieceAtALegibleSize) {
    constexpr float kSmallestLegible = 34;
    const Ref<Node> canvas = Spawn("<Canvas name='Canvas'/>");
    for (const char* sample : {"KitSampleDialog", "KitSampleOverlay"})
        Instantiate(*Service<Resources>().Load<Template>(sample), canvas);
    Frames(1);

    // Checks a known label first, so the loop below has at least one text to look at.
    EXPECT_EQ(canvas->Child(0)->Find<Text>("Root/Video/Text")->GetText(), "免费领取");
    for (const Ref<Text>& text : canvas->FindAllInChildren<Text>()) {
        EXPECT_TRUE(text->Lines().fits) << text->Describe();
        EXPECT_GE(text->Lines().size, kSmallestLegible) << text->Describe();
    }
}

} // namespace
} // namespace Quorvane
