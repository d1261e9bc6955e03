/*
 * Reads the XML files of the asset folders, expands them and adds the results to the pack.
 * MakeXmlAssets goes over the files twice: the first pass reads them and collects the shared
 * pieces, and the second expands each file, so a piece may be used whichever file it stands in.
 * The expanded assets go to XmlAssetMaker, which adds plain ones at once but holds back scenes,
 * which several files may build together, and meshes, which are packed in parallel. Finish must
 * therefore come after the last file.
 */
#include "pack/templates/xml_assets.h"

#include <fmt/format.h>

#include "pack/meshes/mesh_recipe.h"
#include "pack/templates/config_values.h"
#include "pack/templates/piece_expander.h"
#include "pack/texts/glyph_check.h"
#include "platform/core/text.h"
#include "platform/render/mesh.h"
#include "platform/resources/asset_kinds.h"

namespace Quorvane {
namespace {

constexpr std::string_view kPiecesFolder = "pieces";
// This order is also the order in which files contribute to a scene, so it decides whose
// attributes win and how the children are lined up.
constexpr std::string_view kFolders[] = {kPiecesFolder, "windows", "objects", "models", "scenes"};
constexpr std::string_view kWindowFolder = "Single/Windows";
constexpr std::string_view kSceneFolder = "Single/Scenes";

/// A file of one asset is read like a list of one.
Element ReadAssetList(const Pack& pack, const std::string& file) {
    Element root = ParseElement(file, pack.Read(file));
    if (root.tag == "Assets")
        return root;
    // The list made here has no "bundle", so an asset alone in its file gets no folder from it.
    Element list;
    list.children.push_back(std::move(root));
    return list;
}

void SetDefault(Element& element, std::string_view name, std::string_view value) {
    element.Set(name, element.Get(name, value));
}

void TurnIntoWindow(Element& window) {
    // The "logic" attribute becomes the tag and is gone from the window; without it the window is
    // a Panel.
    window.tag = window.Take("logic").value_or("Panel");
    SetDefault(window, "bundle", kWindowFolder);
    SetDefault(window, "layer", "UI");
    if (!window.Find("size"))
        SetDefault(window, "stretch", "0");
}

// Gives null when a step has no child of that name. Unlike paths in pieces, "." is not skipped
// here.
Element* FindNode(Element& root, std::string_view path) {
    Element* node = &root;
    for (const std::string& name : Split(path, '/')) {
        const auto child = std::ranges::find(node->children, name, [](const Element& e) { return e.Get("name"); });
        if (child == node->children.end())
            return nullptr;
        node = &*child;
    }
    return node;
}

/// Moves what each `<Under path="...">` of a scene holds into the node at that path, whichever file made that node.
void GraftBranches(Element& scene) {
    // The stable partition keeps the order of both groups, so branches are grafted as written, and
    // a later one can go into a node that an earlier one brought.
    const auto tail = std::ranges::stable_partition(scene.children, [](const Element& e) { return e.tag != "Under"; });
    std::vector<Element> branches(std::make_move_iterator(tail.begin()), std::make_move_iterator(tail.end()));
    scene.children.erase(tail.begin(), tail.end());
    for (Element& branch : branches) {
        Element* parent = FindNode(scene, branch.Require("path"));
        if (!parent)
            branch.Fail(fmt::format("the scene has no node \"{}\"", branch.Get("path")));
        std::ranges::move(branch.children, std::back_inserter(parent->children));
    }
}

/// Gathers the expanded assets of all files, and hands them to the pack.
class XmlAssetMaker {
public:
    explicit XmlAssetMaker(Pack& pack) : pack_(pack), glyphs_(pack) {}

    void Add(Element asset, const Element& list) {
        if (asset.tag.empty())
            asset.Fail("there is stray text between the assets");
        const std::string name = asset.Require("name");
        // Scenes leave before the list's folder is applied, so only a "bundle" of their own can
        // replace the scene folder.
        if (asset.tag == "Scene")
            return JoinScene(scenes_[name], std::move(asset));
        // In a list with the bundle "Single/Shop", a Node without a bundle goes there, but a
        // Window still goes to the window folder. Only a folder that starts with "builtin" is
        // passed on to windows.
        if (const std::string* folder = list.Find("bundle");
            folder && (asset.tag != "Window" || folder->starts_with("builtin")))
            SetDefault(asset, "bundle", *folder);
        if (asset.tag == "Window")
            TurnIntoWindow(asset);
        if (asset.tag == "Mesh")
            meshes_.push_back(std::move(asset));
        else
            AddXml(std::move(asset));
    }

    void Finish(const DrawingLibrary& drawings) {
        for (auto& [name, scene] : scenes_) {
            scene.tag = "Node";
            SetDefault(scene, "bundle", kSceneFolder);
            // Grafting waits until here because a branch may be read before the file that makes
            // its parent node.
            pack_.Reporting(scene.place, [&root = scene] { GraftBranches(root); });
            AddXml(std::move(scene));
        }
        // The tasks only read meshes_, each at its own index, so the vector must not change while
        // they run.
        pack_.InParallel(meshes_.size(), [&](size_t index) {
            const Element& mesh = meshes_[index];
            pack_.Reporting(mesh.place, [&] {
                pack_.Add({mesh.Get("bundle"), std::string(Mesh::kAssetKind), mesh.Get("name"),
                           PackMesh(pack_, drawings, mesh), mesh.place});
            });
        });
    }

private:
    static void JoinScene(Element& scene, Element part) {
        // The first part read gives the scene its place in messages. Attributes of later parts
        // overwrite those of the same name.
        if (scene.place.file.empty())
            scene.place = part.place;
        for (const auto& [name, value] : part.attributes)
            scene.Set(name, value);
        std::ranges::move(part.children, std::back_inserter(scene.children));
    }

    void AddXml(Element asset) {
        // The folder is passed to the pack apart from the XML, so it is taken off before the asset
        // is written out.
        const std::string folder = asset.Take("bundle").value_or("");
        CheckAndMark(asset);
        pack_.Add({folder, std::string(KindOfXmlTag(asset.tag)), asset.Get("name"), asset.ToXml(), asset.place});
    }

    /// Checks the names that the game's reader cannot, and notes each element's place for that reader's messages.
    void CheckAndMark(Element& element) {
        for (const auto& [name, value] : element.attributes) {
            glyphs_.Check(value, element.place);
            // Both the name and the value must fit: clickSound="Play_Click" is looked up, while
            // clickSound="none" is left alone.
            const bool isSound =
                Contains(ToLower(name), "sound") && (value.starts_with("Play_") || value.starts_with("Stop_"));
            if (isSound && !pack_.Has("Sound", value))
                pack_.Error(element.place, fmt::format("there is no sound \"{}\"", value));
            if ((element.tag == "LocaleAdapter" || element.tag == "Text") && name == "key" && !value.empty() &&
                !pack_.Has("LocaleKey", value))
                pack_.Error(element.place, fmt::format("there is no locale key \"{}\"", value));
        }
        // Set after the loop, as adding an attribute would disturb the walk over them. Being added
        // before ToXml, the mark is part of the text that is packed.
        element.Set("_at", element.place.ToText());
        for (Element& child : element.children)
            CheckAndMark(child);
    }

    Pack& pack_;
    GlyphCheck glyphs_;
    std::map<std::string, Element> scenes_;
    std::vector<Element> meshes_;
};

} // namespace

void MakeXmlAssets(Pack& pack, const DrawingLibrary& drawings) {
    // Besides the palette, a template may name a configuration value, so that a text stating it follows the row.
    Values values = drawings.Palette();
    Values config = SharedConfigValues(pack);
    // Merging keeps entries that are already there, so a palette value wins over a configuration
    // value of the same name.
    values.merge(config);
    PieceExpander shared(values);
    std::vector<Element> lists;
    for (const std::string_view folder : kFolders) {
        for (const std::string& file : pack.Files(folder, ".xml")) {
            pack.Reporting({file}, [&] {
                lists.push_back(ReadAssetList(pack, file));
                if (folder == kPiecesFolder)
                    shared.Define(lists.back());
            });
        }
    }

    XmlAssetMaker maker(pack);
    for (const Element& list : lists) {
        pack.Reporting(list.place, [&] {
            // A file from the pieces folder defines its pieces here a second time. That is no
            // clash, since repeats are looked for within one expander only, and the file's own
            // definitions are found first.
            PieceExpander expander(values, &shared);
            expander.Define(list);
            for (Element& asset : expander.ExpandChildren(list))
                maker.Add(std::move(asset), list);
        });
    }
    maker.Finish(drawings);
}

} // namespace Quorvane
