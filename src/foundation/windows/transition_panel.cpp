/*
 * Wipes stripes over the screen and away again, and runs an area change in between. Show and Hide
 * both go through PlayLines, which builds the stripes once, resets them and starts their heads
 * moving; Update then advances each head and derives the mask's fill from it. Hide also starts a
 * timer that switches the panel off.
 */
#include "foundation/windows/transition_panel.h"

#include "foundation/ui/ui_manager.h"
#include "platform/core/time.h"
#include "platform/scene/template.h"
#include "platform/ui/image.h"

namespace Quorvane {
namespace {

/// How far the fill runs ahead of a head's position.
constexpr float kFillOffset = 240;
constexpr float kCoveredAfterSeconds = 1;

/// A little less than the wipe out takes, which is cut off.
constexpr float kHideAfterSeconds = 0.9f;

} // namespace

REGISTER_COMPONENT(QV_TransitionPanel);

QV_TransitionPanel::TransitionLine::TransitionLine(Node& line, float length, int direction, const Node& background)
    : m_Line(line.Layout()),
      m_Header1(line.Find<LayoutRect>("Header1")),
      m_Header2(line.Find<LayoutRect>("Header2")),
      m_Image(line.Find<Image>("Mask")),
      direction(direction) {
    m_Line->SetWidth(length);
    SetBackground(background);
}

void QV_TransitionPanel::TransitionLine::SetBackground(const Node& source) {
    // One background copy per stripe is enough, so an existing one is kept.
    if (m_Image->GetNode().Find("Background"))
        return;
    const Ref<Node> copy = Instantiate(source, source.Parent());
    // The copy is made beside the source and then moved with its world placement kept, so it lies
    // where the source does.
    copy->SetParent(m_Image->GetNode(), Keep::World);
    copy->SetName("Background");
    copy->SetActive(true);
}

void QV_TransitionPanel::TransitionLine::ResetState() {
    m_Header1->SetActive(direction == 1);
    m_Header2->SetActive(direction == 0);
    m_Image->fill = direction == 1 ? Fill::Right : Fill::Left;
}

void QV_TransitionPanel::TransitionLine::Play(float from, float to) {
    Head().SetAnchoredPosition({Sign() * from, 0});
    targetPoint = {Sign() * to, 0};
    isPlaying = true;
}

void QV_TransitionPanel::TransitionLine::OnUpdate() {
    // Arrival is tested before moving, so the frame that reaches the target still updates the fill
    // and the next call stops.
    isPlaying = isPlaying && Head().AnchoredPosition() != targetPoint;
    if (!isPlaying)
        return;
    const float moveSpeed = m_Line->Width();
    const Vec2 position = MoveTowards(Head().AnchoredPosition(), targetPoint, moveSpeed * Time::Delta());
    Head().SetAnchoredPosition(position);
    // With a width of 1000 and a head 260 along, the fill is (260 + 240) / 1000 = 0.5. Sign makes
    // the distance positive for either direction.
    m_Image->fillAmount = Clamp01((Sign() * position.x + kFillOffset) / m_Line->Width());
}

void QV_TransitionPanel::Show() {
    PlayLines(&TransitionLine::PlayEnter);
}

void QV_TransitionPanel::Hide() {
    PlayLines(&TransitionLine::PlayExit);
    StartRoutine(HideSelf());
}

void QV_TransitionPanel::PlayLines(void (TransitionLine::*play)()) {
    SetActive(true);
    // A Show during the wipe out must cancel the waiting HideSelf, which would otherwise switch
    // the panel off. Hide therefore starts HideSelf only after PlayLines.
    StopAllRoutines();
    InitLines();
    for (TransitionLine& line : m_Lines) {
        line.ResetState();
        (line.*play)();
        // Sets the fill for the new starting position at once, instead of leaving the old fill
        // until the next Update.
        line.OnUpdate();
    }
}

void QV_TransitionPanel::InitLines() {
    if (!m_Lines.empty())
        return;
    // No straight run inside a rectangle is longer than its diagonal: a 1080 by 1920 viewport
    // gives about 2203.
    const float diagonal = glm::length(m_Viewport->Size());
    for (const Ref<Node>& line : m_Viewport->GetNode().Children())
        m_Lines.emplace_back(*line, diagonal, line->SiblingIndex() % 2, *m_Background);
}

void QV_TransitionPanel::Update() {
    for (TransitionLine& line : m_Lines)
        line.OnUpdate();
}

Routine QV_TransitionPanel::HideSelf() {
    co_await Seconds(kHideAfterSeconds);
    SetActive(false);
}

void ChangeAreaBehindPanel(Action change) {
    UIManager& windows = UIManager::Instance();
    windows.OpenWndBy(Wnd::TransitionPanel);
    windows.CallLater(kCoveredAfterSeconds, [change] {
        // Whatever goes wrong behind it, the panel must not stay.
        Guarded("change of area", change);
        UIManager::Instance().HideWnd(Wnd::TransitionPanel);
    });
}

bool IsChangingArea() {
    const Ref<Node> panel = UIManager::Instance().FindWnd(Wnd::TransitionPanel);
    return panel && panel->IsActiveInScene();
}

} // namespace Quorvane
