#pragma once

#include <memory>

#include <SDL.h>

#include "engine/host/host.h"

namespace engine::sdl {

/// The window and its OpenGL ES context, which is current for as long as it lives.
class Window {
public:
    Window(const GameInfo& game, Presentation presentation);

    Vec2i Size() const;
    Vec2i DesktopSize() const;
    bool IsMinimized() const;
    bool HasFocus() const;

    /// Becomes what the game has asked for, and tells it what size that came to.
    void Follow(Display& display);

    void SwapBuffers();
    void WarpPointer(Vec2i pixel);

private:
    void Reshape(WindowMode mode, Vec2i size);

    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> _window{nullptr, SDL_DestroyWindow};
    std::unique_ptr<void, void (*)(SDL_GLContext)> _context{nullptr, SDL_GL_DeleteContext};
};

}  // namespace engine::sdl
