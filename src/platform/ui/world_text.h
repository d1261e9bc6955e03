#pragma once

#include <string>

#include "platform/render/drawable.h"
#include "platform/ui/alignment.h"
#include "platform/ui/text_picture.h"

namespace Quorvane {

/// Words in the scene, in their node's XY plane and sorted among the sprites. They break only at line feeds.
class WorldText final : public Drawable {
public:
    /// In the node's own units.
    float Width();

    void Draw(DrawList& list) override;

    std::string text;
    /// The height of a character, and the width of its outline, in the node's own units.
    float fontSize = 0.4f;
    float outline = 0;
    Color color = kWhite;
    Color outlineColor = kBlack;
    bool bold = true;
    /// Which point of the words lies on the node.
    Alignment align;

    COMPONENT_FIELDS(Drawable, text, fontSize, outline, color, outlineColor, bold, align)

private:
    const TextLayout& Lines();
    /// Where the characters may reach, in the node's own units.
    Rect ReachOf(const TextLayout& lines) const;

    TextPicture picture_;
};

} // namespace Quorvane
