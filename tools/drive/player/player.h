#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "drive/player/pace_log.h"
#include "platform/core/random.h"
#include "platform/scene/node.h"

namespace Quorvane {

class Driver;

/// Plays on as a person would, by taps, drags and absences only: it follows the guide, takes what is offered, picks up
/// coins, fills the tables through booth, saw, carving and polish, buys what it can afford and looks into every area.
/// It chooses from what the screen shows, with a few simple priorities.
class Player {
public:
    Player(Driver& driver, std::uint64_t seed);

    /// Plays for so many seconds of game time, without leaving.
    void PlayFor(double seconds);

    PaceLog& Pace() { return pace_; }

    /// Times the player found no way on and closed the game to start again.
    int Restarts() const { return restarts_; }

    /// Print each deed.
    bool trace = false;

private:
    void Act();
    bool FollowGuide();
    bool HandleDialog();
    bool HandleStoneRoad();
    bool ActInHall();
    bool ChooseBooth();
    bool Repair();

    /// The side areas' own games, in activities.cpp: each acts on a window of its area, or leaves it to the rest.
    bool PlayActivity();
    bool PlayTiger(std::string_view window);
    bool PlayFiveBull(std::string_view window);
    bool PlayGarden(std::string_view window);
    bool PlayStoneShop(std::string_view window);
    bool PlayFestival(std::string_view window);
    bool ChooseShown(std::string_view window);
    bool PlayVip();

    /// At the workshop's bench, in workshop.cpp: the styles laid on a cut face, the saws, and the styles unlocked.
    bool Carve();
    void NewFace();
    bool LookAtSaws();
    bool PlayWorkshop(std::string_view window);
    /// Watches the video of a window's button when one is due, else taps the other button; false when neither is there.
    bool VideoOr(std::string_view video, std::string_view otherwise);
    /// In the hall: the thief, the gold buff and the speed-up.
    bool PlayInHall();
    /// In the upgrades: opens a skin that has something new, and now and then each street's skins, to put on one that
    /// has come, buy one that the gold pays for, or save for the cheapest.
    bool LookAtSkins();
    bool ChooseSkin(const Node& street);
    bool PlayBuildingDetail();

    /// Notes something that the player wants and sees the price of: when it costs more than the gold, and nothing
    /// cheaper is saved for, the player saves for it for a while. What is not needed it saves for only when within
    /// reach.
    void Want(const std::string& what, int price, bool needed = false);
    /// Whether the player saves for this and now holds enough for it.
    bool CanBuyWanted(std::string_view what) const;
    void Bought(std::string_view what);
    /// The gold that the player may spend on anything but what it saves for.
    int Spendable();

    /// Now and then, in curiosity.cpp: the pages, offers and places that the rest of its round passes by.
    bool LookAround();
    bool LookAroundHall();
    bool LookNowAndThen(std::string_view path, std::string_view why);
    bool LookIntoSettings();
    void WatchTheStart();
    bool SpendingTheSaw() const;
    bool SpendTheSaw();
    bool TapStoneToCut();
    bool SpendTheTorch();
    bool FollowMission();

    bool PickUpCoin();
    bool OpenDoor();
    /// Looks at the next empty table, or the next one that holds a piece, that is due a look.
    bool FillTable(bool empty);
    bool BuyTable();
    bool OpenUpgrades();
    bool Upgrade(const std::vector<Ref<Node>>& widgets);
    bool VisitArea();

    /// Taps a node of the scene or a widget, bringing it into view first. False when a finger cannot reach it.
    bool TapNode(Node& node, std::string_view why);
    bool TapPath(std::string_view path, std::string_view why);
    bool Dig();
    bool PushSaw(std::string_view why);
    void Glance();
    void StartOver(std::string_view why);

    /// Whether so long has passed since it was last done; `Due` also counts it as done now.
    bool IsDue(const std::string& what, double everySeconds) const;
    bool Done(const std::string& what);
    bool Due(const std::string& what, double everySeconds);

    Driver& driver_;
    RandomGenerator dice_;
    PaceLog pace_;
    std::map<std::string, double> lastDone_;
    std::string lastScreen_;
    int sameScreenDeeds_ = 0;
    int restarts_ = 0;
    int carveTries_ = 0;  ///< Tries at laying the exhibition style on this stone's face.
    int commonTries_ = 0; ///< Tries at laying common styles beside it.
    int commonLaid_ = 0;  ///< Common styles that found room.
    bool exhibitionLaid_ = false;
    int stonesTapped_ = 0;                    ///< In this visit of a booth.
    double lastInHall_ = 0;                   ///< When the hall alone was last on the screen.
    bool homeward_ = false;                   ///< Away from the hall for long, and leaving what is open.
    int viewedTable_ = 0;                     ///< The row of the table whose options were last opened.
    int boothTable_ = 0;                      ///< The row of the table for which the player last chose a booth.
    std::set<std::string> tigerSlotsTried_;   ///< Activities of the tiger hall looked at for a stage in this visit.
    std::map<std::string, int> incomeOnShow_; ///< For each hall's window, the tickets of the collection on show.
    size_t plotsLookedAt_ = 0;                ///< Empty garden plots looked at, in turn.
    int skinStreet_ = 0;                      ///< The street whose skins the player looks at next.
    std::string skinToBuy_;                   ///< The skin whose window the player opened to buy it.

    /// What the player saves for, its price, and since when.
    struct Saving {
        std::string what;
        int price = 0;
        double since = 0;
    };
    std::optional<Saving> saving_;
};

} // namespace Quorvane
