/*
 * Builds a scene of 1,145 sprites by hand, without the game, and measures how long a frame of it
 * takes to draw into an offscreen context. The constructor lays out the street, rooms, visitors
 * and buttons through Picture, which cuts a sprite from a shared page of noise, and Add, which
 * hangs it on a node. After one frame drawn outside the timing, each iteration moves the visitors,
 * draws and finishes.
 */
#include <benchmark/benchmark.h>

#include "platform/core/random.h"
#include "platform/render/camera.h"
#include "platform/render/offscreen_context.h"
#include "platform/render/renderer.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/world.h"

namespace Quorvane {
namespace {

constexpr int kWindowWidth = 540;
constexpr int kWindowHeight = 1080;
constexpr int kPageSide = 1024;
constexpr float kTexelsPerPixel = 0.75f;

constexpr int kRooms = 8;
constexpr int kTablesInRoom = 4;
constexpr int kPlantsInRoom = 12;
constexpr int kCoinsAtTable = 10;
constexpr int kVisitors = 100;
constexpr int kPartsOfVisitor = 6;
constexpr int kButtons = 24;
// Half of what the camera sees at depth 0: from 30 away with a field of view of 50 degrees, 30 *
// tan(25°) is about 14 up, and the window's 1:2 shape makes that 7 across.
constexpr Vec2 kHalfView{7, 14};
constexpr Vec2 kRoomSize{7, 6};

/// As many sprites as the busiest hall has, as large, on as many atlas pages, and all in view.
class SyntheticHall {
public:
    SyntheticHall() {
        const auto camera = Node::Create("Camera")->AddComponent<Camera>();
        camera->fieldOfView = 50;
        camera->GetNode().SetPosition({0, 0, -30});

        Add(Picture(kStreet, kHalfView * 2.0f), {0, 0}, -3);
        // Two columns and four rows, by whole-number division: room 5 gets (0.5, 0.5) * (7, 6), so
        // its middle is (3.5, 3).
        for (int room = 0; room < kRooms; ++room)
            AddRoom(Vec2(room % 2 - 0.5f, room / 2 - 1.5f) * kRoomSize);
        for (int visitor = 0; visitor < kVisitors; ++visitor)
            AddVisitor();
        for (int button = 0; button < kButtons; ++button) {
            // Odd buttons go to the right edge, even ones to the left, at heights from -12 to 11.
            const Vec2 at(button % 2 ? 6 : -6, button - kButtons / 2);
            Add(Picture(kKit, {1.6f, 1.6f}), at, 10);
            Add(Picture(kGlyphs, {1.2f, 0.4f}), at, 11);
        }
    }

    // Only the visitor's own node moves; its parts have local positions and follow it.
    void Walk() {
        for (const Ref<Node>& visitor : visitors_)
            visitor->SetPosition(visitor->Position() + Vec3(Within({0.02f, 0.02f}), 0));
    }

private:
    // kPageCount must stay last, as it sizes pages_.
    enum Page { kStreet, kFloors, kWalls, kTables, kJadeA, kJadeB, kCoins, kPeople, kKit, kGlyphs, kPageCount };

    Vec2 Within(Vec2 half) { return {random_.Range(-half.x, half.x), random_.Range(-half.y, half.y)}; }

    std::shared_ptr<Sprite> Picture(Page page, Vec2 worldSize) {
        // A page is made when first asked for and then shared, so later sprites of that kind add
        // no texture.
        if (!pages_[page]) {
            Bitmap noise(kPageSide, kPageSide);
            std::ranges::generate(noise.bytes, [this] { return static_cast<uint8_t>(random_.Next()); });
            pages_[page] = std::make_shared<Texture>(std::move(noise));
        }
        auto sprite = std::make_shared<Sprite>(pages_[page]);
        sprite->size = worldSize * sprite->pixelsPerUnit;
        // A sprite of 160 pixels takes 120 texels. The cap at the page's side keeps the upper
        // bounds of the random offsets below from going negative.
        const glm::ivec2 texels = glm::min(sprite->size * kTexelsPerPixel, Vec2(kPageSide));
        sprite->region = {random_.Range(0, kPageSide - texels.x), random_.Range(0, kPageSide - texels.y), texels.x,
                          texels.y};
        return sprite;
    }

    // Without a parent, the local position is the place in the scene.
    static void Add(std::shared_ptr<Sprite> sprite, Vec2 at, int order, Ref<Node> parent = {}) {
        const auto renderer = Node::Create("Sprite", parent)->AddComponent<SpriteRenderer>();
        renderer->sprite = std::move(sprite);
        renderer->sortingOrder = order;
        renderer->GetNode().SetLocalPosition(Vec3(at, 0));
    }

    void AddRoom(Vec2 middle) {
        Add(Picture(kFloors, kRoomSize), middle, -2);
        Add(Picture(kWalls, {kRoomSize.x, 2}), middle + Vec2(0, 2), -1);
        for (int plant = 0; plant < kPlantsInRoom; ++plant)
            Add(Picture(kWalls, {0.8f, 1.2f}), middle + Within(kRoomSize / 2.0f), 0);
        for (int table = 0; table < kTablesInRoom; ++table) {
            const Vec2 at = middle + Vec2(table % 2 - 0.5f, table / 2 - 0.7f) * kRoomSize / 2.0f;
            Add(Picture(kTables, {1.6f, 2}), at, 0);
            // Jade and table share order 0, so the order alone does not settle which is in front.
            // Neighbours in a row take their jades from different pages.
            Add(Picture(table % 2 ? kJadeA : kJadeB, {1, 1}), at - Vec2(0, 0.01f), 0);
            for (int coin = 0; coin < kCoinsAtTable; ++coin)
                Add(Picture(kCoins, {0.4f, 0.4f}), at + Within({1.2f, 1.2f}), 1);
        }
    }

    void AddVisitor() {
        const Ref<Node> visitor = visitors_.emplace_back(Node::Create("Visitor"));
        // The group sorts the six parts as one visitor, so their orders 0 to 5 count only among
        // themselves.
        visitor->AddComponent<SortingGroup>();
        visitor->SetPosition(Vec3(Within(kHalfView), 0));
        for (int part = 0; part < kPartsOfVisitor; ++part)
            Add(Picture(kPeople, {0.5f, 0.6f}), Within({0.15f, 0.5f}), part, visitor);
    }

    // Declared first, so that it exists before the constructor creates nodes and goes after the
    // references to them.
    World world_;
    RandomGenerator random_;
    std::array<std::shared_ptr<Texture>, kPageCount> pages_;
    std::vector<Ref<Node>> visitors_;
};

void DrawSyntheticHall(benchmark::State& state) {
    // The context must come before the renderer and the hall, whose graphics resources need it,
    // and is destroyed after them.
    OffscreenContext context(kWindowWidth, kWindowHeight);
    Renderer renderer;
    SyntheticHall hall;
    // The first frame compiles and uploads.
    renderer.Draw(kWindowWidth, kWindowHeight);
    renderer.Finish();
    for ([[maybe_unused]] auto iteration : state) {
        hall.Walk();
        renderer.Draw(kWindowWidth, kWindowHeight);
        renderer.Finish();
    }
    state.counters["draw_calls"] = renderer.DrawCalls();
}
// Real time counts the whole wait for a frame, including work on other threads.
BENCHMARK(DrawSyntheticHall)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
} // namespace Quorvane
