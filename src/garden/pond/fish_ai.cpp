#include "garden/pond/fish_ai.h"

namespace Quorvane {

REGISTER_COMPONENT(FishAI);

void FishAITask::Start(FishAI& owner) {
    curType = TaskType::Progress;
    Owner = &owner;
}

void FishAITask::update() {
    // UNBUILT
}

void FishMoveto::Start(FishAI& owner) {
    FishAITask::Start(owner); // UNBUILT
}

void FishMoveto::update() {
    // UNBUILT
}

void FishMoveto::Complete() {
    // UNBUILT
}

bool FishMoveto::CheckComplete() {
    return {}; // UNBUILT
}

void FishIdel::Start(FishAI& owner) {
    FishAITask::Start(owner); // UNBUILT
}

void FishIdel::update() {
    // UNBUILT
}

bool FishIdel::CheckComplete() {
    return {}; // UNBUILT
}

void FishMovetoEat::Start(FishAI& owner) {
    FishAITask::Start(owner); // UNBUILT
}

void FishMovetoEat::update() {
    // UNBUILT
}

void FishMovetoEat::Complete() {
    // UNBUILT
}

bool FishMovetoEat::CheckComplete() {
    return {}; // UNBUILT
}

void FishEating::Start(FishAI& owner) {
    FishAITask::Start(owner); // UNBUILT
}

void FishEating::update() {
    // UNBUILT
}

void FishEating::Complete() {
    // UNBUILT
}

bool FishEating::CheckComplete() {
    return {}; // UNBUILT
}

void FishAI::Init(int /*id*/) {
    // UNBUILT
}

void FishAI::ChangeState(std::unique_ptr<FishAITask> /*task*/) {
    // UNBUILT
}

Vec3 FishAI::GetRandomPoint() const {
    return {}; // UNBUILT
}

Vec3 FishAI::EatPointBeside(Vec3 /*food*/) const {
    return {}; // UNBUILT
}

void FishAI::SteerTurn(float& /*fishdDir*/) {
    // UNBUILT
}

void FishAI::OnCreate() {
    // UNBUILT
}

void FishAI::OnStart() {
    // UNBUILT
}

void FishAI::Update() {
    // UNBUILT
}

void FishAI::TakeParts() {
    // UNBUILT
}

Ref<SwimArea> FishAI::Water() const {
    return {}; // UNBUILT
}

} // namespace Quorvane
