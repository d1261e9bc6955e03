#include "platform/render/renderer.h"

#include <algorithm>
#include <cmath>

#include "platform/core/time.h"
#include "platform/render/camera.h"
#include "platform/render/gl/device.h"
#include "platform/render/lamp.h"
#include "platform/render/screen.h"
#include "platform/render/stage.h"
#include "platform/scene/node.h"

namespace Quorvane {
namespace {

constexpr Color kBarColor{0.09f, 0.06f, 0.05f, 1};
/// Shaders' time starts again after this many seconds, before a float gets too coarse for smooth motion.
constexpr double kShaderTimePeriod = 3600;

Environment EnvironmentOf(const Stage& stage) {
    Environment environment;
    environment.time = static_cast<float>(std::fmod(Time::Elapsed(), kShaderTimePeriod));
    if (const Lamp* lamp = stage.CurrentLamp()) {
        environment.lampPosition = lamp->GetNode().Position();
        environment.lampDirection = lamp->GetNode().Forward();
        environment.lampColor = Vec3(lamp->color.r, lamp->color.g, lamp->color.b) * lamp->intensity;
        environment.lampBeam = {lamp->radius, std::tan(glm::radians(lamp->spread) / 2)};
    }
    return environment;
}

} // namespace

Renderer::Renderer(PictureLoading loading)
    : device_(std::make_unique<Device>(loading == PictureLoading::Aside)), list_(std::make_unique<DrawList>()) {
    list_->SetWaitsMayLast(device_->LoadsAside());
}

Renderer::~Renderer() = default;

void Renderer::Draw(int windowWidth, int windowHeight) {
    device_->BeginFrame();
    drawn_.clear();
    unwatched_.clear();
    viewport_ = Screen::Viewport(windowWidth, windowHeight);
    const Environment environment = EnvironmentOf(Service<Stage>());
    const std::vector<Camera*> cameras = CamerasToDraw(environment);
    // What shows the picture of a camera that is on and does not draw in this frame waits until it does.
    for (const Ref<Camera>& camera : filming_) {
        if (std::ranges::find(cameras, camera.Get()) == cameras.end() &&
            std::ranges::find(drawn_, camera.Get()) == drawn_.end())
            device_->LeaveUndrawn(camera->target);
    }
    device_->TargetWindow({0, 0, windowWidth, windowHeight});
    device_->Clear(kBarColor);

    for (const Camera* camera : cameras)
        DrawCamera(*camera, environment);

    // The list lets go of the world's assets, so that the device can see which of them have died.
    list_->Begin(Mat4(1), Mat4(1), Vec2(0));
    device_->TargetWindow(viewport_);
    device_->StageAside();
    drawCalls_ = device_->EndFrame();
}

void Renderer::DrawCamera(const Camera& camera, const Environment& environment) {
    drawn_.push_back(&camera);
    const Stage& stage = Service<Stage>();
    const Vec2 pixels = PixelsOf(camera);
    stage.Paint(camera, pixels, *list_);
    Device::Prepared prepared = device_->Prepare(*list_);
    // A picture that was left undrawn is drawn before what shows it, so that it never shows an old one.
    if (DrawWanted(prepared.undrawn, environment)) {
        stage.Paint(camera, pixels, *list_);
        prepared = device_->Prepare(*list_);
    }
    // What waited for its pictures is drawn in the frame that they are ready in.
    if (prepared.readied) {
        stage.Paint(camera, pixels, *list_);
        prepared = device_->Prepare(*list_);
    }
    waiting_ |= prepared.waiting;
    if (camera.target)
        device_->TargetTexture(camera.target);
    else
        device_->TargetWindow(viewport_);
    if (camera.Clears())
        device_->Clear(camera.background);
    device_->Draw(*list_, environment, &camera);
}

bool Renderer::DrawWanted(std::span<const std::shared_ptr<RenderTexture>> pictures, const Environment& environment) {
    bool drew = false;
    for (const std::shared_ptr<RenderTexture>& picture : pictures) {
        const auto kept = std::ranges::find(unwatched_, picture, &Camera::target);
        if (kept == unwatched_.end())
            continue;
        const Camera& camera = **kept;
        unwatched_.erase(kept);
        drew = true;
        // Loading aside, what shows it waits while its own pictures load, and for its first picture, which is drawn
        // ahead as that of a camera that starts.
        if (device_->LoadsAside()) {
            Service<Stage>().Paint(camera, PixelsOf(camera), *list_);
            if (!device_->PicturesReady(*list_) || !device_->HasDrawn(camera.target))
                continue;
        }
        DrawCamera(camera, environment);
    }
    return drew;
}

void Renderer::LeaveUnwatched(std::vector<Camera*>& cameras) {
    std::erase_if(cameras, [this](Camera* camera) {
        if (!camera->target || !device_->Unwatched(camera->target))
            return false;
        unwatched_.push_back(camera);
        return true;
    });
}

void Renderer::DrawStopped(const std::vector<Camera*>& cameras, const Environment& environment) {
    for (const Ref<Camera>& camera : filming_) {
        if (camera && camera->target && std::ranges::find(cameras, camera.Get()) == cameras.end() &&
            (!device_->HasDrawn(camera->target) || device_->LeftUndrawn(camera->target)))
            DrawCamera(*camera, environment);
    }
    filming_.clear();
    for (Camera* camera : cameras) {
        if (camera->target)
            filming_.emplace_back(camera);
    }
}

std::vector<Camera*> Renderer::CamerasToDraw(const Environment& environment) {
    const Stage& stage = Service<Stage>();
    std::vector<Camera*> cameras = stage.CamerasInOrder();
    waiting_ = false;
    DrawStopped(cameras, environment);
    LeaveUnwatched(cameras);
    // Where pictures load at once, all is drawn in the frame that it appears in.
    if (!device_->LoadsAside())
        return cameras;
    std::vector<Camera*> last;
    for (const Ref<Camera>& camera : lastCameras_) {
        if (camera && std::ranges::find(unwatched_, camera.Get()) == unwatched_.end())
            last.push_back(camera.Get());
    }
    bool waiting = false;
    bool drewAhead = false;
    for (const Camera* camera : cameras) {
        if (last.empty() || std::ranges::find(last, camera) != last.end())
            continue;
        stage.Paint(*camera, PixelsOf(*camera), *list_);
        // Every one is asked for, so that all of them load.
        if (!device_->PicturesReady(*list_)) {
            waiting = true;
            continue;
        }
        // A camera's first picture costs more than the rest: software GL makes room for it and readies its shaders.
        // So one camera a frame draws its first picture ahead, unseen.
        if (camera->target && !device_->HasDrawn(camera->target)) {
            waiting = true;
            if (!std::exchange(drewAhead, true))
                DrawCamera(*camera, environment);
        }
    }
    waiting_ = waiting;
    if (waiting)
        return last;
    lastCameras_.assign(cameras.begin(), cameras.end());
    return cameras;
}

Vec2 Renderer::PixelsOf(const Camera& camera) const {
    return camera.target ? camera.PictureSize() : Vec2(viewport_.width, viewport_.height);
}

Bitmap Renderer::ReadPixels() const {
    Bitmap picture(viewport_.width, viewport_.height);
    glReadPixels(viewport_.x, viewport_.y, picture.width, picture.height, GL_RGBA, GL_UNSIGNED_BYTE,
                 picture.bytes.data());
    picture.FlipRows();
    for (size_t alpha = 3; alpha < picture.bytes.size(); alpha += 4)
        picture.bytes[alpha] = UINT8_MAX;
    return picture;
}

void Renderer::Finish() const {
    glFinish();
}

} // namespace Quorvane
