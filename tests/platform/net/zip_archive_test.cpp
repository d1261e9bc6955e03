/*
 * Packs small archives in a temporary folder and checks that unpacking either restores their
 * content or fails with an error that names the archive. The fixture writes one long and one empty
 * file, which the tests pack under names of their own. A last test looks at the text form of a
 * digest.
 */
#include "platform/net/zip_archive.h"

#include "platform/host/files.h"
#include "platform/host/temp_folder.h"
#include "platform/net/md5.h"

#include <gmock/gmock.h>

namespace Quorvane {
namespace {

class ZipArchive : public testing::Test {
protected:
    ZipArchive() {
        Files::Write(folder / "full", content);
        Files::Write(folder / "empty", "");
    }

    void ExpectRefused(const std::string& password) {
        EXPECT_THAT([&] { UnpackZip(archive, out, password); },
                    testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("pack.zip")));
    }

    const TempFolder folder;
    // Both paths are built from the folder, which therefore has to be declared before them.
    const std::filesystem::path archive = folder / "pack.zip";
    const std::filesystem::path out = folder / "deep/out";
    const std::string content = std::string(100'000, 'j') + "ade";
};

TEST_F(ZipArchive, UnpacksOnlyWithItsPasswordAndLeavesEmptyFilesOut) {
    PackZip(archive, {{"a\\玉.ab", folder / "full"}, {"a/nothing", folder / "empty"}, {"bare/"}}, "right");
    ExpectRefused("wrong");
    ExpectRefused("");

    UnpackZip(archive, out, "right");
    EXPECT_EQ(Files::Read(out / "a/玉.ab"), content);
    EXPECT_FALSE(exists(out / "a/nothing"));
    EXPECT_TRUE(is_directory(out / "bare"));
}

TEST_F(ZipArchive, OneEscapingNameStopsEverything) {
    for (const std::string& name : std::vector<std::string>{"../x", "a/../../x", "..\\x", "../x/", folder / "deep/x"}) {
        PackZip(archive, {{"harmless", folder / "full"}, {name, folder / "full"}}, "");
        ExpectRefused("");
        // The output folder lies inside "deep", so its absence shows that the refusal came before
        // even the harmless first entry was written.
        EXPECT_FALSE(exists(folder / "deep")) << name;
    }
}

TEST_F(ZipArchive, DamageAnywhereIsRefusedOrHarmless) {
    PackZip(archive, {{"file", folder / "full"}}, "right");
    const std::string whole = Files::Read(archive);
    for (size_t at = 0; at < whole.size(); ++at) {
        std::string damaged = whole;
        // The XOR flips two bits, so the byte is certain to change.
        damaged[at] ^= 0x41;
        Files::Write(archive, damaged);
        try {
            UnpackZip(archive, out, "right");
        } catch (const std::runtime_error&) {
        }
        // Damage to the stored name may leave no file here, so a missing one counts as harmless.
        // Comparing inside ASSERT_TRUE keeps 100,003 characters out of the failure message.
        ASSERT_TRUE(Files::ReadIfPresent(out / "file").value_or(content) == content) << "byte " << at;
    }
    // A zip archive keeps its directory at the end, so the first half has none.
    Files::Write(archive, whole.substr(0, whole.size() / 2));
    ExpectRefused("right");
}

TEST(Md5, KeepsLeadingZeros) {
    // The first byte is 0x0c, which fills two digits only with its leading zero.
    EXPECT_EQ(Md5Hex("a"), "0cc175b9c0f1b6a831c399e269772661");
}

} // namespace
} // namespace Quorvane
