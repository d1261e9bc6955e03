/*
 * Loads the SVG sheets and makes their elements findable by id. Shared sheets are read first,
 * because their default palettes are the starting values for the sheets that follow. AddSheet
 * settles the defaults of a sheet, then Index records its drawings with the loop values around
 * them. Find later answers references, searching from the referring sheet outwards. Entries point
 * into the parsed tree of their sheet, which therefore has to stay in place.
 */
#include "pack/sprites/drawing_library.h"

#include <fmt/format.h>

#include <algorithm>

namespace Quorvane {
namespace {

bool IsSharedFile(const std::string& file) {
    return file.starts_with("sprites/shared/");
}

// Ids below an entry get a table of their own and share the loop values of that entry. A repeated
// id is no error here: the first one stays.
void IndexInnerIds(DrawingLibrary::Sheet& sheet, const DrawingLibrary::Entry& outer) {
    outer.element->Walk([&](const Element& inner) {
        const std::string* id = inner.Find("id");
        if (id && &inner != outer.element)
            sheet.innerEntries.try_emplace(*id, DrawingLibrary::Entry{&sheet, &inner, *id, outer.loopValues});
    });
}

} // namespace

bool DrawingLibrary::Sheet::IsShared() const {
    return IsSharedFile(root.place.file);
}

DrawingLibrary::DrawingLibrary(Pack& pack) {
    std::vector<std::string> files = pack.Files("sprites", ".svg");
    // A stable partition keeps the listed order within both groups.
    std::ranges::stable_partition(files, IsSharedFile);
    std::ranges::copy(pack.Files("textures", ".svg"), std::back_inserter(files));
    for (const std::string& file : files)
        pack.Reporting({file}, [&] { AddSheet(ParseElement(file, pack.Read(file))); });
}

void DrawingLibrary::AddSheet(Element root) {
    Sheet& sheet = sheets_.emplace_back();
    // The tree is moved to its final place before pointers to its children are kept.
    sheet.root = std::move(root);
    Values values = palette_;
    for (const Element& child : sheet.root.children) {
        if (child.tag == "palette" && !child.Find("id")) {
            ApplyPalette(child, values);
            sheet.defaultPalettes.push_back(&child);
        }
    }
    if (sheet.IsShared())
        palette_ = values;
    Index(sheet, sheet.root, values);
}

void DrawingLibrary::Index(Sheet& sheet, const Element& parent, const Values& sheetValues) {
    ForEachChild(parent, sheetValues, [&](const Element& child, const Values& values) {
        if (child.tag == "defs")
            return Index(sheet, child, values);
        if (child.tag == "style")
            return sheet.styles.push_back(&child);
        if (child.tag.empty() || child.tag == "title" || (child.tag == "palette" && !child.Find("id")))
            return;

        Entry entry{&sheet, &child, SubstituteAt(child, child.Require("id"), values), {}};
        // What differs from the sheet's values comes from a loop: {i: 2, ink: #000000} against
        // {ink: #000000} leaves {i: 2}. Maps are sorted by name, as set_difference needs.
        std::ranges::set_difference(values, sheetValues, std::inserter(entry.loopValues, entry.loopValues.end()));
        const auto [added, isNew] = sheet.entries.try_emplace(entry.id, entry);
        if (!isNew)
            child.Fail(fmt::format("the id \"{}\" is taken in line {}", entry.id, added->second.element->place.line));
        // Symbols and variants inside defs can be referred to, but are not pictures in their own
        // right.
        if (&parent == &sheet.root && (child.tag == "symbol" || child.tag == "variant"))
            sheet.pictures.push_back(&added->second);
        IndexInnerIds(sheet, entry);
    });
}

// A reference that names a sheet skips the search in the user's own sheet. Otherwise that sheet
// comes first, its entries before its inner ids; then a shared sheet; then the rest, where exactly
// one candidate must remain.
const DrawingLibrary::Entry& DrawingLibrary::Find(std::string_view reference, const Sheet* from,
                                                  const Element& user) const {
    const size_t colon = reference.find(':');
    const bool namesSheet = colon != reference.npos;
    const std::string_view id = namesSheet ? reference.substr(colon + 1) : reference;
    if (from && !namesSheet) {
        for (const auto* entries : {&from->entries, &from->innerEntries}) {
            // A variant may have the name of the drawing that it borrows from another sheet.
            const auto own = entries->find(id);
            if (own != entries->end() && own->second.element != &user)
                return own->second;
        }
    }

    std::vector<const Entry*> candidates;
    for (const Sheet& sheet : sheets_) {
        const auto found = sheet.entries.find(id);
        if (found == sheet.entries.end() || found->second.element == &user)
            continue;
        // A sheet is named by its file name without folder and ending: icons for
        // sprites/icons.svg.
        if (namesSheet && std::filesystem::path(sheet.root.place.file).stem() != reference.substr(0, colon))
            continue;
        if (sheet.IsShared())
            return found->second;
        candidates.push_back(&found->second);
    }
    const auto isVariant = [](const Entry* entry) { return entry->element->tag == "variant"; };
    // A drawing is preferred to variants of the same name. The variants stay only if there is
    // nothing else.
    if (!std::ranges::all_of(candidates, isVariant))
        std::erase_if(candidates, isVariant);
    if (candidates.empty())
        user.Fail(fmt::format("no sheet has the id \"{}\"", reference));
    if (candidates.size() > 1) {
        user.Fail(fmt::format("both {} and {} have \"{}\": write <sheet name>:{}", candidates[0]->element->place.file,
                              candidates[1]->element->place.file, id, id));
    }
    return *candidates.front();
}

// Values are entered one by one, so an attribute can build on those before it, and on the earlier
// value of its own name. Names in `kept` are left as they are.
void ApplyPalette(const Element& palette, Values& values, const Values& kept) {
    for (const auto& [name, value] : palette.attributes) {
        if (name != "id" && name != "if" && !kept.contains(name))
            values[name] = SubstituteAt(palette, value, values);
    }
}

} // namespace Quorvane
