#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "pack/sprites/drawing_library.h"

namespace Quorvane {

inline constexpr const char* kAtlasFolder = "Single/Shares/SpriteAtlas";

/// Adds every atlas and every stand-alone texture.
void MakePictures(Pack& pack, const DrawingLibrary& library);

/// Writes a PNG of the sheets' pictures, each with its name and size.
void WriteContactSheet(Pack& pack, const std::vector<std::string>& sheetFiles, const std::filesystem::path& png);

} // namespace Quorvane
