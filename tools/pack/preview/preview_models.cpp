/*
 * Photographs the meshes and templates of chosen XML files and puts them on a contact sheet. All
 * assets of the pack are made first, as a template may refer to others; those from the chosen
 * files are then decoded, and a bare mesh is wrapped in a template so that both kinds take the
 * same path. Each model is measured, instantiated, drawn by a camera fitted to its points and
 * destroyed again, one after another on the calling thread.
 */
#include <fmt/format.h>

#include "pack/linker.h"
#include "pack/packer.h"
#include "pack/preview/contact_sheet.h"
#include "pack/preview/preview.h"
#include "platform/render/camera.h"
#include "platform/render/material.h"
#include "platform/render/mesh.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/offscreen_context.h"
#include "platform/render/renderer.h"
#include "platform/render/sprite_renderer.h"
#include "platform/resources/asset_formats.h"
#include "platform/resources/asset_kinds.h"
#include "platform/scene/template.h"
#include "platform/scene/world.h"

namespace Quorvane {
namespace {

/// From a little above and to the left, so that depth shows.
const Vec3 kAngleOnSolids(18, 24, 0);
constexpr float kFrameSlack = 1.06f;

struct Subject {
    std::string name;
    std::shared_ptr<Template> model;
};

// Gives null for an asset that is neither a mesh nor a template, and the caller skips it. The
// shader comes from the AssetResolver service, so one has to be in place before a mesh is wrapped.
std::shared_ptr<Template> AsModel(const std::shared_ptr<Asset>& asset) {
    const auto mesh = std::dynamic_pointer_cast<Mesh>(asset);
    if (!mesh)
        return std::dynamic_pointer_cast<Template>(asset);
    const auto shader = Service<AssetResolver>().Resolve(Shader::kAssetKind, "Lit");
    std::unique_ptr<Node> node = Node::CreateDetached(mesh->name);
    const Ref<MeshRenderer> renderer = node->AddComponent<MeshRenderer>();
    renderer->mesh = mesh;
    // One entry per submesh, all sharing a single material.
    renderer->materials.assign(mesh->SubmeshCount(),
                               std::make_shared<Material>(std::static_pointer_cast<Shader>(shader)));
    return std::make_shared<Template>(std::move(node));
}

/// The vertices of all that the model shows, in the world.
std::vector<Vec3> PointsOf(const Node& model) {
    std::vector<Vec3> points;
    for (const Ref<MeshRenderer>& renderer : model.FindAllInChildren<MeshRenderer>()) {
        if (!renderer->mesh)
            continue;
        for (const Vec3& vertex : renderer->mesh->Data().vertices)
            points.push_back(renderer->GetNode().ToWorld(vertex));
    }
    for (const Ref<SpriteRenderer>& renderer : model.FindAllInChildren<SpriteRenderer>()) {
        const Rect rect = renderer->LocalRect();
        for (const Vec2& corner : {rect.min, rect.max, Vec2(rect.min.x, rect.max.y), Vec2(rect.max.x, rect.min.y)})
            points.push_back(renderer->GetNode().ToWorld(Vec3(corner, 0)));
    }
    return points;
}

// Needs at least one point, since the first one starts the box; PreviewModels keeps only models
// that have some. The box is in the axes of the view, so its x and y are what the picture has to
// hold and its z is depth.
Bounds BoundsSeenFrom(const Quat& view, const std::vector<Vec3>& points) {
    const Quat toView = glm::inverse(view);
    Bounds bounds{toView * points.front(), toView * points.front()};
    for (const Vec3& point : points)
        bounds = {glm::min(bounds.min, toView * point), glm::max(bounds.max, toView * point)};
    return bounds;
}

/// The screen is twice as high as wide; the model is fitted into its middle square.
Bitmap Photograph(const Template& model, Renderer& renderer, int side) {
    // Flat sprites are seen head on; a single mesh anywhere in the model is enough to turn the
    // view.
    const Quat view = model.Root().FindInChildren<MeshRenderer>() ? FromEuler(kAngleOnSolids) : kNoRotation;
    const Bounds seen = BoundsSeenFrom(view, PointsOf(model.Root()));
    const Ref<Node> copy = Instantiate(model);
    copy->SetActive(true);
    // The model's own cameras would otherwise take part in the drawing beside the one made below.
    for (const Ref<Camera>& own : copy->FindAllInChildren<Camera>())
        own->SetEnabled(false);

    const Ref<Node> eye = Node::Create("Eye");
    eye->SetRotation(view);
    // The centre was measured in the axes of the view, so it is turned back into the world. The
    // eye stands one unit before the nearest point and the far clip lies one unit behind the
    // farthest: a model 3 deep spans distances 1 to 4, with the clip at 5.
    eye->SetPosition(view * Vec3(Vec2(seen.Center()), seen.min.z - 1));
    const Ref<Camera> camera = eye->AddComponent<Camera>();
    camera->orthographic = true;
    // Half the height of this screen equals its whole width, so one number fits the longer side
    // into the middle square, with 6 % to spare.
    camera->orthographicSize = std::max(seen.Size().x, seen.Size().y) * kFrameSlack;
    camera->farClip = seen.Size().z + 2;
    camera->background = Color::Hex(ContactSheet::kBackground);
    renderer.Draw(side, 2 * side);
    // Destroyed at once, or this model and its camera would still be there for the next picture.
    copy->DestroyNow();
    eye->DestroyNow();

    const Bitmap screen = renderer.ReadPixels();
    Bitmap square(side, side);
    // Skips the top quarter of the screen and copies a square: with a side of 400, rows 200 to 599
    // of 800.
    std::copy_n(screen.At(0, side / 2), square.bytes.size(), square.bytes.begin());
    return square;
}

} // namespace

void PreviewModels(Pack& pack, const std::vector<std::string>& files, const std::filesystem::path& png) {
    MakeAssets(pack);
    // Declared before the subjects, so the models are gone before the world is.
    const World world;
    ResolveFromPack(pack);
    std::vector<Subject> subjects;
    for (const PackedAsset& asset : pack.Assets()) {
        if (std::ranges::count(files, asset.place.file) == 0)
            continue;
        // An asset that cannot be decoded is reported at its own place, and the others are still
        // shown.
        pack.Reporting(asset.place, [&] {
            const auto model = AsModel(DecodeAsset({asset.kind, asset.name, asset.bytes}, nullptr));
            if (model && !PointsOf(model->Root()).empty())
                subjects.push_back({asset.name, model});
        });
    }
    if (subjects.empty())
        return pack.Error({files.front()}, "there is no mesh or sprite to show");
    // Parallel jobs may add assets in any order; sorting by name gives each model a steady place
    // on the sheet.
    std::ranges::stable_sort(subjects, {}, &Subject::name);

    ContactSheet sheet(subjects.size());
    const OffscreenContext context(sheet.Room(), 2 * sheet.Room());
    Renderer renderer;
    for (size_t index = 0; index < subjects.size(); ++index) {
        const auto& [name, model] = subjects[index];
        // Measured without the tilt of the photograph, so the label gives the model's size along
        // its own axes.
        const Vec3 size = BoundsSeenFrom(kNoRotation, PointsOf(model->Root())).Size();
        sheet.Put(index, Photograph(*model, renderer, sheet.Room()), name,
                  fmt::format("{:.3g} x {:.3g} x {:.3g}", size.x, size.y, size.z));
    }
    SavePng(sheet.Pixels(), png);
}

} // namespace Quorvane
