/*
 * Builds the locales, holds the selected one and answers look-ups for keys and table cells. Init
 * fills the factory and selects the source language; after that GetString asks Current, and
 * TranslateField consults a separate resource of translations. A missing translation falls back to
 * the key or to the cell's own text.
 */
#include "foundation/localization/locale_manager.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include "platform/core/type_name.h"
#include "platform/resources/resources.h"
#include "platform/ui/text.h"

namespace Quorvane {
namespace {

struct LocaleFacts {
    std::string_view code;
    Language language;
    std::string_view fontName;
    float fontScale;
};

/// The language in which the tables are written.
constexpr std::string_view kSourceCode = "CN";

constexpr LocaleFacts kLocales[] = {
    {kSourceCode, Language::Chinese_Simplified, "FontA", 1},
    {"EN", Language::English, "FontB", 0.75f},
    {"TW", Language::Chinese_Traditional, "Font_Static1", 1},
};

// Accepts a null map, so that look-ups can be chained without a check after each level. The result
// points into the map.
template <class Map>
const typename Map::mapped_type* Lookup(const Map* map, const std::string& key) {
    return map && map->contains(key) ? &map->at(key) : nullptr;
}

std::string TextOfField(Field row, std::string_view fieldName) {
    const std::optional<Field> field = FindField(row, fieldName);
    if (!field)
        throw std::invalid_argument(fmt::format("the row has no field \"{}\"", fieldName));
    return FieldText(*field);
}

} // namespace

void LocaleManager::Init() {
    // The factory must be filled before SetCurrent, or GetLocale would build a separate locale
    // that the factory does not share.
    for (const LocaleFacts& facts : kLocales)
        LocaleFactory[std::string(facts.code)] = BuildLocale(facts.code);
    SetCurrent(kSourceCode);
    // The function asks for Current on each call, so it follows a later change of locale.
    Service<TextKeys>().translate = [](const std::string& key) { return GetString(key); };
}

std::shared_ptr<Locale> LocaleManager::BuildLocale(std::string_view code) {
    const auto facts = std::ranges::find(kLocales, code, &LocaleFacts::code);
    if (facts == std::end(kLocales))
        return nullptr;
    const auto locale = std::make_shared<Locale>(std::string(code));
    locale->language = facts->language;
    locale->font = LoadLocaleFont(facts->fontName);
    locale->fontScale = facts->fontScale;
    return locale;
}

std::shared_ptr<Font> LocaleManager::LoadLocaleFont(std::string_view name) {
    return Service<Resources>().Load<Font>(fmt::format("Font/{}", name));
}

std::shared_ptr<Locale> LocaleManager::GetLocale(std::string_view code) const {
    const auto built = LocaleFactory.find(code);
    // A code that is not in the factory yields a fresh locale, which is not stored, or null when
    // kLocales lacks the code.
    return built == LocaleFactory.end() ? BuildLocale(code) : built->second;
}

std::string LocaleManager::GetString(std::string_view key) {
    const std::shared_ptr<Locale>& current = Instance().Current;
    return current ? current->GetText(key) : std::string(key);
}

const LocaleManager::TableTranslations* LocaleManager::TranslateString() {
    if (!m_TranslatString) {
        if (const auto file = Service<Resources>().Load<TextAsset>("Locale/TranslateString"))
            m_TranslatString = nlohmann::json::parse(file->text).get<TableTranslations>();
    }
    return m_TranslatString ? &*m_TranslatString : nullptr;
}

std::string LocaleManager::TranslateField(const std::type_info& rowType, Field row, std::string_view fieldName) {
    if (Current && Current->code != kSourceCode) {
        // With locale EN, field "name" and a row whose id reads "7", the text is sought under the
        // row type, then "7", then "name_EN"; a gap at any level ends in the cell's own text.
        const auto* table = Lookup(TranslateString(), TypeName(rowType));
        // The id is read even when the type has no translations, so outside CN a row without an
        // "id" field throws.
        const auto* texts = Lookup(table, TextOfField(row, "id"));
        if (const std::string* text = Lookup(texts, fmt::format("{}_{}", fieldName, Current->code)))
            return *text;
    }
    return TextOfField(row, fieldName);
}

} // namespace Quorvane
