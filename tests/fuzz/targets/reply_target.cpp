#include "channel/backend/network_helper.h"
#include "channel/json_object.h"
#include "channel/redeem/redeemed_gifts.h"
#include "fuzz/targets/fuzz_targets.h"
#include "platform/core/text.h"

namespace Quorvane::Fuzz {

// A reply of the back end, read as its callers read it: the code, the session, a gift code's gifts, a count of
// bindings and the archives of a cloud save, which replace the files of the data folder only when they are sound.
void Reply(std::string_view input) {
    const JsonObject reply(input);
    reply.Text("code");
    reply.Without("token");
    reply.Compact();
    reply.Indented();

    const JsonObject data = reply.Object("data");
    for (const char* key : {"token", "uid", "userid", "sdkid"})
        data.Text(key);
    NetworkHelper::GetLong(data.Text("timestamp").value_or(""));
    TryParseInt(data.Text("binding_count").value_or(""));
    if (const auto gifts = data.Text("gifts"))
        ParseRewards(ParseGifts(*gifts));
    if (const auto archives = NetworkHelper::ReadArchives(data))
        NetworkHelper::SaveArchiveData(*archives);
}

} // namespace Quorvane::Fuzz
