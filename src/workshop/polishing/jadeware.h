#pragma once

#include <memory>
#include <optional>
#include <string_view>

#include "platform/scene/node.h"
#include "workshop/records/jade.h"

// What both generations of polishing do with a carved piece.
namespace Quorvane {

class MeshRenderer;

inline constexpr std::string_view INIT_BACKGROUND = "T_Polish_BG.png";
inline constexpr std::string_view POLISH_BACKGROUND = "T_Polish_BG.png";
inline constexpr std::string_view RESULT_BACKGROUND = "T_SliceResult_BG.png";

/// The piece's model in the jade of its core, at the origin of `slot`.
Ref<Node> CreateJadeware(Ref<Node> slot, const UJade& piece);

/// Gives a skin the shape of a piece's model, its colour and its engraving.
void FitSkin(MeshRenderer& skin, const Node& jadeware);

/// Enlarges a slot by the size class in a model's name. A name without one changes nothing.
void SetScaleByModel(Node& slot, std::string_view model);

/// 0 for a style that has no price.
int SalePriceOf(const UJade& piece);

/// The share of the piece's surface that has to be rubbed clean; 0 when it has no style.
float ShareToPolish(const UJade& piece);

/// From 0 to 1. A piece that needs no polishing is finished.
float PolishProgress(float shareLeft, float shareToPolish);

/// Which of the four words of praise a progress earns, from 1; 0 between them.
int GetStage(float progress);

void ReportPolishStart(const UJade& piece);
void ReportPolishEnd(const UJade& piece);

} // namespace Quorvane
