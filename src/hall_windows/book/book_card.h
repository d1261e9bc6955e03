#pragma once

#include "platform/scene/component.h"

namespace Quorvane {

class Image;
class Text;
struct PExhibitionTable;
struct UExhibitionTable;

/// A table in the book: the jade on it, or the one that it waits for, and its stars.
class UI_ExhibitionBookCardCtrl final : public Component {
public:
    /// `uTable` is null for a table that the player does not have.
    void Init(const PExhibitionTable& pTable, const UExhibitionTable* uTable);

private:
    void OnCreate() override;
    void SetCardJade(const PExhibitionTable& pTable, const UExhibitionTable* uTable);
    void SetCardText(int level);
    void SetCardStar(int level);
    void SetCardBack(int level);

    Ref<Image> m_CardBack;
    Ref<Image> m_CardJade;
    Ref<Text> m_CardName;
    Ref<Image> m_CardStars; ///< The middle star, and the parent of the others.
    Ref<Node> m_CardLock;
};

} // namespace Quorvane
