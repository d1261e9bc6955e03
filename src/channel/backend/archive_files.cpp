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

bool ReplaceFile(const char* name, const std::string& text, void (*check)(const std::string&)) {
    if (text.empty())
        return true;
    try {
        check(text);
        Files::WriteAtomically(Service<Host>().PersistentFolder() / name, text);
        return true;
    } catch (const std::runtime_error& error) {
        Log::Error("The downloaded {} was not saved: {}", name, error.what());
        return false;
    }
}

} // namespace

bool SavePlayerArchive(const std::string& text) {
    return ReplaceFile(UserManager::SaveFileName, text, CheckPlayer);
}

bool SaveNewGuid(const std::string& text) {
    return ReplaceFile(UserManager::GuidFileName, text, CheckGuid);
}

bool SaveArchiveData(const std::vector<UploadData>& list) {
    // Stops at the first failure, so that one player's guide progress does not join another's save.
    return std::ranges::all_of(list, [](const UploadData& archive) {
        if (archive.name == NetworkConfig::PlayerArchive)
            return SavePlayerArchive(archive.data);
        return archive.name != NetworkConfig::GuidArchive || SaveNewGuid(archive.data);
    });
}

} // namespace Quorvane::NetworkHelper
