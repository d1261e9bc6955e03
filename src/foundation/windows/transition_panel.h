#pragma once

#include <vector>

#include "foundation/bases/component_singleton.h"
#include "foundation/ui/ui_base.h"
#include "platform/scene/layout_rect.h"

namespace Quorvane {

/// Covers the screen while the game changes area: stripes wipe in from alternate sides, and out again.
/// It is opened and hidden, never closed. No tap gets past it, which is what keeps a double tap from paying twice.
class QV_TransitionPanel final : public UIBase {
public:
    void Show() override;
    void Hide() override;

    /// Its children are the stripes.
    Ref<LayoutRect> m_Viewport;

    /// The picture that the stripes uncover.
    Ref<Node> m_Background;

    COMPONENT_FIELDS(UIBase, m_Viewport, m_Background)

private:
    /// One stripe: a head that runs along it, and a mask that fills behind the head.
    class TransitionLine {
    public:
        TransitionLine(Node& line, float length, int direction, const Node& background);

        void ResetState();
        void PlayEnter() { Play(-Head().Width(), m_Line->Width()); }
        void PlayExit() { Play(m_Line->Width(), -Head().Width()); }
        void OnUpdate();

    private:
        LayoutRect& Head() const { return direction == 1 ? *m_Header1 : *m_Header2; }

        /// 1 for a stripe that fills from the left, -1 for one that fills from the right.
        float Sign() const { return direction == 1 ? -1 : 1; }

        /// Both are distances along the stripe from where it begins.
        void Play(float from, float to);
        void SetBackground(const Node& source);

        Ref<LayoutRect> m_Line;
        Ref<LayoutRect> m_Header1;
        Ref<LayoutRect> m_Header2;
        Ref<Image> m_Image;
        bool isPlaying = false;
        int direction = 0;
        Vec2 targetPoint;
    };

    void Ready() override { Show(); }
    void Update() override;
    void InitLines();
    void PlayLines(void (TransitionLine::*play)());
    Routine HideSelf();

    std::vector<TransitionLine> m_Lines;
};

class UI_TransitionPa : public UIBase {};
class UI_TransitionPaLogic final : public UI_TransitionPa {};
class TransitionPaProxy final : public ProxyBase<TransitionPaProxy> {};

/// Wipes the panel in, calls `change` a second later, when the screen is covered, and wipes it out again.
/// The panel itself keeps the time, so `change` may close the caller.
void ChangeAreaBehindPanel(Action change);

/// Whether the panel is over the screen, on its way in or out: until it has gone, the area that shows behind it is
/// being left or has only just been entered.
bool IsChangingArea();

} // namespace Quorvane
