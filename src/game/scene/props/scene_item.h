#pragma once

#include <functional>
#include <map>
#include <vector>

#include "engine/math/vector.h"
#include "game/core/base_mono.h"

namespace engine {
class SpriteRenderer;
}

namespace game {

class TipsObj;

/// Presents an object that can be operated: its prompt bubbles and its outline.
class SceneItem : public BaseMono {
public:
    using TapAction = std::function<void()>;

    static void Describe(engine::Type<SceneItem>& type);

    /// `tipsId` is a row of `SceneTipsConfig`, and `title` a text id. An unknown row shows nothing.
    void ShowTips(int tipsId, int title, TapAction onTap);
    void HideTips() { Hide(_curTips); }
    engine::Ref<TipsObj> CurTips() const { return _curTips; }

    /// The same for the second interaction key.
    void ShowTips2(int tipsId, int title, TapAction onTap);
    void HideTips2() { Hide(_curTips2); }
    engine::Ref<TipsObj> CurTips2() const { return _curTips2; }

    void ShowOutline();
    void HideOutline();

    /// `tipsId` is a row of `PlantTipsConfig`. Its object stays under its first parent.
    void ShowBoxTips(int tipsId, engine::Ref<engine::SceneObject> parent);
    void HideBoxTips();
    /// The plant hint now shown, or null.
    engine::Ref<engine::SceneObject> CurrentBoxTips() const { return _curPlantTips; }

    engine::Ref<engine::SpriteRenderer> MainRenderer() const { return _mainRenderer; }

    /// For a level editor: gives the renderers the material that can show the outline.
    void AutoOutlineMaterial();

protected:
    void OnDestroy() override;

private:
    static void Hide(engine::Ref<TipsObj>& current);
    engine::Ref<TipsObj> PooledTips(int tipsId);
    std::vector<engine::Ref<engine::SpriteRenderer>> Renderers() const;

    engine::Ref<engine::SpriteRenderer> _mainRenderer;
    std::vector<engine::Ref<engine::SpriteRenderer>> _subRenderer;
    engine::Vec2 _tipsOffset{0.0f, 0.65f};  ///< From the object to the foot of its bubbles.

    std::map<int, engine::Ref<TipsObj>> _tipsPool;
    std::map<int, engine::Ref<engine::SceneObject>> _PlantTipsPool;
    engine::Ref<TipsObj> _curTips;
    engine::Ref<TipsObj> _curTips2;
    engine::Ref<engine::SceneObject> _curPlantTips;
};

}  // namespace game
