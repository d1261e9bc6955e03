#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "platform/core/date_time.h"
#include "platform/core/event.h"
#include "platform/core/ordered_map.h"
#include "platform/scene/node.h"
#include "platform/scene/routine.h"

namespace Quorvane {

class Camera;
class Image;

/// The game's toolbox. Paths are in paths.h, tuning constants in tables/config.h and jade prices in jade_price.h.
namespace Util {

// Time, in whole seconds since the Unix epoch.

std::int64_t NowUnixTime();
std::int64_t ConvertUnixTime(DateTime dateTime);
DateTime ConvertLocalTime(std::int64_t unixTime);

/// "mm:ss" of the whole seconds left, as every countdown shows them.
std::string CountdownText(double seconds);

/// "hh:mm:ss" of the whole seconds left, or "mm:ss" below an hour. A fraction is dropped first, so that 119.6 is
/// "01:59" and never "01:60".
std::string ClockText(double seconds);

// Numbers

/// 1234 as "1.23K", and so on with M and B; further digits are cut, not rounded. Empty below 0 and from 10^12.
std::string ToReadableNumber(double number);
bool isFloatZero(float val);

// Chance

/// The last eight digits of the clock's ticks, backwards.
int GetRandomSeed();

/// From `min` up to but not including `max`. Reseeds the shared generator from the clock first.
int Range(int min, int max);

/// An index, each as likely as its weight; -1 when the weights add up to 0.
int RandomByWeight(std::span<const int> table);

// Texts

/// Reads a table cell such as "1=5|2=30". Keys keep the order in which they first come.
OrderedMap<std::string> SplitStringToMap(std::string_view text, char separator);

/// Lays the options line of a version file over the options known so far.
void SetStartOptions(std::string_view options);
std::string GetStartOption(std::string_view key, std::string defaultValue);

/// While set, by the GM tool, a request for a video pays at once and shows none.
bool& IgnoreAd();

// The scene

/// Puts `child` at the origin of `parent`, at scale 1. It keeps its rotation in the world.
void SetParent(Ref<Node> child, Ref<Node> parent);

/// Sizes an image to its sprite's proportions inside a box.
void ScaleIcon(Ref<Image> icon, float destWidth, float destHeight);

/// Lets go of the assets that nothing uses, over the next few frames.
void ClearMemory();

/// Glides a camera to a point. The screen is locked until 0.1 s after it arrives, and then `callback` runs.
Routine MoveCamera(Ref<Camera> camera, Vec3 endPosition, float time, Action callback = {});
Routine DelayInvoke(Action callback, float time);

} // namespace Util
} // namespace Quorvane
