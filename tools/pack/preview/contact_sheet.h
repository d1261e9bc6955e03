#pragma once

#include <string>

#include "platform/core/math.h"
#include "platform/render/bitmap.h"

namespace Quorvane {

/// A grid of labelled pictures. Different cells may be filled from different threads.
class ContactSheet {
public:
    /// A middle tone, on which both pale and dark things show.
    static constexpr unsigned kBackground = 0x8896A0;

    explicit ContactSheet(size_t count);

    /// The longest side that a picture may have.
    int Room() const;
    void Put(size_t index, const Bitmap& picture, const std::string& name, const std::string& measures);
    const Bitmap& Pixels() const { return sheet_; }

private:
    void Blend(const Bitmap& picture, glm::ivec2 corner);

    int columns_;
    int side_;
    Bitmap sheet_;
};

} // namespace Quorvane
