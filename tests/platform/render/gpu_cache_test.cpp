#include "platform/render/gl/gpu_cache.h"

#include <gtest/gtest.h>

namespace Quorvane {
namespace {

struct Picture {
    size_t bytes = 0;
};

/// Counts how often each picture is copied, so that a test sees what was dropped and made again.
struct Copy {
    explicit Copy(const Picture& picture) : bytes(picture.bytes) { ++made; }
    size_t Bytes() const { return bytes; }

    size_t bytes;
    static inline int made = 0;
};

TEST(GpuCache, WhatIsOutOfSightIsDroppedLongestUnseenFirstBeyondItsBound) {
    Copy::made = 0;
    GpuCache<Picture, Copy> cache(600, 30);
    const auto shown = std::make_shared<Picture>(Picture{20});
    const auto left = std::make_shared<Picture>(Picture{10});
    const auto leftLater = std::make_shared<Picture>(Picture{15});
    const auto leftLast = std::make_shared<Picture>(Picture{5});

    // While what is unseen stays within the bound, it stays, however long.
    for (const auto& picture : {shown, left, leftLater, leftLast})
        cache.Get(picture);
    cache.EndFrame();
    for (const auto& picture : {shown, leftLater, leftLast})
        cache.Get(picture);
    cache.EndFrame();
    for (const auto& picture : {shown, leftLast})
        cache.Get(picture);
    cache.EndFrame();
    cache.Get(shown);
    cache.EndFrame();
    EXPECT_EQ(Copy::made, 4);

    // With nothing drawn, 50 bytes are unseen: those unseen longest go until no more than 30 are left.
    cache.EndFrame();
    cache.Get(shown);
    cache.Get(leftLast);
    EXPECT_EQ(Copy::made, 4);
    cache.Get(leftLater);
    cache.Get(left);
    EXPECT_EQ(Copy::made, 6);
}

} // namespace
} // namespace Quorvane
