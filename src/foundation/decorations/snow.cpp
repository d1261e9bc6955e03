/*
 * Keeps flakes falling from two sources that share one queue of landed flakes. Update adds one in
 * each frame until the first flurry of 40 is out, while a routine started in OnStart adds another
 * every 0.23 seconds without end. Spawn takes a flake from the queue or copies a new one, and the
 * flake's completion callback brings it back.
 */
#include "foundation/decorations/snow.h"

#include "platform/animation/tween.h"
#include "platform/core/random.h"
#include "platform/render/screen.h"
#include "platform/scene/template.h"

namespace Quorvane {
namespace {

constexpr int kHalfWidth = Screen::kWidth / 2;
constexpr int kHalfHeight = Screen::kHeight / 2;
constexpr int kFirstFlurry = 40;
constexpr float kSecondsBetweenFlakes = 0.23f;
constexpr int kShortestFall = 20;
constexpr int kLongestFall = 29;
constexpr float kSmallestFlake = 0.05f;

} // namespace

REGISTER_COMPONENT(SonwDrop);
REGISTER_COMPONENT(SonwCortoller);

void SonwDrop::Fall(int offset) {
    const auto x = static_cast<float>(Random::Range(-kHalfWidth, kHalfWidth));
    const float y = Random::Range(0.0f, float{kHalfHeight}) + static_cast<float>(offset);
    // Drawn apart from the height, so of two flakes with the same time the higher one falls
    // faster.
    const auto seconds = static_cast<float>(Random::Range(kShortestFall, kLongestFall + 1));
    GetNode().SetLocalPosition({x, y, 0});
    // The tween holds a reference that it tests on landing, since the flake may be gone by then.
    Tween::MoveLocal(GetNode(), {x, -kHalfHeight, 0}, seconds).SetEase(Ease::Linear).OnComplete([self = Ref(this)] {
        if (self && self->onDorpComplete)
            self->onDorpComplete(self->GetNode());
    });
}

void SonwDrop::OnStart() {
    GetNode().SetLocalScale(Random::Range(kSmallestFlake, 1.0f));
}

void SonwCortoller::OnStart() {
    StartRoutine(KeepSnowing());
}

void SonwCortoller::Update() {
    if (StartCounts >= kFirstFlurry)
        return;
    ++StartCounts;
    Spawn(0);
}

Routine SonwCortoller::KeepSnowing() {
    while (true) {
        Spawn(Screen::kHeight / 4);
        co_await Seconds(kSecondsBetweenFlakes);
    }
}

void SonwCortoller::Spawn(int offset) {
    const Ref<SonwDrop> drop = TakeFlake()->GetComponent<SonwDrop>();
    drop->Fall(offset);
    // Set after Fall has begun, which is early enough because a fall takes at least 20 seconds.
    drop->onDorpComplete = [self = Ref(this)](Ref<Node> flake) {
        if (self)
            self->Return(flake);
    };
    // Shown only now, so that a reused flake doesn't appear where it last landed.
    drop->SetActive(true);
}

Ref<Node> SonwCortoller::TakeFlake() {
    // Copies are made only while no landed flake waits. At 29 seconds a fall, the routine keeps
    // about 29 / 0.23 = 126 in the air.
    if (sonwQueue.empty())
        return Instantiate(*sonw, GetNode());
    const Ref<Node> flake = sonwQueue.front();
    sonwQueue.pop();
    return flake;
}

void SonwCortoller::Return(Ref<Node> flake) {
    flake->SetActive(false);
    sonwQueue.push(flake);
}

} // namespace Quorvane
