/*
 * Applies the current locale's font and text to a text component on creation; OnLocale can be
 * called again with another locale.
 */
#include "foundation/localization/locale_adapter.h"

#include "foundation/localization/locale_manager.h"

namespace Quorvane {

REGISTER_COMPONENT(LocaleAdapter);

void LocaleAdapter::OnCreate() {
    if (!target)
        target = GetComponent<Text>();
    OnLocale(LocaleManager::Instance().Current.get());
}

void LocaleAdapter::OnLocale(Locale* locale) {
    if (!locale || !target)
        return;
    if (useFont && locale->font)
        target->font = locale->font;
    if (useText && !key.empty())
        target->SetText(locale->GetText(key));
}

int LocaleAdapter::TextSize() {
    // Zero means not measured yet; once a size is kept, later changes of the font size are not
    // seen.
    if (m_TextSize == 0 && target)
        m_TextSize = static_cast<int>(target->fontSize);
    return m_TextSize;
}

} // namespace Quorvane
