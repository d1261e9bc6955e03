/*
 * Remembers where the line breaks of a text are and finds the line of an offset by binary search.
 */
#pragma once

#include <algorithm>
#include <string_view>
#include <vector>

#include "pack/pack.h"

namespace Quorvane {

/// Turns byte offsets of a source file into its lines.
class LineIndex {
public:
    LineIndex(std::string file, std::string_view text) : file_(std::move(file)) {
        for (size_t end = text.find('\n'); end != text.npos; end = text.find('\n', end + 1))
            lineEnds_.push_back(end);
    }

    SourcePlace PlaceOf(size_t offset) const {
        return {file_, 1 + static_cast<int>(std::ranges::lower_bound(lineEnds_, offset) - lineEnds_.begin())};
    }

private:
    std::string file_;
    std::vector<size_t> lineEnds_;
};

} // namespace Quorvane
