#pragma once

#include "platform/scene/component.h"

namespace Quorvane {

class Collider;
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
class CrackCollider final : public Component {
public:
    void Init(Ref<CrackCtrl> ctrl) { crackCtrl = ctrl; }

private:
    void OnCreate() override;
    void Report(const Collider& other, bool touches);

    Ref<CrackCtrl> crackCtrl;
};

} // namespace Quorvane
