/*
 * Keeps two numbers in the preferences, each behind a pair of overloads: without an argument the
 * function reads, giving 0 when nothing is stored, and with one it overwrites the stored number.
 */
#include "channel/windows/rating_tools.h"

#include "platform/host/preferences.h"
#include "platform/scene/world.h"

namespace Quorvane::RatingTools {
namespace {

constexpr const char* kRatingKey = "Rating_Level";
constexpr const char* kShowTimesKey = "Rating_ShowTimes";

} // namespace

int Rating() {
    return Service<Preferences>().GetInt(kRatingKey, 0);
}

void Rating(int stars) {
    Service<Preferences>().SetInt(kRatingKey, stars);
}

int ShowTimes() {
    return Service<Preferences>().GetInt(kShowTimesKey, 0);
}

void ShowTimes(int times) {
    Service<Preferences>().SetInt(kShowTimesKey, times);
}

} // namespace Quorvane::RatingTools
