/*
 * Turns the text of version files, archive lists and resource manifests into structs, and keeps
 * the last extracted version in the preferences. The three parsers share NonEmptyLines, and both
 * list parsers build their entries with ParseEntry, which resolves each name to a path inside the
 * given folder.
 */
#include "foundation/startup/version_file.h"

#include <set>

#include "foundation/util/paths.h"
#include "platform/core/format.h"
#include "platform/core/services.h"
#include "platform/core/text.h"
#include "platform/host/files.h"
#include "platform/host/preferences.h"

namespace Quorvane {
namespace {

constexpr const char* kLastVersionKey = "lastVersion";
constexpr int kMinorVersionsPerMajor = 10000;

// Turning "\r" into "\n" handles both kinds of line ending; the blank lines this makes out of
// "\r\n" are dropped by the split.
std::vector<std::string> NonEmptyLines(std::string_view text) {
    return SplitNonEmpty(ReplaceAll(text, "\r", "\n"), '\n');
}

// "1.23" gives 10023, and so does "1.23.4", as parts after the second are ignored. Order is kept
// only while the minor number is below 10000.
int VersionNumber(std::string_view name) {
    const std::vector<std::string> numbers = Split(name, '.');
    if (numbers.size() < 2)
        throw ParseError(name, "a version");
    // Computed in 64 bits so that the test below can see an overflow: "214749.0" gives 2147490000,
    // which no int holds, and throws.
    const std::int64_t version = std::int64_t{ParseInt(numbers[0])} * kMinorVersionsPerMajor + ParseInt(numbers[1]);
    if (version != static_cast<int>(version))
        throw ParseError(name, "a version");
    return static_cast<int>(version);
}

VersionFileInfo ParseEntry(const std::string& line, size_t fieldCount, const std::filesystem::path& folder) {
    const std::vector<std::string> fields = Split(line, '|');
    if (fields.size() < fieldCount)
        throw ParseError(line, "a file's entry");
    // The updater writes and deletes at this path, so a name that leads out of the folder must not
    // get through.
    const std::optional<std::filesystem::path> localPath = Files::Inside(folder, fields[0]);
    if (!localPath)
        throw ParseError(fields[0], "a name inside its folder");
    return {fields[0], line, fields.size() > 2 ? fields[2] : "", ParseLong(fields[1]), *localPath};
}

} // namespace

VersionFile VersionFile::Parse(std::string_view text) {
    const std::vector<std::string> lines = NonEmptyLines(text);
    // Blank lines do not count, so a file whose options line is empty has too few lines and is
    // refused.
    if (lines.size() < 3)
        throw std::invalid_argument("a version file has three lines");

    VersionFile file{{}, lines[1], VersionNumber(lines[1]), lines[2]};
    for (const std::string& address : Split(lines[0], '|')) {
        std::string url = Format("{0}/{1}", address, Util::PlatformName);
        // The first of equal addresses keeps its place: "a|b|a" gives a, then b, and requests go
        // to b.
        if (std::ranges::count(file.serverUrls, url) == 0)
            file.serverUrls.push_back(std::move(url));
    }
    return file;
}

std::vector<VersionFileInfo> ParseArchiveList(std::string_view text, const std::filesystem::path& folder) {
    std::vector<VersionFileInfo> entries;
    for (const std::string& line : NonEmptyLines(text))
        entries.push_back(ParseEntry(line, 2, folder));
    return entries;
}

std::vector<VersionFileInfo> ParseResourceManifest(std::string_view text, const std::filesystem::path& folder) {
    std::vector<VersionFileInfo> entries;
    std::set<std::string> names;
    for (const std::string& line : NonEmptyLines(text)) {
        entries.push_back(ParseEntry(line, 3, folder));
        // Lookups by name find only the first match, so a second entry could contradict it
        // unnoticed.
        if (!names.insert(entries.back().FileName).second)
            throw std::invalid_argument(Format("\"{0}\" is listed twice", entries.back().FileName));
    }
    return entries;
}

int LastExtractedVersion() {
    // Without a stored value this is -1, which matches no version made of non-negative numbers, so
    // ParseServerVersionState chooses extraction.
    return Service<Preferences>().GetInt(kLastVersionKey, -1);
}

void SetLastExtractedVersion(int version) {
    Service<Preferences>().SetInt(kLastVersionKey, version);
}

} // namespace Quorvane
