/*
 * Registers the shared cameras, canvas and panel root that MainContext hands out.
 */
#include "game/core/main_context.h"

#include "engine/object/describe.h"
#include "engine/render/camera.h"
#include "engine/ui/graphics/canvas.h"

namespace game {

void MainContext::Describe(engine::Type<MainContext>& type) {
    // The registered names are separate strings, so renaming a member does not change them.
    type.Field("UICamera", &MainContext::_uiCamera)
        .Field("GameCamera", &MainContext::_gameCamera)
        .Field("WorldUICamera", &MainContext::_worldUiCamera)
        .Field("Canvas", &MainContext::_canvas)
        .Field("UiRoot", &MainContext::_uiRoot);
}

}  // namespace game
