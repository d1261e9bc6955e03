#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "platform/render/mesh_renderer.h"
#include "platform/render/paint_brush.h"
#include "workshop/polishing/polish_tools.h"
#include "workshop/records/jade.h"

namespace Quorvane {

class Animator;
struct Finger;

/// The stage behind the polishing window. It shows the carved pieces, covers the exhibition piece with a dull skin,
/// and reports how much of that the finger has rubbed away.
class PolisherV2 final : public Component {
public:
    void Active();
    void InitData(std::vector<UJade> dataList);
    void ShowJades();
    void SetBackground(std::string_view background);

    /// The exhibition piece first, then by id.
    const std::vector<UJade>& DataList() const { return m_DataList; }
    /// Null when only pieces for sale were carved.
    const UJade* Exhibition() const;
    /// Of every piece, the exhibition piece included.
    float TotalPrice() const;

    /// Turns each piece for sale into a coin that flies to a point of the world.
    void PlayGoldAnimator(Vec3 toPosition, Action onCompleted);
    void StartPolishing();
    void FinishPolish();
    void Exit();

    /// Hears the share of the skin that is gone, and the progress that this makes.
    std::function<void(float, float)> onProgress;

    Ref<Node> m_Root;
    Ref<MeshRenderer> m_Background;
    Ref<Node> m_Slots;
    Ref<Node> m_Main;
    Ref<PaintBrush> m_Paint;
    Ref<PolishRotatorV2> m_Rotator;
    Ref<PolishGrinderV2> m_Grinder;
    Ref<Node> m_SkinTemplate;
    Ref<Node> m_CoinTemplate;

    COMPONENT_FIELDS(Component, m_Root, m_Background, m_Slots, m_Main, m_Paint, m_Rotator, m_Grinder, m_SkinTemplate,
                     m_CoinTemplate)

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnFingerDown(const Finger& finger);
    void OnFingerHeld(const Finger& finger);
    void OnFingerUp(const Finger& finger);

    /// The first is the exhibition piece's.
    std::vector<Ref<Animator>> Slots() const;
    void ShowJade(Animator& slot, const UJade& piece);
    Ref<Node> ReplaceWithCoin(Node& slot) const;
    void ShowGrinderAt(Vec2 point);
    void HideGrinder();

    std::vector<UJade> m_DataList;
    /// The share of the skin that was left when it was last read.
    float m_RatioA = 0;
    bool m_Polishing = false;
};

} // namespace Quorvane
