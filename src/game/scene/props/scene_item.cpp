/*
 * Shows prompt bubbles, plant hints and an outline for an object. Bubbles and hints are made from
 * their config rows at first use, pooled by row id, then hidden and shown again. ShowTips and
 * ShowTips2 keep separate current bubbles but draw on one pool, so they need different ids to be
 * seen together. The outline is switched through material values on the main and sub renderers.
 */
#include "game/scene/props/scene_item.h"

#include "engine/object/describe.h"
#include "engine/render/sprite_renderer.h"
#include "game/core/game_util.h"
#include "game/core/log.h"
#include "game/core/main_context.h"
#include "game/data/configs/config_mgr.h"
#include "game/data/configs/presentation_configs.h"
#include "game/data/configs/puzzle_configs.h"
#include "game/scene/props/tips_obj.h"

namespace game {
namespace {

constexpr std::string_view kEnabledOutline = "_EnabledOutline";
constexpr std::string_view kOutlineTime = "_OutlineTime";

template <class Config>
engine::Ref<engine::SceneObject> CreateFromRow(int id, engine::Ref<engine::SceneObject> parent) {
    // An id of zero or less is not looked up; it gives null, as an unknown row does.
    const auto row = id > 0 ? ConfigMgr::Instance().GetConfig<Config>(id) : nullptr;
    return row ? GameUtil::CreatePrefab(row->path, parent) : nullptr;
}

}  // namespace

void SceneItem::Describe(engine::Type<SceneItem>& type) {
    type.Field("_mainRenderer", &SceneItem::_mainRenderer)
        .Field("_subRenderer", &SceneItem::_subRenderer)
        .Field("_tipsOffset", &SceneItem::_tipsOffset)
        .Method("ShowOutline", &SceneItem::ShowOutline)
        .Method("HideOutline", &SceneItem::HideOutline);
}

void SceneItem::ShowTips(int tipsId, int title, TapAction onTap) {
    // Must come before the slot is overwritten, or the old bubble would stay on screen with
    // nothing left to hide it.
    HideTips();
    _curTips = PooledTips(tipsId);
    if (_curTips) {
        _curTips->SetButtonE();
        _curTips->Show(title, std::move(onTap));
    }
}

void SceneItem::ShowTips2(int tipsId, int title, TapAction onTap) {
    HideTips2();
    _curTips2 = PooledTips(tipsId);
    if (_curTips2) {
        _curTips2->SetButtonQ();
        _curTips2->Show(title, std::move(onTap));
    }
}

void SceneItem::ShowOutline() {
    for (const auto& renderer : Renderers()) {
        engine::Material& material = renderer->OwnMaterial();
        material.SetFloat(kEnabledOutline, 1.0f);
        // Stamped at each call, so showing an outline that is already on gives it a new time.
        material.SetFloat(kOutlineTime, static_cast<float>(engine::Time::SinceLevelLoad()));
    }
}

void SceneItem::HideOutline() {
    for (const auto& renderer : Renderers()) {
        if (renderer->GetMaterial()) {
            renderer->OwnMaterial().SetFloat(kEnabledOutline, 0.0f);
        }
    }
}

void SceneItem::ShowBoxTips(int tipsId, engine::Ref<engine::SceneObject> parent) {
    HideBoxTips();
    if (tipsId <= 0) {
        return;
    }
    // A reference into the map, so the assignment below fills the pool. If creation fails the
    // entry stays null and the next call tries again.
    engine::Ref<engine::SceneObject>& pooled = _PlantTipsPool[tipsId];
    if (!pooled) {
        pooled = CreateFromRow<PlantTipsConfig>(tipsId, parent);
    }
    _curPlantTips = pooled;
    if (_curPlantTips) {
        _curPlantTips->SetActive(true);
    }
}

void SceneItem::HideBoxTips() {
    if (const auto tips = std::exchange(_curPlantTips, nullptr)) {
        tips->SetActive(false);
    }
}

void SceneItem::AutoOutlineMaterial() {
    const auto material = engine::Resources().Load<engine::Material>("Materials/Outline_Box");
    for (const auto& renderer : Renderers()) {
        renderer->SetMaterial(material);
    }
}

void SceneItem::OnDestroy() {
    BaseMono::OnDestroy();
    // The bubbles are made under the UI root, not under this object, so they must be destroyed
    // here. Plant hints are left to the parent they were given.
    for (const auto& [id, bubble] : std::exchange(_tipsPool, {})) {
        if (bubble) {
            engine::Destroy(bubble->Owner());
        }
    }
}

void SceneItem::Hide(engine::Ref<TipsObj>& current) {
    // The slot is emptied before the call, so hiding twice does nothing more.
    if (const auto bubble = std::exchange(current, nullptr)) {
        bubble->Hide();
    }
}

engine::Ref<TipsObj> SceneItem::PooledTips(int tipsId) {
    engine::Ref<TipsObj>& bubble = _tipsPool[tipsId];
    if (bubble) {
        return bubble;
    }
    const auto made = CreateFromRow<SceneTipsConfig>(tipsId, MainContext::Instance().UiRoot());
    if (!made) {
        return nullptr;
    }
    bubble = made->GetComponent<TipsObj>();
    if (!bubble) {
        // The object was made from this row, so the row exists and its path can be read without a
        // test.
        Log::Error(fmt::format("提示气泡缺少TipsObj:{} {}", tipsId,
                               ConfigMgr::Instance().GetConfig<SceneTipsConfig>(tipsId)->path),
                   this);
        // Otherwise the object would stay under the UI root with no entry in the pool to reach it
        // by.
        engine::Destroy(made);
        return nullptr;
    }
    bubble->StandOver(GetTransform(), _tipsOffset);
    return bubble;
}

std::vector<engine::Ref<engine::SpriteRenderer>> SceneItem::Renderers() const {
    // A copy, so dropping the nulls leaves the fields alone and callers may use each renderer
    // without a null test.
    auto renderers = _subRenderer;
    renderers.push_back(_mainRenderer);
    std::erase(renderers, nullptr);
    return renderers;
}

}  // namespace game
