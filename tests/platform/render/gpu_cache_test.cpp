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

TEST(GpuCache, OverItsBoundTheLongestUnseenGoFirstAndWhatWasJustDrawnStays) {
    constexpr int kIdleFrames = 600;
    constexpr size_t kBound = 100;
    constexpr double kSpareSeconds = 1;
    GpuCache<size_t, Sized> cache(kIdleFrames, kKeepForever, kBound, kSpareSeconds);
    const char windows = 'w';
    const std::array<const void*, 1> drawing{&windows};
    const auto book = std::make_shared<size_t>(40);
    const auto wheel = std::make_shared<size_t>(30);
    const auto hall = std::make_shared<size_t>(50);
    const auto poster = std::make_shared<size_t>(60);

    // Within the bound, closed windows' copies stay.
    cache.Get(book, &windows);
    cache.EndFrame(drawing, 10);
    cache.Get(wheel, &windows);
    cache.EndFrame(drawing, 10.5);
    cache.Get(hall, &windows);
    cache.EndFrame(drawing, 10.8);
    EXPECT_EQ(cache.Bytes(), 120u);
    // Over it, the book, unseen longest and for over a second, goes; the wheel stays, for it fits.
    cache.EndFrame(drawing, 11.2);
    EXPECT_EQ(cache.Bytes(), 80u);

    // What was drawn within the last second stays, even beyond the bound.
    for (const auto& each : {wheel, hall, poster})
        cache.Get(each, &windows);
    cache.EndFrame(drawing, 12);
    cache.Get(wheel, &windows);
    cache.Get(poster, &windows);
    cache.EndFrame(drawing, 12.6);
    EXPECT_EQ(cache.Bytes(), 140u);
    cache.Get(poster, &windows);
    cache.EndFrame(drawing, 13.3);
    EXPECT_EQ(cache.Bytes(), 90u) << "the hall, unseen since 12 s, goes before the wheel, unseen since 12.6 s";
    cache.Get(book, &windows);
    EXPECT_EQ(cache.Bytes(), 130u);
}

} // namespace
} // namespace Quorvane
