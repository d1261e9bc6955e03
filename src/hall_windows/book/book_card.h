#pragma once

#include "platform/scene/component.h"

namespace Quorvane {

struct PExhibitionTable;
struct UExhibitionTable;

/// A table in the book: the jade on it, or the one that it waits for, and its stars.
class UI_ExhibitionBookCardCtrl final : public Component {
public:
    /// `uTable` is null for a table that the player does not have.
    void Init(const PExhibitionTable& pTable, const UExhibitionTable* uTable);

private:
    void SetCardJade(const PExhibitionTable& pTable, const UExhibitionTable* uTable);
    void SetCardText(int level);
    void SetCardStar(int level);
    void SetCardBack(int level);
};

} // namespace Quorvane
