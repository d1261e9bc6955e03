#include "channel/backend/network_config.h"
#include "channel/backend/network_helper.h"
#include "foundation/save/user_manager.h"
#include "platform/core/json.h"
#include "platform/host/files.h"
#include "platform/host/host.h"

namespace Quorvane::NetworkHelper {
namespace {

void CheckPlayer(const std::string& text) {
    UPlayer player;
    FromJson(text, player);
    // Any JSON object reads as a save, but every real one has its first room.
    if (player.CurrentExhibition.RoomList.empty())
        throw std::runtime_error("it holds no room");
}

void CheckGuid(const std::string& text) {
    UPlayerGuid progress;
    FromJson(text, progress);
}

using Check = void (*)(const std::string&);

/// Logs why when the text is not what its file must hold.
bool IsValid(const char* name, const std::string& text, Check check) {
    if (text.empty())
        return true;
    try {
        check(text);
        return true;
    } catch (const std::runtime_error& error) {
        Log::Error("The downloaded {} was not saved: {}", name, error.what());
        return false;
    }
}

bool Write(const char* name, const std::string& text) {
    if (text.empty())
        return true;
    try {
        Files::WriteAtomically(Service<Host>().PersistentFolder() / name, text);
        return true;
    } catch (const std::runtime_error& error) {
        Log::Error("The downloaded {} was not saved: {}", name, error.what());
        return false;
    }
}

bool ReplaceFile(const char* name, const std::string& text, Check check) {
    return IsValid(name, text, check) && Write(name, text);
}

/// The file that an archive replaces, and how its text is checked; nothing for an archive of another name.
std::optional<std::pair<const char*, Check>> FileOf(const UploadData& archive) {
    if (archive.name == NetworkConfig::PlayerArchive)
        return std::pair(UserManager::SaveFileName, &CheckPlayer);
    if (archive.name == NetworkConfig::GuidArchive)
        return std::pair(UserManager::GuidFileName, &CheckGuid);
    return std::nullopt;
}

} // namespace

bool SavePlayerArchive(const std::string& text) {
    return ReplaceFile(UserManager::SaveFileName, text, CheckPlayer);
}

bool SaveNewGuid(const std::string& text) {
    return ReplaceFile(UserManager::GuidFileName, text, CheckGuid);
}

bool SaveArchiveData(const std::vector<UploadData>& list) {
    // All are checked before any is written, so that one player's guide progress never joins another's save.
    const auto isValid = [](const UploadData& archive) {
        const auto file = FileOf(archive);
        return !file || IsValid(file->first, archive.data, file->second);
    };
    if (!std::ranges::all_of(list, isValid))
        return false;
    return std::ranges::all_of(list, [](const UploadData& archive) {
        const auto file = FileOf(archive);
        return !file || Write(file->first, archive.data);
    });
}

} // namespace Quorvane::NetworkHelper
