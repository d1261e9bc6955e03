#pragma once

#include <deque>
#include <map>
#include <string>
#include <vector>

#include "pack/pack.h"
#include "pack/source/element.h"

namespace Quorvane {

/// Every sheet of the content, with the ids by which sheets borrow from each other.
class DrawingLibrary {
public:
    struct Sheet;

    /// An element with an id, with the loop variables of the repetitions around it.
    struct Entry {
        const Sheet* sheet = nullptr;
        const Element* element = nullptr;
        std::string id;
        Values loopValues;
    };

    struct Sheet {
        bool IsShared() const;

        Element root;
        std::map<std::string, Entry, std::less<>> entries;
        /// Ids inside other drawings: found from this sheet only, and last.
        std::map<std::string, Entry, std::less<>> innerEntries;
        /// Its top-level symbols and variants, in order.
        std::vector<const Entry*> pictures;
        std::vector<const Element*> defaultPalettes;
        std::vector<const Element*> styles;
    };

    /// Reports the sheets that cannot be read, and goes on without them.
    explicit DrawingLibrary(Pack& pack);
    DrawingLibrary(const DrawingLibrary&) = delete;

    const std::deque<Sheet>& Sheets() const { return sheets_; }
    /// The values of the shared sheets.
    const Values& Palette() const { return palette_; }

    /// What `id` or `sheet:id` means to `user`, written in the sheet `from` (null: outside any sheet).
    const Entry& Find(std::string_view reference, const Sheet* from, const Element& user) const;

private:
    void AddSheet(Element root);
    void Index(Sheet& sheet, const Element& parent, const Values& values);

    std::deque<Sheet> sheets_;
    Values palette_;
};

/// Sets the values that a `<palette>` gives, in order, except those in `kept`.
void ApplyPalette(const Element& palette, Values& values, const Values& kept = {});

} // namespace Quorvane
