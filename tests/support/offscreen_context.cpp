/*
 * Gives tests an OpenGL ES context without a display and reads back what was drawn in it. The
 * first call of `MakeOffscreenContextCurrent` builds the display, surface and context, and later
 * calls only make them current again. `ReadOffscreenWindow` relies on that having been done on the
 * calling thread.
 */
#include "support/offscreen_context.h"

#include <epoxy/egl.h>
#include <epoxy/gl.h>

namespace engine {

namespace {

/// It lasts as long as the process, and with it the driver, which is slow to start and whose
/// memory would look leaked once it is unloaded.
struct OffscreenContext {
    OffscreenContext() {
        constexpr EGLint kConfig[] = {EGL_SURFACE_TYPE,
                                      EGL_PBUFFER_BIT,
                                      EGL_RENDERABLE_TYPE,
                                      EGL_OPENGL_ES3_BIT,
                                      EGL_RED_SIZE,
                                      8,
                                      EGL_NONE};
        constexpr EGLint kSurface[] = {EGL_WIDTH, kOffscreenWindowSize.x, EGL_HEIGHT,
                                       kOffscreenWindowSize.y, EGL_NONE};
        constexpr EGLint kContext[] = {EGL_CONTEXT_MAJOR_VERSION, 3, EGL_CONTEXT_MINOR_VERSION, 1,
                                       EGL_NONE};
        display = eglGetPlatformDisplayEXT(EGL_PLATFORM_SURFACELESS_MESA, nullptr, nullptr);
        EGLConfig config = nullptr;
        EGLint configs = 0;
        // If initialising or choosing fails, `context` stays `EGL_NO_CONTEXT`, which
        // `MakeOffscreenContextCurrent` tests and turns into an exception.
        if (eglInitialize(display, nullptr, nullptr) &&
            eglChooseConfig(display, kConfig, &config, 1, &configs) && configs == 1) {
            surface = eglCreatePbufferSurface(display, config, kSurface);
            context = eglCreateContext(display, config, EGL_NO_CONTEXT, kContext);
        }
    }

    EGLDisplay display = EGL_NO_DISPLAY;
    EGLSurface surface = EGL_NO_SURFACE;
    EGLContext context = EGL_NO_CONTEXT;
};

}  // namespace

void MakeOffscreenContextCurrent() {
    static const OffscreenContext offscreen;
    const auto& [display, surface, context] = offscreen;
    if (context == EGL_NO_CONTEXT || !eglMakeCurrent(display, surface, surface, context)) {
        throw std::runtime_error("cannot make an offscreen OpenGL ES 3.1 context");
    }
}

Image ReadOffscreenWindow() {
    Image image(kOffscreenWindowSize);
    // Framebuffer 0 is the pbuffer that stands for the window; without this the pixels would come
    // from whichever framebuffer was bound last.
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    // Rows arrive from the bottom up, each 400 x 4 = 1600 bytes, which fits the default row
    // alignment of 4 with no padding.
    glReadPixels(0, 0, image.Size().x, image.Size().y, GL_RGBA, GL_UNSIGNED_BYTE,
                 image.Bytes().data());
    return image;
}

}  // namespace engine
