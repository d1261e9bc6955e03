#include <malloc.h>
#include <unistd.h>

#include <fstream>
#include <random>

#include "platform/render/camera.h"
#include "platform/render/gl/gpu_texture.h"
#include "platform/render/offscreen_context.h"
#include "platform/render/renderer.h"
#include "platform/render/sprite_renderer.h"
#include "support/world_test.h"

namespace Quorvane {
namespace {

#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
constexpr bool kSanitized = true;
#elif defined(__has_feature)
constexpr bool kSanitized = __has_feature(address_sanitizer) || __has_feature(thread_sanitizer);
#else
constexpr bool kSanitized = false;
#endif

constexpr int kWindow = 1024;
constexpr double kMiB = 1 << 20;

/// What the allocator has mapped on its own: each large picture of software GL is such a block.
double MappedMiB() {
    return static_cast<double>(mallinfo2().hblkhd) / kMiB;
}

/// What the process holds in memory.
double ResidentMiB() {
    std::ifstream statm("/proc/self/statm");
    double size = 0;
    double resident = 0;
    statm >> size >> resident;
    return resident * static_cast<double>(sysconf(_SC_PAGESIZE)) / kMiB;
}

/// A picture decoded each time it is uploaded, as an atlas page is, so that only GL holds its pixels.
std::shared_ptr<Texture> Page(int side, uint8_t grey) {
    return std::make_shared<Texture>(side, side,
                                     [side, grey](RowOrder) { return Bitmap(side, side, PixelFormat::Rgba, grey); });
}

class PictureMemoryTest : public WorldTest {
protected:
    /// A sprite that covers the screen, so that each frame takes software GL a while to draw.
    Ref<SpriteRenderer> Cover(std::shared_ptr<Texture> picture) {
        const auto cover = Node::Create("Cover")->AddComponent<SpriteRenderer>();
        cover->sprite = std::make_shared<Sprite>(std::move(picture));
        cover->drawSize = {20, 20};
        return cover;
    }

    /// Each waits for its drawing, as a window's frame does to be shown.
    void DrawFrames(int frames) {
        for (int frame = 0; frame < frames; ++frame) {
            renderer.Draw(kWindow, kWindow);
            renderer.Finish();
        }
    }

    Ref<Camera> camera =
        Spawn(R"(<Camera name="Eye" pos="0 0 -10" orthographic="true" orthographicSize="10" background="#000000"/>)")
            ->GetComponent<Camera>();
    OffscreenContext context{kWindow, kWindow};
    Renderer renderer;
};

// Software GL bins a frame whose pictures come to more than 64 MiB in two parts, and keeps what a part drew with
// until the memory that it was binned in is used again.
TEST_F(PictureMemoryTest, PicturesDroppedFromAFrameOfMoreThan64MiBGiveBackTheirMemory) {
    Cover(Page(64, 200));
    DrawFrames(2);
    const double before = MappedMiB();
    std::vector<Ref<SpriteRenderer>> pages;
    for (int page = 0; page < 5; ++page)
        pages.push_back(Cover(Page(2048, static_cast<uint8_t>(40 * page))));
    DrawFrames(3);
    if (kSanitized || MappedMiB() == 0)
        GTEST_SKIP() << "The sanitizers' allocator does not tell what it has mapped";
    EXPECT_GT(MappedMiB() - before, 100) << "Five pages of 21 MiB each, with their smaller copies";

    for (const Ref<SpriteRenderer>& page : pages)
        page->sprite = nullptr;
    // They go one a frame, and what software GL kept of the last goes in the frame after.
    DrawFrames(static_cast<int>(pages.size()) + 3);
    EXPECT_LT(MappedMiB() - before, 4);
}

// An area that goes leaves free blocks all through the heap, and a heap gives back of itself only what is free at its
// end.
TEST_F(PictureMemoryTest, FreeBlocksInTheHeapGiveBackTheirMemoryOncePicturesHaveGone) {
    if (kSanitized)
        GTEST_SKIP() << "The sanitizers' allocator keeps memory in its own way";
    const Ref<SpriteRenderer> cover = Cover(Page(256, 90));
    DrawFrames(2);
    // Blocks under the bound for mapping one on its own, every other one of which is freed: the others stay between
    // them, so that none of the free ones lies at the heap's end.
    constexpr int kBlocks = 256;
    constexpr size_t kBlockBytes = 256 << 10;
    std::vector<std::vector<char>> blocks;
    for (int block = 0; block < kBlocks; ++block)
        blocks.emplace_back(kBlockBytes, 'x');
    for (int block = 0; block < kBlocks; block += 2)
        blocks[block] = std::vector<char>();
    const double before = ResidentMiB();

    cover->sprite = nullptr;
    DrawFrames(3);
    EXPECT_LT(ResidentMiB(), before - 16) << "The blocks took 32 MiB";
}

// Each smaller copy is what GL would make of the one before: the picture sampled at each new pixel's middle.
TEST_F(PictureMemoryTest, SmallerCopiesAreThoseThatGlWouldMake) {
    std::mt19937 random(7);
    for (const auto& [width, height] : {std::pair{64, 32}, {37, 21}, {1, 9}, {5, 1}}) {
        Bitmap picture(width, height, PixelFormat::Premultiplied);
        for (uint8_t& byte : picture.bytes)
            byte = static_cast<uint8_t>(random());

        GlTexture texture;
        glBindTexture(GL_TEXTURE_2D, texture);
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, picture.bytes.data());
        glGenerateMipmap(GL_TEXTURE_2D);
        const Bitmap half = picture.Halved();
        ASSERT_EQ(half.width, std::max(1, width / 2));
        ASSERT_EQ(half.height, std::max(1, height / 2));

        GlFramebuffer framebuffer;
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, 1);
        Bitmap made(half.width, half.height, PixelFormat::Premultiplied);
        glPixelStorei(GL_PACK_ALIGNMENT, 1);
        glReadPixels(0, 0, half.width, half.height, GL_RGBA, GL_UNSIGNED_BYTE, made.bytes.data());
        glBindFramebuffer(GL_FRAMEBUFFER, 0);

        int furthest = 0;
        for (size_t byte = 0; byte < made.bytes.size(); ++byte)
            furthest = std::max(furthest, std::abs(made.bytes[byte] - half.bytes[byte]));
        EXPECT_LE(furthest, 1) << width << " x " << height;
    }
}

} // namespace
} // namespace Quorvane
