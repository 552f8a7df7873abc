/*
 * Puts a localized string on a text, or the sprite it names on an image or a sprite renderer.
 * SetArgs stores the arguments and calls the subclass's Refresh, which fetches the string through
 * LocalText and hands it to the view. The string is looked up anew at each refresh, so nothing
 * here goes stale when the language changes and Refresh runs again.
 */
#include "game/ui/localized/lang_views.h"

#include "engine/object/describe.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/graphics/text.h"
#include "engine/ui/graphics/ui_image.h"
#include "game/core/game_util.h"
#include "game/core/language/lang_mgr.h"

namespace game {
namespace {

template <class T>
T& KeptOrFound(engine::Ref<T>& view, engine::SceneObject& owner) {
    // The component is sought, or added, at the first use only; a view that is already set wins
    // over one on the object.
    if (!view) {
        view = owner.GetOrAddComponent<T>();
    }
    return *view;
}

}  // namespace

void LangView::Describe(engine::Type<LangView>& type) {
    type.Base<LangComponent>().Field("_args", &LangView::_args);
}

void LangView::SetArgs(std::vector<std::string> args) {
    // The arguments must be in place before Refresh, which reads them through LocalText.
    _args = std::move(args);
    Refresh();
}

std::string LangView::LocalText() const {
    return _args.empty() ? LangMgr::GetValue(LangId()) : LangMgr::GetValue(LangId(), _args);
}

void LangTextMesh::Describe(engine::Type<LangTextMesh>& type) {
    type.Base<LangView>();
}

engine::Text& LangTextMesh::TextMesh() {
    return KeptOrFound(_textMesh, Owner());
}

void LangTextMesh::Refresh() {
    TextMesh().SetText(LocalText());
}

void LangImage::Describe(engine::Type<LangImage>& type) {
    type.Base<LangView>();
}

engine::UiImage& LangImage::View() {
    return KeptOrFound(_view, Owner());
}

void LangImage::Refresh() {
    View().SetSprite(GameUtil::GetSprite(LocalText()));
}

void LangSprite::Describe(engine::Type<LangSprite>& type) {
    type.Base<LangView>();
}

engine::SpriteRenderer& LangSprite::View() {
    return KeptOrFound(_view, Owner());
}

void LangSprite::Refresh() {
    View().SetSprite(GameUtil::GetSprite(LocalText()));
}

}  // namespace game
