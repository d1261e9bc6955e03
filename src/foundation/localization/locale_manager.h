#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeinfo>

#include "foundation/bases/singleton.h"
#include "foundation/localization/locale.h"
#include "platform/core/fields.h"
#include "platform/core/format.h"

namespace Quorvane {

/// Turns keys and table cells into the texts that the player reads. A look-up never fails: it falls back to the key.
class LocaleManager final : public Singleton<LocaleManager> {
public:
    /// By row type, row id and "<field>_<locale code>".
    using TableTranslations = std::map<std::string, std::map<std::string, Locale::Table>>;

    /// Builds the three locales and selects "CN".
    void Init();

    static std::string GetString(std::string_view key);

    /// The key's text as a composite format: `GetString("cs_format_3", level)`.
    template <class... Args>
    static std::string GetString(std::string_view key, const Args&... args) {
        return Instance().Current ? Format(GetString(key), args...) : std::string(key);
    }

    /// A text field of a table row, in the current language.
    template <class Row>
    static std::string GetTableTranslateString(const Row& row, std::string_view fieldName) {
        if constexpr (std::is_pointer_v<Row>)
            return GetTableTranslateString(RowAt(row), fieldName);
        else
            return Instance().TranslateField(typeid(Row), FieldOf(row), fieldName);
    }

    /// Null for a code other than "CN", "EN" and "TW".
    static std::shared_ptr<Locale> BuildLocale(std::string_view code);
    static std::shared_ptr<Font> LoadLocaleFont(std::string_view name);
    std::shared_ptr<Locale> GetLocale(std::string_view code) const;
    void SetCurrent(std::string_view code) { Current = GetLocale(code); }
    std::shared_ptr<Font> GetFond() const { return Current ? Current->font : nullptr; }

    /// Null while the resource is missing.
    const TableTranslations* TranslateString();

    std::shared_ptr<Locale> Current;

private:
    template <class Row>
    static const Row& RowAt(const Row* row) {
        if (!row)
            throw std::invalid_argument("there is no row to translate");
        return *row;
    }

    std::string TranslateField(const std::type_info& rowType, Field row, std::string_view fieldName);

    std::map<std::string, std::shared_ptr<Locale>, std::less<>> LocaleFactory;
    std::optional<TableTranslations> m_TranslatString;
};

} // namespace Quorvane
