#pragma once

#include <map>
#include <string>

#include "pack/packer.h"
#include "platform/host/files.h"
#include "platform/host/host.h"
#include "platform/host/temp_folder.h"
#include "platform/resources/resources.h"
#include "support/world_test.h"

namespace Quorvane {

/// A few content files of a test's own, and the data folder that the real pack tool makes of them.
struct SmallContent {
    using Sources = std::map<std::string, std::string>;

    SmallContent() { Files::Write(options.content / "init.txt", "http://localhost\n1.0\nIDFA=1\n"); }

    /// Adds or replaces the files, packs, and returns the mistakes.
    std::set<std::string> TryPack(const Sources& sources) {
        for (const auto& [file, text] : sources)
            Files::Write(options.content / file, text);
        return PackContent(options);
    }

    void MustPack(const Sources& sources) { ASSERT_THAT(TryPack(sources), testing::IsEmpty()); }

    std::filesystem::path BundleFile(const std::string& name) const {
        return options.output / "Android/Resources/assetbundles" / name;
    }

    TempFolder folder;
    PackOptions options{
        .content = folder / "content", .output = folder / "data", .cache = folder / "cache", .runsChecks = false};
};

/// A world whose resources are a `SmallContent`.
class ContentTest : protected SmallContent, public WorldTest {
protected:
    ContentTest() {
        Host::Install({.persistentFolder = folder / "home", .packagedFolder = options.output, .headless = true});
    }

    static Resources& Packaged() { return Service<Resources>(); }
};

} // namespace Quorvane
