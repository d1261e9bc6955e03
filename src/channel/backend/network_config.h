#pragma once

#include <cstdint>
#include <string>

#include "platform/core/services.h"

namespace Quorvane {

/// Where the back end is, and the session that its login gave. The session is never stored.
struct NetworkConfig {
    enum class MerabyChannel { Android = 1, iOS = 2, MiniApp = 3, Test = 25 };

    static constexpr MerabyChannel ChannelId = MerabyChannel::Android;
    static constexpr const char* SuccCode = "0";
    /// Made by the client, when the exchange itself has failed.
    static constexpr const char* ErrorCode = "9999";
    static constexpr const char* PlayerArchive = "player";
    static constexpr const char* GuidArchive = "guid";

    static NetworkConfig& Session() { return Service<NetworkConfig>(); }

    // From the settings: those of the development back end while `OpenGM` is on. Empty when there is no back end.
    static std::string AppId();
    static std::string ServerUrl();
    static std::string SignKey();

    static std::string LoginUrl() { return ServerUrl() + "/api/user/auth"; }
    /// The server really has "api" twice.
    static std::string ExchangeGift() { return ServerUrl() + "/api/api/exchange_cdkey"; }
    static std::string DownloadUrl() { return ServerUrl() + "/api/archive/get"; }
    static std::string UploadUrl() { return ServerUrl() + "/api/archive/upload"; }
    static std::string ChangeDevice() { return ServerUrl() + "/api/archive/get_other"; }
    static std::string CheckBindTimes() { return ServerUrl() + "/api/archive/get_binding"; }
    static std::string NotifyBindDevice() { return ServerUrl() + "/api/archive/copy"; }

    bool IsLoginSuccess = false;
    std::string Token;
    std::string UId;    ///< The back end's own id of the player.
    std::string UserId; ///< The id that the player sees.
    std::string SDKId;
    std::int64_t TimeStamp = 0; ///< The server's time at the login.
};

} // namespace Quorvane
