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

void WorldText::Draw(DrawList& list) {
    Painter painter(list);
    painter.MoveTo(GetNode().LocalToWorld());
    Lines();
    picture_.Paint(painter, {0, 0}, {.color = color, .outline = outline, .outlineColor = outlineColor});
}

} // namespace Quorvane
