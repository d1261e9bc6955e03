#pragma once

#include <filesystem>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>

// The readers of everything that comes from outside the game, each as a function of one input. A fuzzer calls them
// with made-up inputs, and the ordinary tests with the cases that it has found. They expect a world on a headless host
// with the built resource pack (`Prepare`).
namespace Quorvane::Fuzz {

/// Feeds one input to a reader. Refusing the input is no finding; any other exception, a crash or a sanitizer's report
/// is one.
using Target = void (*)(std::string_view input);

struct NamedTarget {
    /// Also the name of its fuzzer, "fuzz-NAME", and of its folder of cases.
    std::string_view name;
    Target run;
};

std::span<const NamedTarget> Targets();
/// Null for an unknown name.
Target FindTarget(std::string_view name);

/// What a reader did that it must not do, though it refused nothing.
class Finding : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

/// An empty folder of the data folder for a reader's files; it is emptied at every call.
std::filesystem::path FreshScratchFolder();

/// The password of the archives among the seeds and cases.
inline constexpr const char* kArchivePassword = "Fuzz-archive-1";

/// Loads the tables of the packaged data into the running world, and sets the password of the archives.
void Prepare();

void Save(std::string_view input);
void Preferences(std::string_view input);
void VersionFile(std::string_view input);
void Manifest(std::string_view input);
void Archive(std::string_view input);
void Bundle(std::string_view input);
void Reply(std::string_view input);
void LaunchLink(std::string_view input);
void AgreementPage(std::string_view input);

} // namespace Quorvane::Fuzz
