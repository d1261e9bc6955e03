#pragma once

#include "platform/ui/text.h"

namespace Quorvane {

/// The colour of a price that the player cannot pay.
inline constexpr Color kUnaffordableColor{0.7098f, 0.2235f, 0.1686f, 1};

/// That of a price within reach, on a dark pill.
inline constexpr Color kCreamPriceColor = Color::Hex(0xFFFBCF);

/// For a price on a pale tag: white with an outline, or bare in the warning colour.
inline void ColorPrice(Text& price, bool affordable, Color warning = kUnaffordableColor) {
    price.color = affordable ? kWhite : warning;
    price.outlineColor.a = affordable ? 1 : 0;
}

/// How much of a price the player must hold for a video to make up the rest.
inline int AdThreshold(int price, int percent) {
    return static_cast<int>(std::int64_t{price} * percent / 100);
}

} // namespace Quorvane
