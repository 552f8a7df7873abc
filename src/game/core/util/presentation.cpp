/*
 * Game-side helpers that start positioned sounds, ask the platform whether it is a phone, and copy
 * a camera record onto a camera rig.
 */
#include "engine/audio/sound_instance.h"
#include "engine/host/platform.h"
#include "engine/object/scene_object.h"
#include "engine/render/rigs/camera_framing.h"
#include "engine/render/rigs/camera_rig.h"
#include "game/core/game_util.h"
#include "game/data/configs/presentation_configs.h"

namespace game {

// For callers that need no handle: the instance from EPlaySoundInstance is dropped here.
void GameUtil::PlaySoundInstance(std::string_view eventPath, ObjectRef at,
                                 const SoundSetUp& setUp) {
    EPlaySoundInstance(eventPath, at, setUp);
}

engine::SoundInstance GameUtil::EPlaySoundInstance(std::string_view eventPath, ObjectRef at,
                                                   const SoundSetUp& setUp) {
    const engine::SoundInstance sound = engine::SoundInstance::Create(eventPath);
    // An invalid instance goes back to the caller unstarted, and setUp is not called for it.
    if (!sound.IsValid()) {
        return sound;
    }
    // Position and setUp come before Start, so the sound already has them when it begins to play.
    if (at) {
        sound.SetPosition(at->GetTransform().Position());
    }
    if (setUp) {
        setUp(sound);
    }
    sound.Start();
    sound.Release();
    return sound;
}

bool GameUtil::IsMobile() {
    return engine::Service<engine::Platform>().IsPhone();
}

void GameUtil::ApplyVirtualCameraConfig(engine::Ref<engine::CameraRig> camera,
                                        const CameraConfig* config) {
    constexpr float kCameraDistance = 100.0f;
    if (!camera || !config) {
        return;
    }
    camera->SetHalfHeight(config->size);
    // Framing is optional: a rig whose owner lacks the component still gets its half height.
    if (const auto framing = camera->Owner().GetComponent<engine::CameraFraming>()) {
        framing->softZone = {config->soft_zone_width, config->soft_zone_height};
        framing->deadZone = {config->dead_zone_width, config->dead_zone_height};
        // The record holds no depth, so z stays 0 and the distance is the same for each config.
        framing->trackedOffset = {config->offset_x, config->offset_y, 0.0f};
        framing->distance = kCameraDistance;
    }
}

}  // namespace game
