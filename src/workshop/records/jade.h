#pragma once

#include <cstdint>
#include <string>

namespace Quorvane {

/// A carved piece on its way to be sold or exhibited. Never saved: a table keeps a UExhibitionJade made from it.
struct UJade {
    int Id = 0;
    int ProtoId = 0;
    std::string Icon;
    int CarveStyleId = 0;
    int StoneId = 0; ///< The Id of the UStone that it was cut from.
    int CoreId = 0;
    std::string CoreParams;
    int64_t DateCreated = 0;
    bool IsExhibition = false;
    int ExhibitionTableId = 0;
    int BoothId = 0;
};

} // namespace Quorvane
