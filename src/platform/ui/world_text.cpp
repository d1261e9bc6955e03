#include "platform/ui/world_text.h"

#include "platform/core/services.h"
#include "platform/ui/font.h"
#include "platform/ui/painter.h"

namespace Quorvane {

REGISTER_COMPONENT(WorldText);

float WorldText::Width() {
    return Lines().extent.x;
}

const TextLayout& WorldText::Lines() {
    const TextFormat format{.size = fontSize, .minSize = fontSize, .align = align.share};
    return picture_.LayOut(text, Service<Typefaces>().Of(nullptr, bold), format);
}

// Every camera that can see the layer paints the text, and a camera of another size would have its characters drawn
// anew at that size: an area's camera, which sees the whole scene's labels, drew the hall's in its first frame.
void WorldText::Draw(DrawList& list) {
    const TextLayout& lines = Lines();
    if (lines.glyphs.empty() || !list.MaySee(GetNode().LocalToWorld(), ReachOf(lines)))
        return;
    Painter painter(list);
    painter.MoveTo(GetNode().LocalToWorld());
    picture_.Paint(painter, {0, 0}, {.color = color, .outline = outline, .outlineColor = outlineColor});
}

Rect WorldText::ReachOf(const TextLayout& lines) const {
    Rect reach{lines.glyphs.front().pen, lines.glyphs.front().pen};
    for (const PlacedGlyph& glyph : lines.glyphs) {
        reach.min = glm::min(reach.min, glyph.pen);
        reach.max = glm::max(reach.max, glyph.pen + Vec2(glyph.advance, 0));
    }
    // A character reaches below its pen and above it by less than its size, and its outline beyond that.
    const float margin = lines.size + outline;
    return {reach.min - margin, reach.max + margin};
}

} // namespace Quorvane
