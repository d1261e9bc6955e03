/*
 * Builds a self-contained SVG document for one picture by following its references and copying in
 * what they lead to. Import works out the values in force for an entry. ImportVariant then passes
 * them on to the original, while ImportElement copies the element, renames its ids and links its
 * references, which leads back to Import. Finished copies gather in one string of definitions, and
 * a table of earlier imports is asked before anything is copied again. Compose wraps up that
 * string after the recursion has returned, so a Composer serves for a single picture.
 */
#include "pack/sprites/drawing.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <set>

#include "platform/core/text.h"

namespace Quorvane {
namespace {

using Entry = DrawingLibrary::Entry;
using Sheet = DrawingLibrary::Sheet;

// These describe the sprite and not the drawing: they travel in the settings and are taken out of
// a symbol's SVG.
constexpr std::array<std::string_view, 6> kSpriteSettings{"border", "pivot", "ppu", "scale", "wrap", "bundle"};
// Together with the sprite settings, the attributes that have a meaning of their own on a variant.
// Whatever else stands there is a value for the drawing.
constexpr std::array<std::string_view, 6> kVariantAttributes{"id", "of", "palette", "size", "if", "pages"};
// Imports nested deeper than this are taken for a circle of references, which would otherwise
// recurse without end.
constexpr int kDeepestBorrowing = 64;

/// The values that a drawing is drawn with.
struct Paint {
    /// The sheet whose defaults are in `values`.
    const Sheet* sheet = nullptr;
    Values values;
    /// Those that a variant or a named palette chose: they win over every default, in any sheet.
    Values chosen;
};

/// What an entry became in the document.
struct Imported {
    // The new id in the composed document, to which references are rewritten.
    std::string id;
    /// Zero for what is not a symbol.
    Vec2 size{};
    Vec2 origin{};
    Element settings;
};

// Overwrites only what the source gives, so callers go from the weakest source to the strongest.
void CopySettings(const Element& from, Element& to) {
    for (const std::string_view name : kSpriteSettings) {
        if (const std::string* value = from.Find(name))
            to.Set(name, *value);
    }
}

// A single number means a square, as front and back are then the same.
Vec2 SizeOf(const Element& element) {
    const std::vector<float> size = element.Numbers("size", {1, 2});
    return {size.front(), size.back()};
}

/// Gives a symbol a view box, and reads its size and origin from that.
void MeasureSymbol(Element& symbol, Imported& imported) {
    if (!symbol.Find("viewBox") && !symbol.Find("size"))
        symbol.Fail("a symbol needs size=\"w h\" or a viewBox");
    if (!symbol.Find("viewBox"))
        symbol.Set("viewBox", fmt::format("0 0 {} {}", SizeOf(symbol).x, SizeOf(symbol).y));
    const std::vector<float> box = symbol.Numbers("viewBox", {4});
    imported.size = symbol.Find("size") ? SizeOf(symbol) : Vec2(box[2], box[3]);
    if (box[2] <= 0 || box[3] <= 0 || imported.size.x <= 0 || imported.size.y <= 0)
        symbol.Fail("a symbol's size must be above 0");
    // With the view box "-10 -20 40 80", the point (0, 0) lies 10 of 40 from the left and 20 of 80
    // from the top, which gives (0.25, 0.75). The 1 is there because SVG counts downwards and the
    // origin upwards.
    imported.origin = {-box[0] / box[2], 1 + box[1] / box[3]};
    // A symbol is clipped at its view box unless it says otherwise.
    symbol.Set("overflow", symbol.Get("overflow", "visible"));
    CopySettings(symbol, imported.settings);
    for (const std::string_view name : kSpriteSettings)
        symbol.Take(name);
    // Where it is stored, which is no part of the drawing, and is not borrowed by a variant.
    symbol.Take("pages");
}

/// Copies a picture and all that it refers to into one document. Every copy gets ids of its own, since one gradient
/// may be needed in several colours and two sheets may use the same id.
class Composer {
public:
    explicit Composer(const DrawingLibrary& library) : library_(library) {}

    Drawing Compose(const Entry& picture) {
        // The empty paint names no sheet, so the picture starts from the defaults of its own.
        const Imported root = Import(picture, Paint{});
        if (root.size == Vec2(0))
            picture.element->Fail(fmt::format("\"{}\" is not a symbol", picture.id));
        Drawing drawing{{}, root.size, root.origin, {}};
        drawing.settings.place = picture.element->place;
        drawing.settings.Set("id", picture.id);
        // The sheet's settings go first, so that those of the picture overwrite them.
        CopySettings(picture.sheet->root, drawing.settings);
        CopySettings(root.settings, drawing.settings);
        drawing.svg = fmt::format(
            R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 {0} {1}" preserveAspectRatio="none" )"
            R"(font-family="LXGW WenKai"><defs>{2}</defs><use href="#{3}" width="{0}" height="{1}"/></svg>)",
            root.size.x, root.size.y, definitions_, root.id);
        return drawing;
    }

private:
    Imported Import(const Entry& entry, const Paint& usersPaint) {
        Paint paint = PaintFor(entry, usersPaint);
        // The values are part of the key: a gradient needed in two colours is copied twice, but a
        // second use with the same values finds the first copy.
        const auto key = std::make_pair(&entry, paint.values);
        if (const auto known = imported_.find(key); known != imported_.end())
            return known->second;
        if (++depth_ > kDeepestBorrowing)
            entry.element->Fail(fmt::format("\"{}\" is drawn with itself", entry.id));
        if (const std::string* palettes = entry.element->Find("palette")) {
            Choose(SubstituteAt(*entry.element, *palettes, paint.values), *entry.element, entry.sheet, paint);
            // Works the values out again, because a default may be computed from a name that the
            // palette has just chosen.
            paint = PaintFor(entry, paint);
        }
        const bool isVariant = entry.element->tag == "variant";
        const Imported imported = isVariant ? ImportVariant(entry, paint) : ImportElement(entry, paint);
        --depth_;
        return imported_[key] = imported;
    }

    Imported ImportVariant(const Entry& entry, Paint paint) {
        const Element variant = SubstituteHead(*entry.element, paint.values);
        // Adds only names that are not chosen yet, so a choice made further out wins. The next
        // Import reads just the sheet and the chosen values of this paint and builds the rest
        // anew.
        for (const auto& [name, value] : variant.attributes) {
            if (std::ranges::count(kSpriteSettings, name) + std::ranges::count(kVariantAttributes, name) == 0)
                paint.chosen.try_emplace(name, value);
        }
        // Passes the stored element and not the substituted copy, since Find recognises the user
        // by its address when it skips it.
        Imported imported = Import(library_.Find(variant.Require("of"), entry.sheet, *entry.element), paint);
        // The size changes only in the returned record. The copied symbol stays as it is, so
        // variants of several sizes can share it.
        if (variant.Find("size"))
            imported.size = SizeOf(variant);
        CopySettings(variant, imported.settings);
        return imported;
    }

    Imported ImportElement(const Entry& entry, const Paint& paint) {
        ImportStyles(*entry.sheet, paint);
        Element copy = SubstituteTree(*entry.element, paint.values);
        std::map<std::string, Imported> ownIds;
        // The whole tree is renamed before any of it is linked, so a reference may point to an
        // element further down.
        Rename(copy, ownIds);
        Link(copy, ownIds, *entry.sheet, paint);
        definitions_ += copy.ToXml();
        // Rename has left the original id of the topmost element in this attribute.
        return ownIds.at(copy.Get("data-name"));
    }

    void ImportStyles(const Sheet& sheet, const Paint& paint) {
        // The sheet is marked before its styles are linked, because a style may refer to a drawing
        // of the same sheet, whose import comes back here.
        if (!styledSheets_.insert(&sheet).second)
            return;
        for (const Element* style : sheet.styles) {
            Element copy = SubstituteTree(*style, paint.values);
            Link(copy, {}, sheet, paint);
            definitions_ += copy.ToXml();
        }
    }

    /// Shared drawings take on their user's defaults; a drawing of any other sheet keeps its own.
    Paint PaintFor(const Entry& entry, const Paint& user) const {
        // From weakest to strongest: the library's palette, the defaults of a shared sheet, those
        // of the sheet in use, chosen values, loop values. Chosen values are entered before the
        // defaults so that these can be computed from them: with ink chosen as #FF0000, a default
        // of $(ink + 20) becomes #FF3333. Handing them to ApplyPalette as well stops a default
        // from overwriting them.
        Paint paint{entry.sheet->IsShared() && user.sheet ? user.sheet : entry.sheet, library_.Palette(), user.chosen};
        for (const auto& [name, value] : paint.chosen)
            paint.values[name] = value;
        if (entry.sheet != paint.sheet) {
            for (const Element* palette : entry.sheet->defaultPalettes)
                ApplyPalette(*palette, paint.values, paint.chosen);
        }
        for (const Element* palette : paint.sheet->defaultPalettes)
            ApplyPalette(*palette, paint.values, paint.chosen);
        // The loop around a symbol reaches the gradients that it uses.
        for (const auto& [name, value] : entry.loopValues)
            paint.values[name] = paint.chosen[name] = value;
        return paint;
    }

    /// Adds named palettes to what is chosen. What was chosen further out stays.
    void Choose(const std::string& names, const Element& user, const Sheet* sheet, Paint& paint) const {
        // Only choices from before the loop are protected, so if two palettes of the list give the
        // same name, the later one wins.
        const Values chosenBefore = paint.chosen;
        for (const std::string& name : SplitWords(names)) {
            const Entry& palette = library_.Find(name, sheet, user);
            if (palette.element->tag != "palette")
                user.Fail(fmt::format("\"{}\" is not a palette", name));
            Values kept = chosenBefore;
            for (const auto& [loopName, value] : palette.loopValues)
                paint.values[loopName] = value;
            // A variant's own values win over its palettes.
            for (const auto& own : user.attributes) {
                // Only the names in `kept` matter. On other elements, such as a use, attributes
                // like width belong to the drawing and must not hold back a palette.
                if (user.tag == "variant")
                    kept[own.name];
            }
            ApplyPalette(*palette.element, paint.values, kept);
            for (const auto& given : palette.element->attributes) {
                // The same conditions as in ApplyPalette, so the name is sure to be among the
                // values.
                if (given.name != "id" && given.name != "if" && !kept.contains(given.name))
                    paint.chosen[given.name] = paint.values.at(given.name);
            }
        }
    }

    // Hands out d0, d1 and so on across all copies in the document, and notes which original id
    // each stands for. If an id occurs twice in the tree, references go to the first.
    void Rename(Element& element, std::map<std::string, Imported>& ownIds) {
        if (element.tag == "feDropShadow")
            element.Fail("feDropShadow draws nothing: use filter=\"url(#softShadow)\", or blur, offset and merge");
        if (const auto id = element.Take("id")) {
            Imported imported;
            imported.id = fmt::format("d{}", idCount_++);
            if (element.tag == "symbol")
                MeasureSymbol(element, imported);
            element.Set("id", imported.id);
            element.Set("data-name", *id);
            ownIds.try_emplace(*id, imported);
        }
        for (Element& child : element.children)
            Rename(child, ownIds);
    }

    void Link(Element& element, const std::map<std::string, Imported>& ownIds, const Sheet& sheet, const Paint& paint) {
        // Ids inside the copy come first; others are looked up in the library and imported.
        const auto resolve = [&](const std::string& id) {
            if (const auto own = ownIds.find(id); own != ownIds.end())
                return own->second;
            Paint used = paint;
            if (element.tag == "use" && element.Find("palette")) {
                // Cleared so that the palette on this use wins, as Choose holds on to earlier
                // choices. The insertion afterwards does not overwrite, so outer choices fill in
                // only the names that the palette left open.
                used.chosen.clear();
                Choose(element.Get("palette"), element, &sheet, used);
                used.chosen.insert(paint.chosen.begin(), paint.chosen.end());
            }
            return Import(library_.Find(id, &sheet, element), used);
        };
        LinkUrls(element.text, resolve);
        for (Element::Attribute& attribute : element.attributes)
            LinkUrls(attribute.value, resolve);
        // Brings the older spelling to the newer one, so that the step below has a single
        // attribute to look at.
        if (const auto old = element.Take("xlink:href"))
            element.Set("href", *old);
        if (const std::string href = element.Get("href"); href.starts_with('#'))
            LinkHref(element, resolve(href.substr(1)));
        for (Element& child : element.children)
            Link(child, ownIds, sheet, paint);
    }

    static void LinkUrls(std::string& text, const auto& resolve) {
        constexpr std::string_view kOpening = "url(#";
        // "url(#glow)" becomes, say, "url(#d4)", and the search goes on from the start of the new
        // id. One text may hold several references.
        for (size_t at = text.find(kOpening); at != text.npos; at = text.find(kOpening, at)) {
            at += kOpening.size();
            const size_t length = text.find(')', at) - at;
            text.replace(at, length, resolve(text.substr(at, length)).id);
        }
    }

    /// Left alone, a used symbol would fill the whole picture instead of keeping its size.
    static void LinkHref(Element& element, const Imported& target) {
        element.Set("href", "#" + target.id);
        if (element.tag != "use" || target.size == Vec2(0) || (element.Find("width") && element.Find("height")))
            return;
        // One given side sets the scale for both: width 50 on a target of 100 by 200 gives a zoom
        // of 0.5 and a height of 100. With neither side given the zoom is 1.
        const float zoom = element.Find("width") ? element.Number("width", 0) / target.size.x
                                                 : element.Number("height", target.size.y) / target.size.y;
        element.Set("width", fmt::to_string(target.size.x * zoom));
        element.Set("height", fmt::to_string(target.size.y * zoom));
    }

    const DrawingLibrary& library_;
    std::map<std::pair<const Entry*, Values>, Imported> imported_;
    std::set<const Sheet*> styledSheets_;
    std::string definitions_;
    int idCount_ = 0;
    // How many calls of Import are open at the moment.
    int depth_ = 0;
};

} // namespace

// A new Composer for every picture makes the ids start at d0 and keeps parts of other pictures out
// of the definitions.
Drawing ComposeDrawing(const DrawingLibrary& library, const Entry& picture) {
    return Composer(library).Compose(picture);
}

} // namespace Quorvane
