/*
 * Reads one platform's section of a JSON text and copies its entries into the struct's fields by
 * way of a table of member pointers. The constructor that takes only a platform loads the packaged
 * text and delegates to the other, which works on whatever text it is given. For one channel the
 * settings then replace four of the values, so that step has to follow the copying.
 */
#include "channel/sdk/corvix_configs.h"

#include "channel/json_object.h"
#include "platform/core/services.h"
#include "platform/host/settings.h"
#include "platform/resources/resources.h"

namespace Quorvane {
namespace {

constexpr std::pair<const char*, CorvixConfigs::Value CorvixConfigs::*> kKeys[] = {
    {"appname", &CorvixConfigs::appname},
    {"channel", &CorvixConfigs::channel},
    {"appid", &CorvixConfigs::appid},
    {"codeid", &CorvixConfigs::codeid},
    {"juheid", &CorvixConfigs::juheid},
    {"nimbroappid", &CorvixConfigs::nimbroappid},
    {"nimbroapplog", &CorvixConfigs::nimbroapplog},
    {"companyname", &CorvixConfigs::companyname},
    {"companyaddress", &CorvixConfigs::companyaddress},
    {"abtestversion", &CorvixConfigs::abtestversion},
    {"privacyupdatetime", &CorvixConfigs::privacyupdatetime},
    {"privacyvalidtime", &CorvixConfigs::privacyvalidtime},
};

std::string PackagedText() {
    const auto resource = Service<Resources>().Load<TextAsset>("Channel/CorvixConfigs");
    return resource ? std::string(resource->text) : "";
}

} // namespace

CorvixConfigs::CorvixConfigs(const std::string& platform) : CorvixConfigs(platform, PackagedText()) {}

CorvixConfigs::CorvixConfigs(const std::string& platform, std::string_view resourceText) {
    const JsonObject section = JsonObject(resourceText).Object(platform);
    if (!section)
        return;
    json = section.Compact();
    // A key becomes a field by its row in the table alone, so a new value needs both a member and
    // a row.
    for (const auto& [key, field] : kKeys)
        this->*field = section.Text(key);

    if (channel == "Palverd") {
        const auto& overrides = Service<Settings>().secondChannel;
        appid = overrides.appKey;
        nimbroappid = overrides.analyticsId;
        // An analyticsKey of "k1" gives "nimbroapplog.k1".
        nimbroapplog = "nimbroapplog." + overrides.analyticsKey;
        juheid = overrides.adUnit;
    }
}

} // namespace Quorvane
