#pragma once

#include <memory>
#include <string>

#include "platform/scene/component.h"

namespace Quorvane {

class Button;
class Image;
struct PBooth;
struct PExhibitionTable;
struct PJade;
struct UExhibitionTable;

/// The piece that a table is for: the first that its row lists.
const PJade& JadeOf(const PExhibitionTable& row);

/// What the three kinds of cell in the table's window share: a booth, a picture of its jade and a button that enters.
class BoothCell : public Component {
protected:
    void OnCreate() override;
    virtual void OnBtnClick() = 0;

    const PBooth& Booth() const;

    /// The row of the table's record, which must be there.
    const PExhibitionTable& TableRow() const;

    /// Whether the hall has the level that the booth asks for.
    bool HallLevelSuffices() const;

    /// Whether the piece on the table came from this booth.
    bool IsOnDisplay() const;

    /// The piece on the table if it came from here, and otherwise the first that the booth offers.
    std::string BoothIcon() const;
    void ShowIcon(const PExhibitionTable& row, const std::string& sprite, float boxSize);

    Ref<Image> Icon;
    Ref<Button> Buy;
    int boothId = 0;
    std::shared_ptr<UExhibitionTable> table; ///< Null for a table that is not bought.
};

} // namespace Quorvane
