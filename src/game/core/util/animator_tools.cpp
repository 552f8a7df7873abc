/*
 * Reads an index from text and makes the object at that place the last of its siblings.
 */
#include "game/core/util/animator_tools.h"

#include <charconv>

#include "engine/object/describe.h"

namespace game {

void AnimatorTools::Describe(engine::Type<AnimatorTools>& type) {
    type.Field("_gameObjects", &AnimatorTools::_gameObjects)
        .Method("SetTop", &AnimatorTools::SetTop);
}

void AnimatorTools::SetTop(std::string_view index) {
    std::size_t place = _gameObjects.size();
    const char* const end = index.data() + index.size();
    // Text such as "2a" fails because the parse stops early. Empty or overflowing text passes this
    // test but leaves `place` at the list's size, which fails the range check.
    const bool isNumber = std::from_chars(index.data(), end, place).ptr == end;
    if (isNumber && place < _gameObjects.size() && _gameObjects[place]) {
        _gameObjects[place]->SetAsLastSibling();
    }
}

}  // namespace game
