#pragma once

#include <memory>
#include <string>

#include "foundation/bases/component_singleton.h"
#include "workshop/records/jade.h"

namespace Quorvane {

class Skeleton;
struct NotifyArgs;
struct PExhibitionTable;
struct PTigerActivity;
struct UStone;
struct URoomActivity;

/// The tiger hall's guessing challenge. It sets up the stage for an activity's next jade, lays out one stone after
/// another, keeps the stage's counters, and leads back to the library when the game is over.
class TigerGameCtrl final : public SingletonForMono<TigerGameCtrl> {
public:
    /// What the opponent has to say.
    enum class Voice { Idle = 1, RightGuess, StageWon };

    /// How a stage has ended, as the analytics number it.
    enum class Outcome { Lost = 1, Won };

    /// Starts the activity's next stage, or starts it afresh. The price has been paid.
    void Init(const PTigerActivity& activity);

    /// How many hints, and how many retries, the stage allows in all.
    int GetShiFuPactivityTimes() const;
    int GetAgainPactivityTimes() const;

    int HintsLeft() const { return GetShiFuPactivityTimes() - ShiFuTimes; }
    int RetriesLeft() const { return GetAgainPactivityTimes() - AgainTimes; }

    /// The jade that the stage's last cut stone wins.
    UJade MakePrize(const UStone& stone) const;

    /// The windows of a stage's end read the stage: opened without one, they stop with this error.
    void ExpectStageInPlay() const;

    void PlayerSound(Voice state) const;
    void Report(Outcome outcome) const;

    // The stage in play, or the last one played.
    const PTigerActivity* pActivity = nullptr;
    std::shared_ptr<URoomActivity> uActivity;
    const PExhibitionTable* pTable = nullptr;
    int StoneCont = 0;     ///< Stones laid out.
    int StoneProgress = 0; ///< Right guesses.
    int ShiFuTimes = 0;    ///< Hints used.
    int AgainTimes = 0;    ///< Retries used.
    std::string GetGold;   ///< What a win pays.

    /// Set by the GM tool: the master helps without limit.
    bool MGHelp = false;

    Ref<Node> BossSlot;

    COMPONENT_FIELDS(Component, BossSlot)

private:
    void OnEnable() override;
    void OnDisable() override;
    void HandleNotification(const NotifyArgs& args);

    void ShowPrize();
    void BoothInit();
    void InitBoss();
    void CreateStone();
    Routine BossAnim();
    void EnterCloseTigerGame();

    /// From 0. It is kept because the room may book the won jade before the end of the game is reported.
    int stage = 0;
    std::string thisBoss;
    Ref<Skeleton> Anim;
};

} // namespace Quorvane
