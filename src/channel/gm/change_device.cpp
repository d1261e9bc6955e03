/*
 * Replaces this device's save files with another player's, through three backend requests awaited
 * in turn: bind count, archives, bind. A missing count or archive list ends the takeover, with a
 * tip if the error code has one. StopWriteArchive serves as the lock: it is set before the first
 * request and cleared only when the files were not replaced.
 */
#include "channel/gm/change_device.h"

#include <optional>

#include "channel/backend/network_config.h"
#include "channel/backend/network_helper.h"
#include "foundation/save/user_manager.h"
#include "platform/core/format.h"
#include "platform/core/ordered_map.h"

namespace Quorvane {
namespace {

using Tip = std::function<void(const std::string&)>;

void ExplainFailure(const std::string& code, const Tip& tip) {
    static const OrderedMap<const char*> kTips = {
        {"9999", "绑定出错,开启本地保存模式"},
        {"11003", "查询的账号不存在，开启本地保存模式"},
        {"11001", "查询账号的存档为空"},
    };
    if (kTips.Contains(code))
        tip(kTips.At(code));
}

/// Sets `*saved` when the other player's files have replaced ours.
Routine TakeOverArchives(std::string userId, Tip tip, bool* saved) {
    std::optional<int> timesBound;
    co_await NetworkHelper::CheckBindTimes(userId, [&](int count) { timesBound = count; }, {});
    // The request gets no error handler, so an unset count is the sign of failure and the code is
    // read from NetworkConfig.
    if (!timesBound) {
        ExplainFailure(NetworkConfig::ErrorCode, tip);
        co_return;
    }
    tip(Format("这个 UserID 被绑定了 {0} 次", *timesBound));

    std::optional<std::vector<UploadData>> archives;
    co_await NetworkHelper::CheckOtherArchive(
        userId, [&](const std::vector<UploadData>& list) { archives = list; },
        [&](const std::string& code) { ExplainFailure(code, tip); });
    if (!archives)
        co_return;

    // The files are written inside the callback, so if it does not run, `*saved` stays false and
    // the last tip reports failure.
    co_await NetworkHelper::DoBindArchive(userId, [&] { *saved = NetworkHelper::SaveArchiveData(*archives); }, {});
    tip(*saved ? "保存成功，请关闭游戏，重新进入，不再写入存档" : "保存失败");
}

} // namespace

Routine ChangeDevice(std::string userId, Tip tip) {
    // A change that is under way, or done, is not disturbed by another.
    if (std::exchange(UserManager::Instance().StopWriteArchive, true))
        co_return;
    bool saved = false;
    co_await TakeOverArchives(std::move(userId), std::move(tip), &saved);
    UserManager::Instance().StopWriteArchive = saved;
}

} // namespace Quorvane
