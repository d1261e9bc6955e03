#include "platform/render/offscreen_context.h"

#include <stdexcept>

#define EGL_NO_X11
#include <EGL/egl.h>
#include <EGL/eglext.h>

namespace Quorvane {
namespace {

constexpr const char* kNoGl = "OpenGL ES 3 cannot be started off-screen; install libegl-mesa0 and libgl1-mesa-dri";

EGLConfig ChooseConfig(EGLDisplay display) {
    // clang-format off
    const EGLint wanted[] = {
        EGL_SURFACE_TYPE, EGL_PBUFFER_BIT,
        EGL_RENDERABLE_TYPE, EGL_OPENGL_ES3_BIT,
        EGL_RED_SIZE, 8,
        EGL_GREEN_SIZE, 8,
        EGL_BLUE_SIZE, 8,
        EGL_ALPHA_SIZE, 8,
        EGL_DEPTH_SIZE, 24,
        EGL_NONE,
    };
    // clang-format on
    EGLConfig config = nullptr;
    EGLint found = 0;
    // EGL reports success even when no config matches, so the count has to be checked too.
    if (!eglChooseConfig(display, wanted, &config, 1, &found) || found == 0)
        throw std::runtime_error(kNoGl);
    return config;
}

} // namespace

OffscreenContext::OffscreenContext(int width, int height)
    : display_(eglGetPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, nullptr, nullptr)) {
    if (!display_ || !eglInitialize(display_, nullptr, nullptr) || !eglBindAPI(EGL_OPENGL_ES_API))
        throw std::runtime_error(kNoGl);

    const EGLConfig config = ChooseConfig(display_);
    const EGLint size[] = {EGL_WIDTH, width, EGL_HEIGHT, height, EGL_NONE};
    // Without a version EGL would ask for an ES 1 context.
    const EGLint version[] = {EGL_CONTEXT_MAJOR_VERSION, 3, EGL_NONE};
    surface_ = eglCreatePbufferSurface(display_, config, size);
    context_ = eglCreateContext(display_, config, EGL_NO_CONTEXT, version);
    if (!surface_ || !context_ || !eglMakeCurrent(display_, surface_, surface_, context_)) {
        // The destructor does not run when the constructor throws, so whatever was made is let go
        // here.
        Release();
        throw std::runtime_error(kNoGl);
    }
}

OffscreenContext::~OffscreenContext() {
    Release();
}

// The display is the process's own and stays initialised, since another context may be using it.
void OffscreenContext::Release() {
    // Another context may have been made current since, and that one must stay bound. EGL puts off
    // destroying a context while it is current.
    if (eglGetCurrentContext() == context_)
        eglMakeCurrent(display_, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
    // Either handle may be null after a failed start.
    if (context_)
        eglDestroyContext(display_, context_);
    if (surface_)
        eglDestroySurface(display_, surface_);
}

} // namespace Quorvane
