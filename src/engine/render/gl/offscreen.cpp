/*
 * Makes a GL context that has no surface at all, through Mesa's surfaceless platform, and hands it
 * to GlGraphics, which owns it from then on.
 */
#include "engine/render/gl/offscreen.h"

#define EGL_NO_X11
#include <EGL/egl.h>
#include <EGL/eglext.h>

#include "engine/base/error.h"
#include "engine/render/gl/gl_graphics.h"

namespace quillabo {
namespace {

class OffscreenContext final : public GlContext {
public:
    OffscreenContext() : m_display(eglGetPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr)) {
        // Only the major version is asked for. No config is needed either, as there is no surface
        // to match.
        constexpr EGLint version[] = {EGL_CONTEXT_MAJOR_VERSION, 3, EGL_NONE};
        if (eglInitialize(m_display, nullptr, nullptr) && eglBindAPI(EGL_OPENGL_ES_API))
            m_context = eglCreateContext(m_display, EGL_NO_CONFIG_KHR, EGL_NO_CONTEXT, version);
        if (m_context == EGL_NO_CONTEXT)
            throw Error("cannot draw offscreen: no OpenGL ES 3 (EGL error {:#x})", eglGetError());
    }

    // The display is left initialised: EGL shares it between all the contexts of a process.
    ~OffscreenContext() override {
        // Let go of first, because EGL puts off destroying a context for as long as it is current.
        eglMakeCurrent(m_display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
        eglDestroyContext(m_display, m_context);
    }

    void MakeCurrent() override {
        // The current context belongs to the calling thread, so asking EGL is surer than
        // remembering it here.
        if (eglGetCurrentContext() != m_context) eglMakeCurrent(m_display, EGL_NO_SURFACE, EGL_NO_SURFACE, m_context);
    }

private:
    EGLDisplay m_display;
    EGLContext m_context = EGL_NO_CONTEXT;
};

}  // namespace

std::unique_ptr<Graphics> CreateOffscreenGraphics() {
    return std::make_unique<GlGraphics>(std::make_unique<OffscreenContext>());
}

}  // namespace quillabo
