#pragma once

#include <string_view>

#include "platform/core/math.h"
#include "platform/core/ref.h"

namespace Quorvane {

class Node;

/// The effects that the game plays, each under a container. Positions are in the world.
namespace VFXTools {

/// A table is unlocked, seen in the hall window.
void Play0001(Ref<Node> container, Vec3 position);
/// A new piece appears on a hall table.
void Play0002(Ref<Node> container);
/// A star reaches its counter.
void Play0003(Ref<Node> container, Vec3 position);
/// Dug chips reach the stone shop's label.
void Play0004(Ref<Node> container);
/// A five-bull table gives its show.
void Play0005(Ref<Node> container, std::string_view alias);
/// Polishing is finished.
void Play0007(Ref<Node> container);
/// The booth's green hint lights up.
void Play0008(Ref<Node> container, Vec3 position);
/// The booth's red hint lights up.
void Play0009(Ref<Node> container, Vec3 position);
/// A diamond reaches its counter.
void Play0010(Ref<Node> container, Vec3 position);
/// A hall table of the highest level glitters, for as long as the container lasts.
void Play0011(Ref<Node> container);
/// The booth's yellow hint lights up.
void Play0011(Ref<Node> container, Vec3 position);
/// A thief vanishes.
void Play0012(Ref<Node> container);
/// A thief is hit.
void Play0013(Ref<Node> container);
/// A thief steals.
void Play0014(Ref<Node> container);
/// Food falls into the koi pond from 5 above the water.
void Play0015(Ref<Node> container, Vec3 position);

} // namespace VFXTools
} // namespace Quorvane
