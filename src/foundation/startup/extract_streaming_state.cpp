/*
 * Clears the data folder, fetches the archive list, copies the listed files in turn, then fetches
 * the manifest and goes on to the next start-up state. `Execute` takes one step per call. The
 * fetches answer through handlers, which write the files and leave the next step in `extraState`,
 * `curIndex` and `bOneExtracting`, until the last handler changes the controller's state itself.
 * An error in a fetch or its handler halts start-up.
 */
#include "foundation/startup/extract_streaming_state.h"

#include "foundation/startup/ex_zip_helper.h"
#include "foundation/startup/fetch.h"
#include "foundation/startup/update_resource_state.h"
#include "foundation/startup/version_states.h"
#include "foundation/util/paths.h"
#include "platform/core/format.h"
#include "platform/host/files.h"
#include "platform/host/host.h"

namespace Quorvane {
namespace {

namespace fs = std::filesystem;

/// Unpacks an archive into the folder that holds it, in place of what was unpacked from it before.
void UnpackInPlace(const fs::path& archive) {
    // Only the file's own name is cut: a point further up the path must never choose what is deleted.
    const std::optional<fs::path> earlier = Files::Inside(archive.parent_path(), archive.stem().string());
    // An archive named "..zip" has the stem ".", which stands for the parent folder itself:
    // without the check everything beside the archive would be deleted.
    if (earlier && archive.stem() != "." && fs::is_directory(*earlier))
        fs::remove_all(*earlier);
    ExZipHelper::UnZipDirectory(archive, archive.parent_path(), Util::GetZipPass());
    fs::remove(archive);
}

} // namespace

void ExtractStreamingState::Execute(StartupCtrl& ctrl) {
    switch (extraState) {
    case EExtractState::STARTUP:
        // Idle is set first, so that calls made while the list is being fetched do not start over.
        extraState = EExtractState::IDLE;
        // Where nothing can be unpacked the game reads the packaged folder as it stands, so that it still starts.
        if (!Service<Host>().CanWritePersistentFolder() ||
            (!ctrl.UsePatchUpdate && LastExtractedVersion() == ctrl.StreamingVersion))
            ctrl.ChangeState<FinishedState>();
        else
            Begin(ctrl);
        break;
    case EExtractState::EXTRACTING:
        Advance(ctrl);
        break;
    case EExtractState::FINISHED:
        extraState = EExtractState::IDLE;
        Finish(ctrl);
        break;
    case EExtractState::IDLE:
        break;
    }
}

void ExtractStreamingState::Begin(StartupCtrl& ctrl) {
    Util::ClearDirectory(Util::DataPath());
    FetchPackaged(ctrl, Util::ZIP_FILENAME, "读取Streaming版本文件出错：{0}",
                  [self = shared_from_this()](const std::string& text) {
                      Files::Write(Util::DataPath() / Util::ZIP_FILENAME, text);
                      self->extractList = ParseArchiveList(text, Util::DataPath());
                      // Set last, so that copying cannot begin when writing or parsing the list
                      // throws.
                      self->extraState = EExtractState::EXTRACTING;
                  });
}

void ExtractStreamingState::Advance(StartupCtrl& ctrl) {
    const size_t totalCount = extractList.size();
    // One entry is in hand at a time. An empty list goes straight to `FINISHED`.
    if (!bOneExtracting && curIndex < totalCount)
        CopyEntry(ctrl, extractList[curIndex]);
    else if (!bOneExtracting)
        extraState = EExtractState::FINISHED;
    // With 4 entries and 1 done the bar stands at 0.25; an empty list counts as full instead of
    // dividing 0 by 0.
    ctrl.SetProgress(totalCount == 0 ? 1 : static_cast<float>(curIndex) / totalCount, "正在解压资源中...");
}

void ExtractStreamingState::CopyEntry(StartupCtrl& ctrl, const VersionFileInfo& entry) {
    bOneExtracting = true;
    FetchPackaged(ctrl, entry.FileName, "读取Streaming解压文件出错：{0}",
                  [self = shared_from_this(), entry](const std::string& bytes) {
                      // If this or the unpacking throws, `bOneExtracting` stays true and no
                      // further entry is begun.
                      Files::Write(entry.LocalPath, bytes);
                      if (entry.FileName.ends_with("zip"))
                          UnpackInPlace(entry.LocalPath);
                      ++self->curIndex;
                      self->bOneExtracting = false;
                  });
}

void ExtractStreamingState::Finish(StartupCtrl& ctrl) {
    const std::string manifest = Format("{0}/{1}", Util::ORIGIN_DIRECTORY_NAME, Util::VERSIONMANIFEST_FILENAME);
    FetchPackaged(ctrl, manifest, "读取Streaming versionManifest.txt文件出错：{0}",
                  [&ctrl, manifest](const std::string& text) {
                      Files::Write(Util::DataPath() / manifest, text);
                      // A start without patch updates skips the extraction when this matches the
                      // package's version, so the manifest has to be on disk first.
                      SetLastExtractedVersion(ctrl.StreamingVersion);
                      if (ctrl.UsePatchUpdate)
                          ctrl.ChangeState<UpdateResourceState>();
                      else
                          ctrl.ChangeState<FinishedState>();
                  });
}

} // namespace Quorvane
