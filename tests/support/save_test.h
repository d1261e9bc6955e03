#pragma once

#include <vector>

#include "foundation/notify/ex_notify.h"
#include "foundation/save/user_manager.h"
#include "foundation/tables/table_manager.h"
#include "support/host_test.h"

namespace Quorvane {

/// Replaces a table by a test's own rows, given as a JSON array.
template <class Row>
void LoadRows(std::string_view json) {
    TableData<Row>::Instance().LoadText(json);
}

/// Writes down the notifications of some ids.
class NotificationLog final : public Object {
public:
    NotificationLog(std::initializer_list<CLIENT_NOTIFI_ID> watched) {
        ExNotify::Instance().RegisterNotify(watched, &NotificationLog::Hear, this);
    }

    std::vector<CLIENT_NOTIFI_ID> ids;
    std::vector<Arg> args;

private:
    void Hear(const NotifyArgs& notification) {
        ids.push_back(notification.NotifyID);
        args.push_back(notification.Args);
    }
};

/// A blank save of museum 1 and empty tables, for testing a rule on rows of its own.
class SaveTest : public HostTest {
protected:
    SaveTest() {
        UserManager::Instance().Owner = std::make_unique<UPlayer>();
        Hall().ProtoId = 1;
    }

    static void SetNow(std::string_view moment) { Service<Clock>().SetWall(DateTime::Parse(moment), 1); }
};

} // namespace Quorvane
