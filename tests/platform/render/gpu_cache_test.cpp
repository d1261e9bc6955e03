#include "platform/render/gl/gpu_cache.h"

#include <gtest/gtest.h>

#include <array>

namespace Quorvane {
namespace {

struct Picture {};

/// Counts how often pictures are copied, so that a test sees what was dropped and made again.
struct Copy {
    explicit Copy(const Picture&) { ++made; }
    static inline int made = 0;
};

/// Counts the copies that live, so that a test sees when one is destroyed.
struct Living {
    explicit Living(const Picture&) { ++count; }
    Living(Living&&) noexcept { ++count; }
    ~Living() { --count; }
    static inline int count = 0;
};

/// A copy that tells what it takes: its picture's number of bytes.
struct Sized {
    explicit Sized(const size_t& bytes) : bytes(bytes) {}
    size_t Bytes() const { return bytes; }
    size_t bytes;
};

TEST(GpuCache, WhatAStoppedViewerDrewGoesSoonAndWhatAViewerStillDrawingStays) {
    Copy::made = 0;
    constexpr int kIdleFrames = 600;
    constexpr double kLeftSeconds = 2;
    GpuCache<Picture, Copy> cache(kIdleFrames, kLeftSeconds);
    const char hall = 'h';
    const char garden = 'g';
    const char windows = 'w';
    const auto hallFloor = std::make_shared<Picture>();
    const auto closedWindow = std::make_shared<Picture>();
    const auto pond = std::make_shared<Picture>();

    cache.Get(hallFloor, &hall);
    cache.Get(closedWindow, &windows);
    cache.EndFrame(std::array<const void*, 2>{&hall, &windows}, 10);
    // The hall's camera stops for the garden's; the windows' camera goes on drawing, but not that window. Time
    // counts, not frames.
    for (const double seconds : {11.0, 11.5, 12.0}) {
        cache.Get(pond, &garden);
        cache.EndFrame(std::array<const void*, 2>{&garden, &windows}, seconds);
    }
    // Two seconds on, the hall's floor is still there; the player turns back, and leaves again.
    cache.Get(hallFloor, &hall);
    EXPECT_EQ(Copy::made, 3);
    cache.EndFrame(std::array<const void*, 3>{&hall, &garden, &windows}, 12.6);
    cache.EndFrame(std::array<const void*, 2>{&garden, &windows}, 14.7);
    cache.Get(closedWindow, &windows);
    EXPECT_EQ(Copy::made, 3);
    cache.Get(hallFloor, &hall);
    EXPECT_EQ(Copy::made, 4);

    // Whatever drew it, a copy unseen for long goes: for so many frames, or as many sixtieths of a second.
    for (int frame = 0; frame <= kIdleFrames; ++frame)
        cache.EndFrame(std::array<const void*, 3>{&hall, &garden, &windows}, 15);
    cache.Get(pond, &garden);
    EXPECT_EQ(Copy::made, 5);
    cache.EndFrame(std::array<const void*, 3>{&hall, &garden, &windows}, 20);
    cache.EndFrame(std::array<const void*, 3>{&hall, &garden, &windows}, 29.9);
    cache.Get(pond, &garden);
    EXPECT_EQ(Copy::made, 5);
    cache.EndFrame(std::array<const void*, 3>{&hall, &garden, &windows}, 30);
    cache.EndFrame(std::array<const void*, 3>{&hall, &garden, &windows}, 40.1);
    cache.Get(pond, &garden);
    EXPECT_EQ(Copy::made, 6);
}

TEST(GpuCache, WhenAViewerStartsTheLongestUnseenGiveWayDownToTheBound) {
    constexpr int kIdleFrames = 600;
    constexpr double kLeftSeconds = 2;
    constexpr size_t kBound = 110;
    constexpr double kSpareSeconds = 1;
    GpuCache<size_t, Sized> cache(kIdleFrames, kLeftSeconds, kBound, kSpareSeconds);
    const char hall = 'h';
    const char garden = 'g';
    const char windows = 'w';
    const std::array<const void*, 2> inTheHall{&hall, &windows};
    const auto floor = std::make_shared<size_t>(50);
    const auto book = std::make_shared<size_t>(40);
    const auto wheel = std::make_shared<size_t>(10);
    const auto poster = std::make_shared<size_t>(30);
    const auto pond = std::make_shared<size_t>(20);

    cache.Get(floor, &hall);
    cache.Get(book, &windows);
    cache.EndFrame(inTheHall, 10);
    cache.Get(floor, &hall);
    cache.Get(wheel, &windows);
    cache.EndFrame(inTheHall, 11);
    // Windows come and go over the hall: beyond the bound, none of them goes while no viewer has started.
    cache.Get(floor, &hall);
    cache.Get(poster, &windows);
    cache.EndFrame(inTheHall, 12.5);
    EXPECT_EQ(cache.Bytes(), 130u);

    // The garden comes: the book, unseen longest, gives way; the wheel fits; the hall's floor and the poster were
    // drawn within the second.
    cache.Get(pond, &garden);
    cache.EndFrame(std::array<const void*, 2>{&garden, &windows}, 13);
    EXPECT_EQ(cache.Bytes(), 110u);
    cache.Get(pond, &garden);
    cache.EndFrame(std::array<const void*, 2>{&garden, &windows}, 13.5);
    EXPECT_EQ(cache.Bytes(), 110u);
}

TEST(GpuCache, CopiesThatGoTogetherAreDestroyedOneAtATime) {
    GpuCache<Picture, Living> cache(kKeepForever);
    cache.LetGoGradually();
    std::vector<std::shared_ptr<Picture>> pages(3, nullptr);
    for (auto& page : pages) {
        page = std::make_shared<Picture>();
        cache.Get(page);
    }
    cache.EndFrame();
    pages.clear();
    cache.EndFrame();
    // Gone from the cache, but not yet destroyed.
    EXPECT_TRUE(cache.HasGoing());
    EXPECT_EQ(Living::count, 3);
    for (const int left : {2, 1, 0}) {
        EXPECT_TRUE(cache.LetOneGo());
        EXPECT_EQ(Living::count, left);
    }
    EXPECT_FALSE(cache.LetOneGo());
    EXPECT_FALSE(cache.HasGoing());
}

} // namespace
} // namespace Quorvane
