/*
 * Asks the platform to open an address and keeps the fallback line in step with the result, hiding
 * it again when a later attempt succeeds.
 */
#include "game/ui/menus/web_page.h"

#include "engine/host/platform.h"
#include "engine/object/scene_object.h"
#include "game/ui/localized/lang_views.h"

namespace game {

bool OpenWebPage(const std::string& address, const engine::Ref<LangTextMesh>& unavailable) {
    const bool opened = engine::Service<engine::Platform>().OpenUrl(address);
    if (unavailable) {
        if (!opened) {
            unavailable->SetArgs({address});
        }
        unavailable->Owner().SetActive(!opened);
    }
    return opened;
}

}  // namespace game
