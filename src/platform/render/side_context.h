#pragma once

namespace Quorvane {

/// A second GL context that shares its pictures with the one that draws, so that another thread can make them.
class SideContext {
public:
    virtual ~SideContext() = default;

    /// Makes it current on the calling thread; false when the system will not.
    virtual bool MakeCurrent() = 0;
    /// Leaves the calling thread with no context.
    virtual void Release() = 0;
};

} // namespace Quorvane
