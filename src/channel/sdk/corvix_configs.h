#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Quorvane {

/// The SDK's packaged values for one platform. All are missing when the resource or the platform's section is.
struct CorvixConfigs {
    using Value = std::optional<std::string>;

    CorvixConfigs() = default;
    explicit CorvixConfigs(const std::string& platform);
    CorvixConfigs(const std::string& platform, std::string_view resourceText);

    /// The section as it was read, without the second channel's overrides.
    Value json;
    Value appname;
    Value channel;
    Value appid;
    Value codeid;
    /// The mediation service's ad unit.
    Value juheid;
    /// The game's id in the analytics.
    Value nimbroappid;
    Value nimbroapplog;
    Value companyname;
    Value companyaddress;
    Value abtestversion;
    Value privacyupdatetime;
    Value privacyvalidtime;
};

} // namespace Quorvane
