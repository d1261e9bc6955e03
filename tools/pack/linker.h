#pragma once

#include "pack/pack.h"
#include "platform/resources/bundle_manifest.h"

namespace Quorvane {

/// Reads every asset as the game will, reporting what that reading refuses: an unknown component or field, a path that
/// leads nowhere, a name that no asset has. What referred to what on the way becomes the manifest.
BundleManifest LinkAssets(Pack& pack);

/// Makes the current world find what content names among the assets of the pack, with no files between.
void ResolveFromPack(Pack& pack);

} // namespace Quorvane
