#pragma once

#include "pack/pack.h"
#include "pack/packer.h"
#include "platform/resources/bundle_manifest.h"

namespace Quorvane {

/// Lays out the packaged data folder, touching only the files that change:
///
///     builtin/**.ab                            the built-in resources
///     Android/init.txt, zip.txt                the version file and the list of archives
///     Android/Resources/versionManifest.txt    each bundle's size and digest
///     Android/Resources/assetbundles/**        the bundles, or with an archive just those needed before it is unpacked
///     Android/Resources/assetbundles.zip       the archive
void WritePackage(Pack& pack, const BundleManifest& manifest, const PackOptions& options);

} // namespace Quorvane
