#pragma once

#include <string>

#include "platform/scene/component.h"

namespace Quorvane {

class Text;

/// One line of a bird's bonus in a list.
class UI_Date final : public Component {
public:
    void Init(const std::string& line);

    Ref<Text> m_text;

private:
    void OnCreate() override;
};

} // namespace Quorvane
