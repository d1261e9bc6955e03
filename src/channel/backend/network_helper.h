#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/event.h"
#include "platform/core/fields.h"
#include "platform/scene/routine.h"

namespace Quorvane {

struct HttpRequest;
class JsonObject;

/// One archive of a cloud save: its name and its whole text.
struct UploadData {
    std::string name;
    std::string data;

    FIELDS(name, data)
};

/// The client of the game's back end. Each request is a routine for the caller to start, which calls at most one of
/// its callbacks; any may be empty. Some calls answer a malformed reply with none, so a caller that must tidy up in
/// every case awaits the routine. Without a back end, or before the first login, a request fails and nothing is sent.
namespace NetworkHelper {

using TextCallback = std::function<void(const std::string&)>;

/// `success` gets the user id, and `error` a result code.
Routine Login(std::string deviceId, TextCallback success, TextCallback error = {});

/// `success` gets the gifts, as "id,count|id,count". One of the two always comes.
Routine ExchangeCDKey(std::string cdKey, TextCallback success, TextCallback error);

/// The files take effect at the next start. Calls back whatever happens.
Routine DownloadArchives(Action callback);

/// Calls back when the server has answered, also with a refusal.
Routine UploadArchives(Action callback);

// The GM tool's three steps for moving another player's save to this device.
Routine CheckBindTimes(std::string targetUserID, std::function<void(int)> callback, Action error);
Routine CheckOtherArchive(std::string tarUID, std::function<void(const std::vector<UploadData>&)> callback,
                          TextCallback error);
Routine DoBindArchive(std::string targetUserID, Action success, Action error);

// These replace the files in the data folder; an empty text leaves its file alone. They return false, having logged
// why, when a text is not what its file must hold or cannot be written.
bool SaveArchiveData(const std::vector<UploadData>& list);
bool SavePlayerArchive(const std::string& text);
bool SaveNewGuid(const std::string& text);

/// The archives of a reply's data. Nothing when the list is missing or one of its entries is malformed.
std::optional<std::vector<UploadData>> ReadArchives(const JsonObject& data);

HttpRequest BuildSignedRequest(const std::string& json, const std::string& url, bool useToken);
std::string GetMD5Hash(std::string_view text);

/// 0 for a text that is no number.
std::int64_t GetLong(std::string_view text);

} // namespace NetworkHelper
} // namespace Quorvane
