#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/core/enum_names.h"

namespace Quorvane {

class Font;

enum class Language { System, Chinese_Simplified, Chinese_Traditional, English };
ENUM_NAMES(Language, System, Chinese_Simplified, Chinese_Traditional, English);

/// One language's texts and font. Its tables are built-in resources, read on first use.
class Locale {
public:
    using Table = std::map<std::string, std::string, std::less<>>;

    explicit Locale(std::string localeCode) : code(std::move(localeCode)) {}

    /// Null while the resource is missing.
    const Table* Strings();
    const Table* TranslateString();
    void LoadStrings();
    void LoadTranslateStrings();

    /// The key itself when there is no text for it: callers pass literal texts too.
    std::string GetText(std::string_view key);
    std::optional<std::string> GetTranslateText(std::string_view key);

    std::string code;
    Language language = Language::System;
    std::shared_ptr<Font> font;
    float fontScale = 0;

private:
    std::optional<Table> m_Strings;
    std::optional<Table> m_TranslateString;
};

} // namespace Quorvane
