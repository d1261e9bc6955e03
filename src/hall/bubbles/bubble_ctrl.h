#pragma once

#include <vector>

#include "platform/scene/component.h"

namespace Quorvane {

class SpriteRenderer;
class WorldText;
struct PDialogue;

/// The rows of one `PDialogue::Kind`.
std::vector<const PDialogue*> DialoguesOfType(int type);

/// One of `faces` that suits a table of this level: no love for the poorest jade, and no doubts about fine jade. Level
/// 0 allows any. Null when none suits.
const PDialogue* PickFace(std::vector<const PDialogue*> faces, int tableLevel);

/// What a visitor thinks of a table, in words or as a face.
class BubbleCtrl final : public Component {
public:
    /// Null when the table of dialogues has nothing to offer; the bubble then stays hidden.
    static const PDialogue* GetTextInfo(int tableLevel);
    static const PDialogue* GetFaceInfo(int tableLevel);

    void InitText(int tableLevel);
    void InitFace(int tableLevel);

private:
    void OnCreate() override;

    Ref<SpriteRenderer> m_Background;
    Ref<SpriteRenderer> m_FaceRenderer;
    Ref<WorldText> m_TextMesh;
};

} // namespace Quorvane
