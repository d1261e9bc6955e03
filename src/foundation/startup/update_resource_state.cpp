/*
 * Enter fetches the server's manifest, and DiffDownloadFiles compares it with the local one to
 * delete dropped files and queue new or changed ones. Execute then takes one small step per call:
 * start a request, report its progress, or store its result. updateState decides whether Execute
 * acts at all; it does nothing while the manifest is awaited or a retry prompt is open. When
 * curDownIndex reaches the end of the queue, control passes to FinishedState. The local manifest
 * is the record of progress, so a file's line is added after the file itself is written.
 */
#include "foundation/startup/update_resource_state.h"

#include "foundation/startup/fetch.h"
#include "foundation/startup/version_states.h"
#include "foundation/util/paths.h"
#include "platform/core/format.h"
#include "platform/core/text.h"
#include "platform/host/files.h"
#include "platform/net/http.h"
#include "platform/net/md5.h"
#include "platform/scene/world.h"

namespace Quorvane {
namespace {

namespace fs = std::filesystem;

fs::path LocalManifestPath() {
    return Util::DataResourcePath() / Util::VERSIONMANIFEST_FILENAME;
}

// DownloadServerUrls must hold at least one address, as back() on an empty vector is undefined.
std::string ResourceUrl(const StartupCtrl& ctrl, std::string_view name) {
    return Format("{0}/{1}/{2}?v={3}", ctrl.DownloadServerUrls.back(), Util::ORIGIN_DIRECTORY_NAME, name, ctrl.Random);
}

/// One that is missing or damaged lists nothing, and so everything is downloaded.
std::vector<VersionFileInfo> ReadLocalManifest() {
    try {
        // An absent file is read as empty text, which parses to an empty list without an error.
        // Nothing is deleted then either, because DiffDownloadFiles removes only files that the
        // local manifest lists.
        return ParseResourceManifest(Files::ReadIfPresent(LocalManifestPath()).value_or(""), Util::DataResourcePath());
    } catch (const std::invalid_argument& error) {
        Log::Warning("{}: {}", LocalManifestPath().string(), error.what());
        return {};
    }
}

// The pointer leads into `files` and is valid only while that vector lives unchanged.
const VersionFileInfo* FindFile(const std::vector<VersionFileInfo>& files, const std::string& name) {
    const auto found = std::ranges::find(files, name, &VersionFileInfo::FileName);
    return found == files.end() ? nullptr : &*found;
}

} // namespace

void UpdateResourceState::Enter(StartupCtrl& ctrl) {
    Log::Info("--检测小版本资源");
    // Execute ignores this value, so nothing is downloaded until the callback below has filled the
    // queue.
    updateState = EUpdateState::STARTUP;

    const std::string url = ResourceUrl(ctrl, Util::VERSIONMANIFEST_FILENAME);
    const fs::path cache = Util::DataResourcePath() / Util::S_VERSIONMANIFEST_FILENAME;
    Log::Info("开始获取服务端清单文件");
    Log::Info("服务端VersionManifest文件地址:{0}", url);
    Log::Info("缓存到本地的清单文件地址:{0}", cache.string());
    FetchFromServer(ctrl, url, "读取服务端VersionManifest文件出错：{0}",
                    [self = shared_from_this(), cache](const std::string& text) {
                        Log::Info("清单写入本地临时文件");
                        Files::Write(cache, text);
                        // Parsing and the test for an empty list both come before
                        // DiffDownloadFiles, so a bad manifest throws while the game's files and
                        // the local manifest are still untouched.
                        const std::vector<VersionFileInfo> serverFiles =
                            ParseResourceManifest(text, Util::DataResourcePath());
                        // An empty answer is a broken server, not an order to delete the whole game.
                        if (serverFiles.empty())
                            throw std::invalid_argument("the manifest lists nothing");
                        self->DiffDownloadFiles(serverFiles);
                        // Set last: if the comparison throws, Execute does not start on a
                        // half-built queue.
                        self->updateState = EUpdateState::UPDATING;
                    });
}

// With a, b and c listed locally, and a unchanged, b with a new digest and d on the server, c is
// deleted, a is kept, and b and d are queued.
void UpdateResourceState::DiffDownloadFiles(const std::vector<VersionFileInfo>& serverFiles) {
    Log::Info("开始和本地文件进行比对");
    const std::vector<VersionFileInfo> localFiles = ReadLocalManifest();
    // Deletion precedes the rewriting of the local manifest. If it is cut short, the old manifest
    // still lists the dropped files and the next launch finishes the job; in the other order they
    // would be forgotten and stay on the disk.
    for (const VersionFileInfo& file : localFiles) {
        if (!FindFile(serverFiles, file.FileName) && fs::is_regular_file(file.LocalPath))
            fs::remove(file.LocalPath);
    }

    std::string keptLines;
    for (const VersionFileInfo& file : serverFiles) {
        const VersionFileInfo* local = FindFile(localFiles, file.FileName);
        // Compares the two manifest lines; the file on the disk is not read.
        if (local && local->MD5 == file.MD5) {
            keptLines += file.SourceLine + "\n";
        } else {
            needDownloadFiles.push_back(file);
            totalSize += static_cast<float>(file.Size);
        }
    }
    // Queued files are left out, so until Store adds their lines they count as not yet downloaded.
    Files::WriteAtomically(LocalManifestPath(), keptLines);
    Log::Info("清单总文件数:{0}，需要下载新文件数量:{1}", serverFiles.size(), needDownloadFiles.size());
}

void UpdateResourceState::Execute(StartupCtrl& ctrl) {
    if (updateState == EUpdateState::UPDATING) {
        // An empty queue goes straight to FINISHED, which is acted on at the next call.
        if (curDownIndex < needDownloadFiles.size())
            Download(ctrl);
        else
            updateState = EUpdateState::FINISHED;
    } else if (updateState == EUpdateState::FINISHED) {
        Log::Info("更新完成");
        // Reset before the change of state, after which this method touches no member.
        updateState = EUpdateState::IDLE;
        ctrl.ChangeState<FinishedState>();
    }
}

// Handles the file at curDownIndex, with one request in flight at a time. The next file's request
// starts on the call after Store succeeds.
void UpdateResourceState::Download(StartupCtrl& ctrl) {
    const VersionFileInfo& file = needDownloadFiles[curDownIndex];
    if (!request) {
        DownOne(ctrl, file);
    } else if (!request->IsDone()) {
        ReportProgress(ctrl, file);
    } else {
        try {
            // The exchange empties `request` before Store can throw, so a retry starts a new
            // download. The temporary pointer keeps the response alive until Store returns.
            Store(file, *std::exchange(request, nullptr));
        } catch (const std::runtime_error& error) {
            OfferRetry(ctrl, file, error.what());
        }
    }
}

void UpdateResourceState::DownOne(const StartupCtrl& ctrl, const VersionFileInfo& file) {
    // Speed is measured per file, from the moment of its request.
    startTime = Time::UnscaledElapsed();
    Log::Info(">>开始下载第{0}个文件:{1}", curDownIndex, file.FileName);
    request = Service<Http>().Get(ResourceUrl(ctrl, file.FileName), kContentServerReach);
}

void UpdateResourceState::ReportProgress(StartupCtrl& ctrl, const VersionFileInfo& file) {
    const float loaded = request->progress * static_cast<float>(file.Size);
    UpdateNetSpeed(loaded);
    const float allLoaded = loaded + currLoadedSize;
    const auto sizeText = [](float bytes) { return FileSizeConvert::GetAutoSizeString(bytes, 1); };
    // With 10 MB in all, 4 MB stored and half of a 2 MB file loaded, the bar stands at 5 / 10 =
    // 0.5. A total of zero, when the queued files are all empty, shows a full bar instead of
    // dividing by zero.
    ctrl.SetProgress(totalSize > 0 ? std::min(allLoaded / totalSize, 1.0f) : 1,
                     Format("正在下载资源文件（{0}/{1}，速度{2}/s）", sizeText(allLoaded), sizeText(totalSize),
                            sizeText(lastNetSpeed)));
}

void UpdateResourceState::Store(const VersionFileInfo& file, const HttpResponse& response) {
    if (response.Failed())
        throw std::runtime_error(response.error);
    // The size is compared first, which spares hashing a body that was cut off.
    if (std::ssize(response.body) != file.Size || !EqualsIgnoringCase(Md5Hex(response.body), file.MD5))
        throw std::runtime_error("the file differs from the manifest's size or digest");

    // File, manifest line and index advance in this order. If writing fails, the line is not added
    // and the index still points at this file, so a retry fetches it again.
    Files::WriteAtomically(file.LocalPath, response.body);
    Files::Append(LocalManifestPath(), file.SourceLine + "\n");
    ++curDownIndex;
    currLoadedSize += static_cast<float>(file.Size);
}

void UpdateResourceState::OfferRetry(StartupCtrl& ctrl, const VersionFileInfo& file, const std::string& error) {
    Log::Warning("下载文件失败:{0}/{1}", error, file.LocalPath.string());
    // Keeps Execute from requesting the file again until the player has answered.
    updateState = EUpdateState::IDLE;
    // The callback holds a shared pointer to this state, as the answer comes at an unknown time.
    // That requires the state to be owned by a shared_ptr.
    ctrl.OnDownloadBundleError(error, [self = shared_from_this()](bool retry) {
        if (retry)
            self->updateState = EUpdateState::UPDATING;
        else
            World::Current().RequestQuit();
    });
}

void UpdateResourceState::UpdateNetSpeed(float loaded) {
    const auto seconds = static_cast<float>(Time::UnscaledElapsed() - startTime);
    // Each call averages the file's mean speed with the previous result: 3 MB in one second after
    // a value of 2 MB/s gives 2.5 MB/s. With no time elapsed there is nothing to divide by, and
    // the first guess is used.
    netSpeed = seconds == 0 ? kFirstGuessOfSpeed : (loaded / seconds + netSpeed) / 2;

    // The speed that is shown changes once a second, so that it can be read.
    lastNetSpeedTime += Time::Delta();
    if (lastNetSpeedTime > 1) {
        lastNetSpeedTime = 0;
        lastNetSpeed = (lastNetSpeed + netSpeed) / 2;
    }
    // Zero means that no speed has been shown yet, so the first value appears without a second's
    // wait.
    if (lastNetSpeed == 0)
        lastNetSpeed = netSpeed;
}

std::string FileSizeConvert::GetAutoSizeString(double size, int decimals) {
    static constexpr std::string_view kUnits[] = {"B", "KB", "MB", "GB", "TB"};
    constexpr double KBCount = 1024;
    size_t unit = 0;
    // Stops at the last unit, so larger sizes stay in TB.
    for (; size >= KBCount && unit + 1 < std::size(kUnits); ++unit)
        size /= KBCount;
    // Scaling, rounding and scaling back keeps the wanted decimals: 1300 bytes are 1.2695 KB, then
    // 12.695, 13 and 1.3.
    const double precision = std::pow(10.0, decimals);
    return Format("{0}{1}", std::nearbyint(size * precision) / precision, kUnits[unit]);
}

} // namespace Quorvane
