#pragma once

#include "platform/input/input.h"

namespace Quorvane {

/// Has three methods of `listener` hear every finger come down, stay down and go up.
template <class T>
void ListenToFingers(T* listener, void (T::*onDown)(const Finger&), void (T::*onHeld)(const Finger&),
                     void (T::*onUp)(const Finger&)) {
    Input& input = Service<Input>();
    input.fingerDown.Add(listener, onDown);
    input.fingerHeld.Add(listener, onHeld);
    input.fingerUp.Add(listener, onUp);
}

inline void StopListeningToFingers(const Object* listener) {
    Input& input = Service<Input>();
    input.fingerDown.Remove(listener);
    input.fingerHeld.Remove(listener);
    input.fingerUp.Remove(listener);
}

} // namespace Quorvane
