/*
 * Creates a window with an OpenGL ES context and keeps it in step with `Display`. `Follow` first
 * carries out a waiting request for a mode and size, then reports the size the window really has,
 * which may differ from the one asked for. The window starts hidden and is shown by `Reshape`, so
 * it takes a request to make it appear.
 */
#include "engine/host/sdl/window.h"

#include "engine/host/sdl/library.h"

namespace engine::sdl {

namespace {

constexpr std::string_view kNoGl = "no usable OpenGL ES 3.1";

// Must run before the window is created, since SDL chooses the window's pixel format from these
// attributes.
void AskForGl() {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 1);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
        SDL_GL_SetAttribute(channel, 8);
    }
    // SDL asks for a depth buffer unless told otherwise.
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
}

}  // namespace

Window::Window(const GameInfo& game, Presentation presentation) {
    // It stays hidden until there is a context, so that a failure does not flash a window.
    const Vec2i size =
        presentation == Presentation::Headless ? Display::kSmallestWindow : game.resolution;
    AskForGl();
    _window.reset(SDL_CreateWindow(std::string(game.title).c_str(), SDL_WINDOWPOS_CENTERED,
                                   SDL_WINDOWPOS_CENTERED, size.x, size.y,
                                   SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_HIDDEN));
    if (!_window) {
        ThrowError(kNoGl);
    }
    _context.reset(SDL_GL_CreateContext(_window.get()));
    if (!_context) {
        ThrowError(kNoGl);
    }
    // The interval belongs to the current context, so this has to follow its creation. With 1 a
    // swap waits for the display's refresh; with 0 it does not.
    SDL_GL_SetSwapInterval(presentation == Presentation::Window ? 1 : 0);
    SDL_SetWindowMinimumSize(_window.get(), Display::kSmallestWindow.x, Display::kSmallestWindow.y);
}

Vec2i Window::Size() const {
    Vec2i size;
    SDL_GetWindowSize(_window.get(), &size.x, &size.y);
    return size;
}

Vec2i Window::DesktopSize() const {
    SDL_DisplayMode mode;
    // If the display's index is unknown it is negative, and the second call fails too. `mode` is
    // then unset and must not be read.
    const bool known =
        SDL_GetDesktopDisplayMode(SDL_GetWindowDisplayIndex(_window.get()), &mode) == 0;
    return known ? Vec2i(mode.w, mode.h) : Display::kDefaultDesktop;
}

bool Window::IsMinimized() const {
    return (SDL_GetWindowFlags(_window.get()) & SDL_WINDOW_MINIMIZED) != 0;
}

bool Window::HasFocus() const {
    return (SDL_GetWindowFlags(_window.get()) & SDL_WINDOW_INPUT_FOCUS) != 0;
}

void Window::Follow(Display& display) {
    if (display.TakeRequest()) {
        Reshape(display.Mode(), display.WindowSize());
    }
    // Done on every call and not just after a request, because the user can resize the window too.
    display.SetWindowSize(Size());

    // Neither does anything when it is so already.
    SDL_ShowCursor(display.IsPointerVisible() ? SDL_ENABLE : SDL_DISABLE);
    if (display.NeverSleeps()) {
        SDL_DisableScreenSaver();
    } else {
        SDL_EnableScreenSaver();
    }
}

void Window::SwapBuffers() {
    SDL_GL_SwapWindow(_window.get());
}

void Window::WarpPointer(Vec2i pixel) {
    SDL_WarpMouseInWindow(_window.get(), pixel.x, pixel.y);
}

void Window::Reshape(WindowMode mode, Vec2i size) {
    SDL_Window* window = _window.get();
    // Full screen is left first, so that the size compared and set below is that of the ordinary
    // window.
    if (mode == WindowMode::Windowed) {
        SDL_SetWindowFullscreen(window, 0);
    }
    // Also on the way to full screen: where no window manager runs, nothing else would size it.
    if (size != Size()) {
        const int centre = SDL_WINDOWPOS_CENTERED_DISPLAY(SDL_GetWindowDisplayIndex(window));
        // A maximized window returns to its normal state before it is given a size.
        SDL_RestoreWindow(window);
        SDL_SetWindowSize(window, size.x, size.y);
        SDL_SetWindowPosition(window, centre, centre);
    }
    if (mode == WindowMode::FullScreen) {
        SDL_SetWindowFullscreen(window, SDL_WINDOW_FULLSCREEN_DESKTOP);
    }
    // Shown last, so that a hidden window first appears in its final size and mode.
    SDL_ShowWindow(window);
}

}  // namespace engine::sdl
