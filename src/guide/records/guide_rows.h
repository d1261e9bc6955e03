#pragma once

#include <string>

#include "platform/core/fields.h"

namespace Quorvane {

/// A step of the beginner guide. The steps of a group run in the order of their index, from 1.
struct PBeginnerGuide {
    /// Values of `type`. The two with a target hand the drags to a widget; they differ in the finger's gesture.
    enum EType { kDialogue = 1, kTap, kDragUp, kDragTargetUp, kDragSideways, kDragTarget };

    int id = 0;
    std::string name;
    std::string method_name; ///< The name of its GuideStep.
    int type = 0;            ///< How the guide's window presents it.
    int group = 0;
    int index = 0;
    int save_point = 0; ///< 1 when the group, if interrupted before this step, starts over.
    int close_wnd = 0;
    std::string tip;
    std::string talks;
    std::string play_sound_name;
    std::string stop_sound_name;
    float sound_duration = 0;

    FIELDS(id, name, method_name, type, group, index, save_point, close_wnd, tip, talks, play_sound_name,
           stop_sound_name, sound_duration)
};

} // namespace Quorvane
