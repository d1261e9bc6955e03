/*
 * Builds a jadeware model of the won jade under a turning slot and films it, so that a window can
 * show it as a live texture. Init starts the filming and the turning. TIGER_GAME_OVER, heard while
 * the component is enabled, stops both and removes the model.
 */
#include "activity_halls/tiger/challenge/tiger_game_res_model.h"

#include "foundation/const.h"
#include "foundation/notify/ex_notify.h"
#include "foundation/tables/table_manager.h"
#include "platform/core/text.h"
#include "platform/render/camera.h"
#include "platform/render/texture.h"
#include "stone/records/stone_rows.h"
#include "workshop/polishing/jadeware.h"
#include "workshop/polishing/polish_tools.h"

namespace Quorvane {

REGISTER_COMPONENT(TigerGameResModel);

void TigerGameResModel::OnCreate() {
    rtCamera = GetNode().FindInChildren<Camera>();
    SetUpCamera();
    Slot = GetNode().Find("Root/Main/Rotator");
}

void TigerGameResModel::OnEnable() {
    ExNotify::Instance().RegisterNotify(TIGER_GAME_OVER, &TigerGameResModel::OnGameOver, this);
}

void TigerGameResModel::OnDisable() {
    ExNotify::Instance().UnRegisterNotify(this);
}

std::shared_ptr<RenderTexture> TigerGameResModel::Init(const UJade& jade) {
    // The jade keeps the core of the last stone, which was drawn at random; its colour is the booth's.
    UJade shown = jade;
    shown.CoreId = ParseInt(GetRow<PBooth>(jade.BoothId).stone_core_list_have);
    Log::Info("{}", shown.CoreId);

    // The rotator may still be turned from the last jade; this makes each one start at the same
    // angle.
    Slot->SetLocalRotation(kNoRotation);
    jadeGo = CreateJadeware(Slot, shown);
    jadeGo->SetName("Internal");
    jadeGo->SetLayer(Const::LAYER_TIGER);
    SetFilming(true);
    Slot->GetComponent<PolishRotatorV2>()->Play();
    return CamRenderTexture;
}

void TigerGameResModel::OnGameOver(const NotifyArgs&) {
    Slot->GetComponent<PolishRotatorV2>()->Stop();
    SetFilming(false);
    // The game also ends without a prize, as when the player leaves a lost stage, so there may be
    // no jade here.
    if (jadeGo)
        jadeGo->Destroy();
}

} // namespace Quorvane
