#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "pack/pack.h"

namespace Quorvane {

// Contact sheets, for looking at art without running the game. The files are paths from the content folder.

/// Every symbol and variant of the SVG files.
void PreviewDrawings(Pack& pack, const std::vector<std::string>& files, const std::filesystem::path& png);

/// Every mesh of the XML files, and every template of them that shows meshes or sprites, as the game draws it.
void PreviewModels(Pack& pack, const std::vector<std::string>& files, const std::filesystem::path& png);

} // namespace Quorvane
