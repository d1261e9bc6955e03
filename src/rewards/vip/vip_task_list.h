#pragma once

#include <string>

#include "platform/scene/component.h"
#include "rewards/records/vip_records.h"

namespace Quorvane {

/// The conditions of one VIP level, on a scroll view.
class UI_VipSystemList final : public Component {
public:
    void UpdateList(const PVIPSystem& row, int level);

    Ref<Node> itemTemplate;

    COMPONENT_FIELDS(Component, itemTemplate)
};

/// One condition, with its progress.
class UI_m_VipI final : public Component {
public:
    void UpdateItem(const std::string& type, const std::string& target, int level);
};

} // namespace Quorvane
