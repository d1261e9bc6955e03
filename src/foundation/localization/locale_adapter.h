#pragma once

#include <string>

#include "foundation/localization/locale.h"
#include "platform/scene/component.h"
#include "platform/ui/text.h"

namespace Quorvane {

/// Gives a text the current locale's font, and the words for a key, when it is created.
class LocaleAdapter final : public Component {
public:
    void OnLocale(Locale* locale);
    /// The target's font size when it was first asked for.
    int TextSize();

    Language language = Language::System;
    /// By default the text on this same node.
    Ref<Text> target;
    std::string key;
    bool useFont = true;
    bool useSize = true;
    bool useText = true;

    COMPONENT_FIELDS(Component, language, target, key, useFont, useSize, useText)

private:
    void OnCreate() override;

    int m_TextSize = 0;
};

} // namespace Quorvane
