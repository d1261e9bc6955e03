/*
 * Reads the command line and either packs a content folder or draws a contact sheet of some of its
 * files. Run checks the options, the settings and the folders before the work starts, so that a
 * mistake shows early. Errors in the content come back as a set and are printed one to a line,
 * while anything that stops the run is thrown and printed by main; both end in a failing exit
 * code.
 */
#include <fmt/format.h>

#include <CLI/CLI.hpp>

#include "pack/packer.h"
#include "pack/preview/preview.h"
#include "platform/host/settings.h"

#include <unistd.h>

namespace Quorvane {
namespace {

namespace fs = std::filesystem;

constexpr const char* kCacheFolder = "pack-cache";

fs::path ContentFolderOf(const fs::path& file) {
    // Climbs from the file, and the nearest folder with an init.txt wins. The root itself is not
    // looked at. The caller passes a canonical path, so that the climb covers all the real
    // parents.
    for (fs::path folder = file.parent_path(); folder != folder.root_path(); folder = folder.parent_path()) {
        if (fs::exists(folder / "init.txt"))
            return folder;
    }
    throw std::runtime_error(fmt::format("{} is not in a content folder", file.string()));
}

std::set<std::string> Preview(std::vector<std::string> paths) {
    const fs::path png = paths.back();
    paths.pop_back();
    if (png.extension() != ".png")
        throw std::runtime_error("the last path of --preview is the .png to write");
    // The first file decides the content folder for all, and its extension decides the kind of
    // sheet. The files must exist, or canonical throws; the .png need not.
    const fs::path content = ContentFolderOf(fs::canonical(paths.front()));
    for (std::string& file : paths)
        file = fs::canonical(file).lexically_relative(content);
    Pack pack(content, fs::read_symlink("/proc/self/exe").parent_path() / kCacheFolder);
    if (paths.front().ends_with(".svg"))
        PreviewDrawings(pack, paths, png);
    else
        PreviewModels(pack, paths, png);
    return pack.Errors();
}

/// Read whenever they are given, so that a mistake in them is named even when nothing needs them.
Settings ReadSettings(const fs::path& settingsFile, const std::vector<std::string>& assignments) {
    Settings settings;
    if (!settingsFile.empty())
        settings.ReadFile(settingsFile);
    // Assignments are applied after the file, in the order given.
    for (const std::string& assignment : assignments)
        settings.Assign(assignment);
    return settings;
}

void MakeWritable(const fs::path& folder, std::string_view role) {
    std::error_code error;
    fs::create_directories(folder, error);
    // An existing folder gives no error above even when it is read-only, hence the second check.
    if (error || access(folder.c_str(), W_OK) != 0)
        throw std::runtime_error(fmt::format("the {} folder {} cannot be written", role, folder.string()));
}

int Run(int argumentCount, char** arguments) {
    CLI::App app("Turns the content folder into the game's packaged data. See docs/content.md.");
    PackOptions options;
    bool archives = false;
    std::vector<std::string> previewPaths;
    fs::path settingsFile;
    std::vector<std::string> assignments;
    CLI::Option* content =
        app.add_option("content", options.content, "The content folder")->check(CLI::ExistingDirectory);
    content->needs(app.add_option("output", options.output, "The packaged data folder to make"));
    app.add_option("--cache", options.cache, "Where to keep results between runs; by default beside the output");
    app.add_flag("--archive", archives, "Put the bundles into the password-protected archive of a release");
    app.add_option("--settings", settingsFile, "A file of deployment settings")->check(CLI::ExistingFile);
    // Each --set takes one value; otherwise it would swallow the folders in "--set key=value
    // content output".
    app.add_option("--set", assignments, "A deployment setting, as key=value")->allow_extra_args(false);
    app.add_option("--preview", previewPaths, "FILE... OUT.png: a contact sheet of .svg or of .xml files")
        ->expected(2, -1);
    app.require_option(1, 0);
    CLI11_PARSE(app, argumentCount, arguments);
    // An option such as --cache alone satisfies require_option, so missing folders are caught
    // here.
    if (previewPaths.empty() && options.content.empty())
        throw std::runtime_error("name a content folder and an output folder");

    const Settings settings = ReadSettings(settingsFile, assignments);
    if (archives && settings.archivePassword.empty())
        throw std::runtime_error("--archive needs the setting archive.password, from --settings or --set");
    if (archives)
        options.archivePassword = settings.archivePassword;
    if (options.cache.empty())
        options.cache = (options.output / ".." / kCacheFolder).lexically_normal();
    if (previewPaths.empty()) {
        MakeWritable(options.output, "output");
        MakeWritable(options.cache, "cache");
    }
    const std::set<std::string> errors = previewPaths.empty() ? PackContent(options) : Preview(previewPaths);
    for (const std::string& error : errors)
        fmt::print(stderr, "{}\n", error);
    return errors.empty() ? EXIT_SUCCESS : EXIT_FAILURE;
}

} // namespace
} // namespace Quorvane

int main(int argumentCount, char** arguments) {
    try {
        return Quorvane::Run(argumentCount, arguments);
    } catch (const std::exception& error) {
        fmt::print(stderr, "quorvane-pack: {}\n", error.what());
        return EXIT_FAILURE;
    }
}
