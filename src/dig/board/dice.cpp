/*
 * Plays a roll whose result is fixed before anything moves. The values are drawn and the faces
 * hidden first, then the lid opens; a clip event starts the tumbling, and a later one swaps it for
 * the faces. After a short pause the dice start the cup's closing routine, which sends out the
 * total.
 */
#include "dig/board/dice.h"

#include <numeric>

#include "foundation/notify/ex_notify.h"
#include "foundation/sound/sound_manager.h"
#include "platform/core/random.h"

namespace Quorvane {
namespace {

constexpr int kSides = 6;
constexpr int kLowestTotal = 6;
constexpr float kAnnounceAfterSeconds = 0.5f;
constexpr float kCloseAfterSeconds = 1;

} // namespace

REGISTER_COMPONENT(GaiZAnim);
REGISTER_COMPONENT(PlayNextAnim);

// Out of line, because the cup and the dice each hold the other.
void GaiZAnim::ListFields(FieldList& fields) {
    Component::ListFields(fields);
    fields.Add("ShaiZiAni", ShaiZiAni);
}

void GaiZAnim::SetRandomStep() {
    ShaiZiAni->RandomStep();
}

void GaiZAnim::SetLid(Lid state) {
    GetComponent<Animator>()->SetInt("State", static_cast<int>(state));
}

void GaiZAnim::OpenGaiZ() {
    SetLid(Lid::Opening);
    PostSound("Play_TouZiKaiMen");
}

void GaiZAnim::OnMessage(std::string_view message) {
    if (message == "OnBeginRoll")
        OnBeginRoll();
    else if (message == "OnGaiZClosed")
        SetLid(Lid::Resting);
}

void GaiZAnim::OnBeginRoll() {
    SetLid(Lid::Resting);
    ShaiZiAni->PlayRollAnim();
    PostSound("Play_TouZiYaoDong");
}

Routine GaiZAnim::EndRoll() {
    SendNotification(DIG_CHIP_ROLL_END, ShaiZiAni->Total());
    co_await Seconds(kCloseAfterSeconds);
    SetLid(Lid::Closing);
    PostSound("Play_TouZiGuanMen");
}

void PlayNextAnim::RandomStep() {
    // All three dice are drawn again until they reach the lowest total: 1, 2 and 2 make 5 and are
    // dropped, while 1, 2 and 3 are kept.
    do {
        for (int& result : results)
            result = Random::Range(1, kSides + 1);
    } while (Total() < kLowestTotal);

    for (size_t die = 0; die < kDice; ++die) {
        const Ref<SpriteRenderer> face = Faces()[die];
        face->SetActive(false);
        // The faces get their clips while hidden, so the new values don't show early. A value of 4
        // takes the controller at index 3.
        face->GetComponent<Animator>()->SetController(animators.at(results[die] - 1));
    }
}

int PlayNextAnim::Total() const {
    return std::reduce(results.begin(), results.end());
}

void PlayNextAnim::ShowTumble(bool shown) {
    // The node itself stays active, as this component still has a timer and a routine to start.
    GetComponent<Animator>()->SetEnabled(shown);
    GetComponent<SpriteRenderer>()->SetEnabled(shown);
}

void PlayNextAnim::OnMessage(std::string_view message) {
    if (message == "OnBeginRollResult")
        OnBeginRollResult();
}

void PlayNextAnim::OnBeginRollResult() {
    ShowTumble(false);
    for (const Ref<SpriteRenderer>& face : Faces())
        face->SetActive(true);
    CallLater(kAnnounceAfterSeconds, Bind(this, &PlayNextAnim::OnEndRoll));
}

void PlayNextAnim::OnEndRoll() {
    StartRoutine(gaiZAnim->EndRoll());
}

} // namespace Quorvane
