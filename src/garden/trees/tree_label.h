#pragma once

#include <memory>

#include "garden/records/garden_records.h"
#include "garden/records/garden_rows.h"
#include "platform/scene/component.h"
#include "platform/scene/routine.h"

namespace Quorvane {

class Button;
class Image;
class Text;
struct NotifyArgs;

/// The label that floats over a tree in the garden window: a lock with the stars needed, a plus, a countdown or an
/// arrow. A tree at its last level has none.
class UI_VillaItemCtrl final : public Component {
public:
    void Init(const PVillaFairyTree& row);

    const PVillaFairyTree* pVillaTree = nullptr;
    std::shared_ptr<UVillaTree> tree;
    Ref<Node> slot2DUI;

private:
    void OnCreate() override;
    void OnDestroy() override;
    void Update() override;
    void LateUpdate() override;
    void HandleNotification(const NotifyArgs& args);
    /// Shows the look of the tree's state; an idle tree asks the scene for its effect after `delay` seconds.
    void UpdateState(double delay);
    void UpdateRedpoint();
    void OnOpenDetail();
    Routine SendUpEffect(double delay);
    Routine RemoveSelf();

    Ref<Button> m_lock;
    Ref<Text> m_starText;
    Ref<Button> m_plus;
    Ref<Image> m_Redpoint;
    Ref<Node> m_growing;
    Ref<Text> m_growingText;
    Ref<Node> m_UpText;
};

} // namespace Quorvane
