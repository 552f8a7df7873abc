#include "game/types.h"

namespace game {

void RegisterGameTypes(engine::TypeRegistry& /*types*/) {}

}  // namespace game
