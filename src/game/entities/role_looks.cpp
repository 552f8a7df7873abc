/*
 * Turns the state of a role into what is seen of it: its side, its clips, its body material and
 * its light. A setter stores the value first and then applies it to the model or tells the current
 * action. Clip names are built in two steps, a base name from movement and ground and then the
 * skin prefix, before they go to the animation component. The light has no flag of its own:
 * SwitchLight tells from the skin whether it is out, and its two routines change the skin once
 * their clip has played.
 */
#include "engine/object/scene_object.h"
#include "engine/render/material.h"
#include "game/core/game_util.h"
#include "game/core/role_ids.h"
#include "game/data/configs/config_mgr.h"
#include "game/data/configs/world_configs.h"
#include "game/entities/components/animation_component.h"
#include "game/entities/components/model_component.h"
#include "game/entities/components/role_sound_component.h"
#include "game/entities/ground/ground_markers.h"
#include "game/entities/role_actions/base_action.h"
#include "game/scene/scene_info.h"
#include "game/world/game_manager.h"
#include "game/world/world.h"

namespace game {

namespace {

constexpr const char* kPlainSkin = "skin";
constexpr const char* kLightSkin = "skin03";
constexpr std::string_view kLightEffectPoint = "Model/MothPoint_Eff";

// Without a special ground the bare name is used, so running there gives "run". The fast move has
// a clip name of its own but shares the ground's run extension.
std::string LocomotionClip(bool isMoving, GameState::RunModeEnum mode,
                           const SpacialGround* ground) {
    if (!isMoving) {
        return "idle" + (ground ? ground->IdleExt() : "");
    }
    switch (mode) {
        case GameState::RunModeEnum::None:
            return "move" + (ground ? ground->MoveExt() : "");
        case GameState::RunModeEnum::Run:
            return "run" + (ground ? ground->RunExt() : "");
        case GameState::RunModeEnum::FastMove:
            return "fastmove" + (ground ? ground->RunExt() : "");
    }
    // Reached only by a value outside the enum, since each listed mode returns above.
    throw std::out_of_range("no such run mode");
}

/// Empty if the current level gives that entity none.
std::string LevelMaterialOf(int entityId) {
    const auto world = GameManager::Instance().CurrentWorld();
    const auto level =
        world ? ConfigMgr::Instance().GetConfig<SceneConfig>(world->CurrentLoadedSceneId())
              : nullptr;
    if (!level) {
        return "";
    }
    // Only the two player roles can have a level material, and for any other entity the result is
    // empty.
    return entityId == kBraskId    ? level->role_2_mat
           : entityId == kVelmorId ? level->role_1_mat
                                   : "";
}

}  // namespace

// Facing

void RoleController::SetFace(int face, bool force) {
    // With force the model is turned again although the side is the same, but no event is sent for
    // that.
    if (face == _face && !force) {
        return;
    }
    if (face != _face && IsFocusPlayer()) {
        // Sent before the field changes, so a listener that asks for Face at this moment still
        // gets the old side.
        EventMgr::Send(EventList::OnPlayerFaceChanged);
    }
    _face = face;
    RefreshFaceView();
}

void RoleController::RefreshFace(bool force) {
    // A direction straight up or down, or none at all, keeps the present side.
    if (_operationDirection.x != 0.0f) {
        SetFace(_operationDirection.x < 0.0f ? -1 : 1, force);
    }
}

void RoleController::LookAt(const engine::Transform& target) {
    // A target at exactly the same x counts as being on the right.
    SetFace(GetTransform().Position().x > target.Position().x ? -1 : 1, true);
}

void RoleController::RefreshFaceView() {
    // Without a model only the number changes, and OnLoaded calls this again to apply it.
    if (const auto model = ModelCom->Model()) {
        model->GetTransform().SetLocalScale(engine::Vec3(_face, 1.0f, 1.0f));
    }
}

// Skins and clips

void RoleController::SetSkin(std::string skin) {
    // Stored first, because GetAnimation builds clip names from it and the action may ask for them
    // in OnSkinChanged.
    _curSkin = std::move(skin);
    if (_curAction) {
        _curAction->OnSkinChanged();
    }
    AnimationCom->DirectUpdate();
}

std::shared_ptr<const PlayerSkinConfig> RoleController::GetSkinConfig() const {
    for (const auto& skin : ConfigMgr::Instance().GetAllConfig<PlayerSkinConfig>()) {
        // Both must match, so two entities can use the same skin name with different configs.
        if (skin->skin_name == _curSkin && skin->entity_id == EntityId()) {
            return skin;
        }
    }
    return nullptr;
}

void RoleController::ApplyLevelMaterial() {
    const std::string path = LevelMaterialOf(EntityId());
    // An empty path leaves the body material as it is.
    if (path.empty()) {
        return;
    }
    if (const auto material = engine::Resources().Load<engine::Material>(path)) {
        ModelCom->SetBodyMaterial(*material);
    }
}

std::string RoleController::GetAnimation(std::string_view name, bool useSkin) const {
    // With the skin "skin03", "idle" becomes "skin03_idle"; with an empty skin it stays "idle".
    return useSkin && !_curSkin.empty() ? fmt::format("{}_{}", _curSkin, name) : std::string(name);
}

void RoleController::PlayAnimation(std::string_view animation, bool useSkin, bool isLoop,
                                   bool autoDestroy, int layer) {
    AnimationCom->Play(GetAnimation(animation, useSkin), isLoop, layer, autoDestroy);
}

void RoleController::StopAnimation(int layer) {
    AnimationCom->StopByLayer(layer);
}

engine::Routine RoleController::PlayAnimationIEnum(std::string animation, bool useSkin) {
    return PlayAnimationOneShot(std::move(animation), useSkin, true);
}

engine::Routine RoleController::PlayAnimationOneShot(std::string name, bool useSkin,
                                                     bool autoDestroy) {
    // The name is built once, so the clip that is timed is the one that was played, even if the
    // skin changes in between.
    const std::string clip = GetAnimation(name, useSkin);
    AnimationCom->Play(clip, false, kGestureLayer, autoDestroy);
    co_await engine::WaitSeconds(AnimationCom->GetAnimationDuration(clip));
}

void RoleController::RefreshAnimation() {
    const std::string clip =
        LocomotionClip(_isMove, GetRunMode(), RoleSoundCom->GetSpacialGround().Get());
    AnimationCom->Play(GetAnimation(clip), true, kLocomotionLayer, false);
}

// The light

bool RoleController::CanUseLightHere() const {
    const auto level = GameManager::Instance().CurrentScene();
    return level && level->CanUseLight() && _canUseLight;
}

void RoleController::SwitchLight() {
    if (!CanUseLightHere() || !GameState::IsEnabledPlayerAndInput()) {
        return;
    }
    // Ends a walk under way before the role is held for the clip.
    EndNavigation();
    StartRoutine(_curSkin == kLightSkin ? CloseLight() : UseLight());
}

engine::Routine RoleController::UseLight() {
    constexpr float kSettlingSeconds = 0.2f;
    // The guard lives as long as the routine, so the player stays held through both waits.
    const engine::ScopeExit hold = GameState::HoldPlayer(*this);
    GameUtil::CreatePrefab("Scenes/Eff/Moth_Ligh_Star", Owner().Find(kLightEffectPoint));
    // This name already holds its skin, so no prefix is wanted: with the skin "skin" it would turn
    // into "skin_skin03_takeup".
    co_await PlayAnimationIEnum("skin03_takeup", false);
    SetSkin(kLightSkin);
    co_await engine::WaitSeconds(kSettlingSeconds);
}

engine::Routine RoleController::CloseLight() {
    const engine::ScopeExit hold = GameState::HoldPlayer(*this);
    GameUtil::CreatePrefab("Scenes/Eff/Moth_Ligh_Over", Owner().Find(kLightEffectPoint));
    co_await PlayAnimationIEnum("skin03_takedown", false);
    // The skin worn before the light was taken out is not remembered, so this ends in the plain
    // one.
    SetSkin(kPlainSkin);
}

}  // namespace game
