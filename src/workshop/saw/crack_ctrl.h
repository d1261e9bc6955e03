#pragma once

#include "workshop/touch_trigger.h"

namespace Quorvane {

class MeshRenderer;
struct NotifyArgs;

/// A crack on a cut face. It lights up while a carving style is held over it.
class CrackCtrl final : public Component {
public:
    void Init();
    void Overlap(bool isOverlapped);

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnStyleDropped(const NotifyArgs&) { Overlap(false); }

    Ref<MeshRenderer> meshRenderer;
    bool overlap = false;
};

/// One of the triggers along a crack.
class CrackCollider final : public TouchTrigger {
public:
    void Init(Ref<CrackCtrl> ctrl) { crackCtrl = ctrl; }

private:
    LayerMask Layers() const override;
    void OnTouch(bool touches) override { crackCtrl->Overlap(touches); }

    Ref<CrackCtrl> crackCtrl;
};

} // namespace Quorvane
