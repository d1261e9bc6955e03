/*
 * Turns the pack's source files into the text and shader assets of the finished pack, in four
 * steps registered for the Make stage. The locale and table steps split each JSON file into items
 * that keep their place in the source, check the glyphs, and join the items into one asset per
 * language or table. Tables are gathered in full before any is added, because each variant is laid
 * over a complete copy of the base. Built-in texts and shaders are added as they were read.
 */
#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>
#include <nlohmann/json.hpp>

#include "pack/texts/glyph_check.h"
#include "pack/texts/json_source.h"
#include "platform/core/text.h"

namespace Quorvane {
namespace {

using Json = nlohmann::ordered_json;
using std::filesystem::path;

constexpr std::string_view kConfigurationFolder = "Combine/Data/Config";
// The closing slash matters: tables/variants.json does not match and stays a base table.
constexpr std::string_view kVariantsFolder = "tables/variants/";
/// The game asks for this configuration by default, so it exists even when it changes nothing.
constexpr const char* kDefaultVariant = "tigerhard";

/// The texts of one language, gathered from its files.
struct LocaleTexts {
    // The item is a bare `"key": value`, so braces are put round it to make it parse. A key may
    // occur once per language, across all of that language's files.
    void Add(const JsonItem& item) {
        const Json member = Json::parse("{" + item.text + "}");
        const std::string key = member.begin().key();
        if (!member.front().is_string())
            throw ContentError(item.place, fmt::format("\"{}\" is not a text", key));
        // On a duplicate, try_emplace keeps the first place, which lets the error name both.
        const auto [first, isNew] = places.try_emplace(key, item.place);
        if (!isNew) {
            throw ContentError(
                item.place, fmt::format("\"{}\" is defined at {}:{} too", key, first->second.file, first->second.line));
        }
        texts[key] = member.front();
    }

    Json texts = Json::object();
    std::map<std::string, SourcePlace> places;
};

void MakeLocales(Pack& pack) {
    GlyphCheck glyphs(pack);
    std::map<std::string, LocaleTexts> locales;
    for (const std::string& file : pack.Files("locale", ".json")) {
        // The folder directly above the file names the language, so locale/de/menu.json and
        // locale/de/units.json both fill "de".
        LocaleTexts& locale = locales[path(file).parent_path().filename()];
        pack.Reporting({file}, [&] {
            for (const JsonItem& item : ReadJsonItems(pack, file, '{')) {
                glyphs.Check(item.text, item.place);
                pack.Reporting(item.place, [&] { locale.Add(item); });
            }
        });
    }
    for (const auto& [code, locale] : locales) {
        for (const auto& [key, place] : locale.places)
            pack.Declare("LocaleKey", key);
        pack.Add({"builtin/Locale", "Text", code, locale.texts.dump(), {"locale/" + code}});
    }
}

void ReadTable(Pack& pack, GlyphCheck& glyphs, const std::string& file, std::vector<TableRow>& rows) {
    for (const JsonItem& item : ReadJsonItems(pack, file, '[')) {
        const Json row = Json::parse(item.text);
        // The object test must come first, since value() throws on anything else. A missing id
        // becomes null and fails, as does 1.0.
        if (!row.is_object() || !row.value("id", Json()).is_number_integer())
            throw ContentError(item.place, "a row is an object with a whole number for its id");
        glyphs.Check(item.text, item.place);
        rows.push_back({row.dump(), item.place});
    }
}

// Merges by id, one level deep: {"id":7,"hp":20} over {"id":7,"hp":10,"name":"a"} gives hp 20 and
// keeps the name, but a nested object is replaced whole. The merged row takes the change's place,
// and an unknown id is appended as a new row.
void LayOver(std::vector<TableRow>& rows, const TableRow& change) {
    const Json members = Json::parse(change.json);
    for (TableRow& row : rows) {
        Json merged = Json::parse(row.json);
        if (merged["id"] == members["id"]) {
            merged.update(members);
            row = {merged.dump(), change.place};
            return;
        }
    }
    rows.push_back(change);
}

void AddConfiguration(Pack& pack, const std::string& folder, const TableSet& tables) {
    for (const auto& [name, rows] : tables) {
        std::vector<std::string_view> texts;
        for (const TableRow& row : rows)
            texts.push_back(row.json);
        pack.Add({folder, "Text", name, fmt::format("[{}]", fmt::join(texts, ",\n")), {"tables/" + name + ".json"}});
    }
    pack.configurations[folder] = tables;
}

void MakeTables(Pack& pack) {
    GlyphCheck glyphs(pack);
    TableSet base;
    std::map<std::string, TableSet> variants{{kDefaultVariant, {}}};
    for (const std::string& file : pack.Files("tables", ".json")) {
        // tables/units.json goes to base["units"], tables/variants/hard/units.json to
        // variants["hard"]["units"].
        TableSet& tables = file.starts_with(kVariantsFolder) ? variants[path(file).parent_path().filename()] : base;
        pack.Reporting({file}, [&] { ReadTable(pack, glyphs, file, tables[path(file).stem()]); });
    }
    if (base.empty())
        return;
    AddConfiguration(pack, std::string(kConfigurationFolder), base);
    for (const auto& [variant, changes] : variants) {
        // A fresh copy for each variant keeps one variant's changes out of the next.
        TableSet tables = base;
        for (const auto& [name, rows] : changes) {
            for (const TableRow& row : rows)
                LayOver(tables[name], row);
        }
        AddConfiguration(pack, fmt::format("{}-{}", kConfigurationFolder, variant), tables);
    }
}

void MakeBuiltInTexts(Pack& pack) {
    for (const std::string& file : pack.Files("builtin", ""))
        pack.Add({path(file).parent_path(), "Text", path(file).stem(), pack.Read(file), {file}});
}

void MakeShaders(Pack& pack) {
    // Only the stem names the shader, so shaders/ui/glow.glsl becomes "glow".
    for (const std::string& file : pack.Files("shaders", ".glsl"))
        pack.Add({"", "Shader", path(file).stem(), pack.Read(file), {file}});
}

REGISTER_PACK_STEP(Make, MakeShaders);
REGISTER_PACK_STEP(Make, MakeLocales);
REGISTER_PACK_STEP(Make, MakeTables);
REGISTER_PACK_STEP(Make, MakeBuiltInTexts);

} // namespace
} // namespace Quorvane
