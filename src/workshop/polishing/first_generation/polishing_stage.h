#pragma once

#include "platform/render/paint_brush.h"
#include "workshop/records/jade.h"

namespace Quorvane {

class Image;
class UI_PolishingLogic;
struct Finger;

/// The first generation's polishing stage, of which its window makes a copy for each run. "DaMo" is grinding, and the
/// "torch" is the grinder.
class CPolishIng final : public Component {
public:
    void GetJinDuImgB_UIPolishingLogic(Ref<Image> _JinDuImgB, Ref<UI_PolishingLogic> _UIPolishingLogic);
    void SetAnimSlotAct(bool SetAct) { AnimSlot->SetActive(SetAct); }
    /// Shows the grinder and lets it grind, or neither.
    void EnableDaMo(bool BDaMo);

    /// Puts a copy of the displayed piece under the skin.
    void PaoGuangStartClick(const UJade& piece);
    /// Hides the grinder and sets the piece turning.
    void GetDistance(bool DaMoStart);

    /// Whether the grinder's dust is switched on; it shows only while the grinder does.
    bool ShowsDust() const;
    void ShowDust(bool shown);

    /// Its first child holds the two dust effects.
    Ref<Node> tsTorchRoot;
    /// The wheel, whose first child is its head.
    Ref<Node> tsTorchSelf;
    /// Its first child is the skin.
    Ref<Node> tsSlot;
    Ref<PaintBrush> Paint;
    /// The parent of the display slots.
    Ref<Node> AnimSlot;
    Ref<Node> DaMoLunMesh;

    // Set by the window.
    /// The skin, whose first child has the mesh.
    Ref<Node> stoneModelB;
    /// The exhibition piece in its display slot.
    Ref<Node> gO;

    COMPONENT_FIELDS(Component, tsTorchRoot, tsTorchSelf, tsSlot, Paint, AnimSlot, DaMoLunMesh)

private:
    void OnCreate() override { EnableDaMo(false); }
    void OnEnable() override;
    void OnDisable() override;
    void OnFingerDown(const Finger& finger);
    void OnFingerHeld(const Finger& finger);
    void OnFingerUp(const Finger& finger);

    void SetBRotation(bool _BRotation);
    void MouseTrack(const Finger& finger);
    void ShowProgress(float progress);
    void SetVFXAct(float progress);
    Routine StopDustUnlessRubbed(float shareLeft);

    /// The copy of the piece that is polished.
    Ref<Node> stoneModelA;
    Ref<Image> JinDuImgB;
    Ref<UI_PolishingLogic> window;
    /// The finger is grinding.
    bool BCaChu = false;
    /// The share of the skin that was left at the finger's last move, and when the dust last came on.
    float coverageRatioA = 0;
    float UIBFanWei = 1;
};

} // namespace Quorvane
