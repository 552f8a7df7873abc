#include "game/core/types.h"

#include "engine/object/describe.h"
#include "game/core/language/lang_resources.h"
#include "game/core/main_context.h"

namespace game {

void RegisterCoreTypes(engine::TypeRegistry& types) {
    types.Add<LangAnimator>();
    types.Add<LangPrefab>();
    types.Add<MainContext>();
}

}  // namespace game
