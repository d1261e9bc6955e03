#pragma once

#include <string>

#include "foundation/ui/window_names.h"
#include "platform/core/math.h"

namespace Quorvane {

struct PBooth;
struct PExhibitionTable;

/// The gold from which a video makes up the rest of a booth's ticket.
int AdThreshold(const PBooth& booth);

/// The way from a cell into its booth. It is a value, so a video's reward can use it when the window has gone.
struct BoothEntry {
    /// Takes the ticket and enters. Does nothing when it cannot be paid.
    void PayAndEnter() const;

    /// For a player short of gold: a video in exchange for all of it, or a tip over the button when there is too
    /// little.
    void OfferVideo(Vec3 buttonPosition) const;

    /// Changes to the booth behind the wipe, which keeps every further tap away.
    void EnterBooth(int realCostMoney) const;

    int boothId = 0;
    const char* window = Wnd::BoothArea;

    // Only the choice among a table's grades is reported to the analytics.
    const PExhibitionTable* reportedTable = nullptr;
    std::string grade;
};

} // namespace Quorvane
