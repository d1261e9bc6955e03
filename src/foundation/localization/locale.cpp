/*
 * Looks up one language's texts, reading each table from a JSON resource on first use and keeping
 * it in the object. A missing text gives back the key, while a missing translation gives an empty
 * optional.
 */
#include "foundation/localization/locale.h"

#include <nlohmann/json.hpp>

#include "platform/core/services.h"
#include "platform/resources/resources.h"

namespace Quorvane {
namespace {

// A missing resource gives an empty result, but malformed JSON, or a value that is no string,
// throws.
std::optional<Locale::Table> ReadTable(const std::string& resource) {
    const auto file = Service<Resources>().Load<TextAsset>(resource);
    if (!file)
        return std::nullopt;
    return nlohmann::json::parse(file->text).get<Locale::Table>();
}

std::optional<std::string> Lookup(const Locale::Table* table, std::string_view key) {
    if (!table)
        return std::nullopt;
    const auto found = table->find(key);
    return found == table->end() ? std::nullopt : std::optional(found->second);
}

} // namespace

const Locale::Table* Locale::Strings() {
    // A failed load leaves the table empty, so the next call tries the resource again.
    if (!m_Strings)
        LoadStrings();
    return m_Strings ? &*m_Strings : nullptr;
}

const Locale::Table* Locale::TranslateString() {
    if (!m_TranslateString)
        LoadTranslateStrings();
    return m_TranslateString ? &*m_TranslateString : nullptr;
}

void Locale::LoadStrings() {
    m_Strings = ReadTable("Locale/" + code);
}

void Locale::LoadTranslateStrings() {
    m_TranslateString = ReadTable("Locale/TRANSLATE_" + code);
}

std::string Locale::GetText(std::string_view key) {
    return Lookup(Strings(), key).value_or(std::string(key));
}

std::optional<std::string> Locale::GetTranslateText(std::string_view key) {
    // Without the main table the translations are not consulted.
    return Strings() ? Lookup(TranslateString(), key) : std::nullopt;
}

} // namespace Quorvane
