/*
 * Sends the game's signed requests to the back end and turns each reply into a callback. Every
 * routine builds a JSON body, makes a `Call`, awaits its `Finish` and only then looks at the
 * outcome. `Login` fills the session, from which the other requests take the token and, where they
 * need it, the player's id. Downloaded archives go to the files through `SaveArchiveData`;
 * uploaded ones are made from the player in memory.
 */
#include "channel/backend/network_helper.h"

#include "channel/backend/network_config.h"
#include "channel/backend/time_helper.h"
#include "channel/json_object.h"
#include "foundation/save/user_manager.h"
#include "platform/core/json.h"
#include "platform/core/text.h"
#include "platform/net/http.h"
#include "platform/net/md5.h"

namespace Quorvane::NetworkHelper {
namespace {

constexpr const char* kNoArchivesCode = "11001";
constexpr int kChannel = static_cast<int>(NetworkConfig::ChannelId);

/// One signed request and its reply. A routine awaits it.
class Call {
public:
    /// `failureLine` goes before the reason in the log when the exchange fails.
    Call(const std::string& url, const std::string& json, bool useToken, std::string_view failureLine)
        : failureLine_(failureLine) {
        // The request leaves here, before anyone awaits `Finish`. Without a server address, or
        // without a token that is needed, `response_` stays null, which `Failed` reports like a
        // broken exchange.
        if (!NetworkConfig::ServerUrl().empty() && (!useToken || !NetworkConfig::Session().Token.empty()))
            response_ = Service<Http>().Send(BuildSignedRequest(json, url, useToken));
    }

    // Has to be awaited before the outcome is read, since `code`, `reply` and `data` are filled
    // only here. With nothing sent it still waits a frame, so the failure is not reported in the
    // frame of the call.
    Routine Finish() {
        if (!response_) {
            co_await NextFrame();
            co_return;
        }
        co_await response_;
        if (response_->Failed())
            Log::Error("{}{}", failureLine_, response_->error);
        // The body is read even after a failed exchange, so `code` can be set while `Failed` is
        // true. Routines that must tell the two apart test `Failed` first.
        reply = JsonObject(response_->body);
        code = reply.Text("code");
        data = reply.Object("data");
    }

    bool Failed() const { return !response_ || response_->Failed(); }
    bool Accepted() const { return code == NetworkConfig::SuccCode; }
    // A reply without a code is neither accepted nor refused. When this is true, `code` holds a
    // value and may be dereferenced.
    bool Refused() const { return code && !Accepted(); }

    JsonObject reply;
    std::optional<std::string> code;
    JsonObject data;

private:
    // Only a view, so the text must outlive the call; the routines below pass string literals.
    std::string_view failureLine_;
    std::shared_ptr<const HttpResponse> response_;
};

std::string QuotedUId() {
    return JsonQuoted(NetworkConfig::Session().UId);
}

std::string ArchivesQuery(std::string_view idKey, const std::string& id) {
    // Doubled braces are literal ones in a format string. The key `uid` with the id 42 gives
    // {"uid":"42","tb_names":["player","guid"]}.
    return fmt::format(R"({{"{}":{},"tb_names":["{}","{}"]}})", idKey, JsonQuoted(id), NetworkConfig::PlayerArchive,
                       NetworkConfig::GuidArchive);
}

std::string BindingQuery(const std::string& targetUserID) {
    return fmt::format(R"({{"uid":{},"userid":{}}})", QuotedUId(), JsonQuoted(targetUserID));
}

void SaveArchives(const JsonObject& data) {
    if (const auto archives = ReadArchives(data))
        SaveArchiveData(*archives);
}

std::vector<UploadData> CurrentArchives() {
    const UserManager& users = UserManager::Instance();
    // Each archive's text is itself JSON and is carried as a string. A player without guide
    // progress sends a default-constructed one, so both archives are in every upload.
    return {{NetworkConfig::PlayerArchive, JsonObject(ToJson(Player())).Indented()},
            {NetworkConfig::GuidArchive, JsonObject(ToJson(users.Guid ? *users.Guid : UPlayerGuid())).Indented()}};
}

/// False, with the last session untouched, when the reply lacks any of its values.
bool StoreSession(const JsonObject& data) {
    const auto token = data.Text("token");
    const auto uid = data.Text("uid");
    const auto userId = data.Text("userid");
    const auto sdkId = data.Text("sdkid");
    const auto timestamp = data.Text("timestamp");
    // All five values are checked before the first is stored, so a session never mixes two logins.
    if (!token || !uid || !userId || !sdkId || !timestamp)
        return false;
    NetworkConfig& session = NetworkConfig::Session();
    session.Token = *token;
    session.UId = *uid;
    session.UserId = *userId;
    session.SDKId = *sdkId;
    // A time stamp that is no number is stored as 0 and does not spoil the login.
    session.TimeStamp = GetLong(*timestamp);
    return true;
}

} // namespace

// An empty list gives an empty vector, which is not the same as nothing: `CheckOtherArchive`
// reports the first as an error and answers the second with no callback.
std::optional<std::vector<UploadData>> ReadArchives(const JsonObject& data) {
    const auto entries = data.Objects("archives");
    if (!entries)
        return std::nullopt;
    std::vector<UploadData> archives;
    for (const JsonObject& entry : *entries) {
        const auto name = entry.Text("name");
        const auto text = entry.Text("data");
        if (!name || !text)
            return std::nullopt;
        archives.push_back({*name, *text});
    }
    return archives;
}

HttpRequest BuildSignedRequest(const std::string& json, const std::string& url, bool useToken) {
    const std::string time = std::to_string(TimeHelper::ConvertDateTimeToLong(DateTime::Now()));
    // The server can only agree on the hash if the order, the names and the closing `&` stay
    // exactly so. App id a, body {}, key k and time 5 are hashed as
    // "appid=a&body={}&signkey=k&time=5&". The key itself is not sent; the body and the time must
    // be the same ones that go into the request.
    const std::string sign = GetMD5Hash(fmt::format("appid={0}&body={1}&signkey={2}&time={3}&", NetworkConfig::AppId(),
                                                    json, NetworkConfig::SignKey(), time));

    // The session's token travels in every request, so a back end that cannot prove who it is hears nothing.
    HttpRequest request{url, json, {{"Content-Type", "application/json"}}, PlainLoopback::Refused};
    if (useToken)
        request.headers.emplace_back("authorization", NetworkConfig::Session().Token);
    request.headers.emplace_back("sign", sign);
    request.headers.emplace_back("time", time);
    return request;
}

std::string GetMD5Hash(std::string_view text) {
    return Md5Hex(text);
}

std::int64_t GetLong(std::string_view text) {
    return TryParseLong(text).value_or(0);
}

Routine Login(std::string deviceId, TextCallback success, TextCallback error) {
    const std::string json = fmt::format(R"({{"channel":{},"device_id":{}}})", kChannel, JsonQuoted(deviceId));
    Call call(NetworkConfig::LoginUrl(), json, false, "登陆报错：");
    co_await call.Finish();
    if (call.Failed()) {
        CallIfSet(error, NetworkConfig::ErrorCode);
        co_return;
    }
    // The token is left out, so that the log does not hold the session's credential.
    if (call.reply)
        Log::Info("登陆消息 完成，返回结果为{}", call.reply.Without("token"));
    if (call.Refused()) {
        CallIfSet(error, *call.code);
    } else if (call.Accepted() && StoreSession(call.data)) {
        // The callback runs before `IsLoginSuccess` is set, so a listener that needs the login
        // must go by the callback and not by the flag. An accepted reply that lacks a session
        // value calls neither callback.
        CallIfSet(success, NetworkConfig::Session().UserId);
        NetworkConfig::Session().IsLoginSuccess = true;
    }
}

Routine ExchangeCDKey(std::string cdKey, TextCallback success, TextCallback error) {
    const std::string json =
        fmt::format(R"({{"uid":{},"channel":{},"cdkey":{}}})", QuotedUId(), kChannel, JsonQuoted(cdKey));
    Call call(NetworkConfig::ExchangeGift(), json, true, "兑换接口报错：");
    co_await call.Finish();
    if (call.Failed() || !call.reply) {
        CallIfSet(error, NetworkConfig::ErrorCode);
        co_return;
    }
    Log::Info("兑换消息 完成，返回结果为{}", call.reply.Compact());
    // Success needs both the accepting code and the gifts. An accepted reply without gifts goes to
    // `error` with 9999, a refusal with the server's own code.
    if (const auto gifts = call.data.Text("gifts"); gifts && call.Accepted())
        CallIfSet(success, *gifts);
    else
        CallIfSet(error, call.Refused() ? *call.code : NetworkConfig::ErrorCode);
}

Routine DownloadArchives(Action callback) {
    Call call(NetworkConfig::DownloadUrl(), ArchivesQuery("uid", NetworkConfig::Session().UId), true, "下载接口出错：");
    Log::Info("// DownloadArchives");
    co_await call.Finish();
    if (call.Accepted() && call.data.Has("archives")) {
        Log::Info("// DownloadArchives OK");
        // Written before the callback, so whoever waits for it finds the files already replaced.
        SaveArchives(call.data);
    }
    CallIfSet(callback);
}

Routine UploadArchives(Action callback) {
    // The player is turned into text before the wait, so what changes while the request is under
    // way is not in this upload.
    const std::string json = fmt::format(R"({{"uid":{},"archives":{}}})", QuotedUId(), ToJson(CurrentArchives()));
    Call call(NetworkConfig::UploadUrl(), json, true, "上传数据错误");
    Log::Info("// UploadArchives");
    co_await call.Finish();
    if (call.Accepted())
        Log::Info("// UploadArchives OK");
    if (call.code)
        CallIfSet(callback);
    if (call.Refused())
        Log::Error("上传数据 返回报错信息：{}", call.reply.Compact());
}

Routine CheckOtherArchive(std::string tarUID, std::function<void(const std::vector<UploadData>&)> callback,
                          TextCallback error) {
    Call call(NetworkConfig::ChangeDevice(), ArchivesQuery("userid", tarUID), true, "切换接口出错");
    co_await call.Finish();
    if (call.Failed() || call.Refused()) {
        // `Failed` decides first, because a failed exchange may have no code to dereference.
        CallIfSet(error, call.Failed() ? NetworkConfig::ErrorCode : *call.code);
    } else if (const auto archives = ReadArchives(call.data); archives && call.Accepted()) {
        // A player without archives is an error to the caller, told apart from server refusals by
        // a code set here.
        if (archives->empty())
            CallIfSet(error, kNoArchivesCode);
        else
            CallIfSet(callback, *archives);
    }
}

Routine CheckBindTimes(std::string targetUserID, std::function<void(int)> callback, Action error) {
    Call call(NetworkConfig::CheckBindTimes(), BindingQuery(targetUserID), true, "查询绑定次数接口出错");
    co_await call.Finish();
    if (!call.Failed() && call.reply)
        Log::Info("查询绑定次数接口完成：{}", call.reply.Compact());
    const auto count = TryParseInt(call.data.Text("binding_count").value_or(""));
    // A refusal, a failed exchange and an unreadable count all end in the same `error`, which
    // carries no reason; the log line above has the reply.
    if (!call.Failed() && call.Accepted() && count)
        CallIfSet(callback, *count);
    else
        CallIfSet(error);
}

Routine DoBindArchive(std::string targetUserID, Action success, Action error) {
    Call call(NetworkConfig::NotifyBindDevice(), BindingQuery(targetUserID), true, "");
    co_await call.Finish();
    // The code alone decides; nothing in the reply's data is looked at.
    CallIfSet(!call.Failed() && call.Accepted() ? success : error);
}

} // namespace Quorvane::NetworkHelper
