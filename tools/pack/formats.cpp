/*
 * Lists the resource types and the converters that the packer knows. PlanJobs uses the extensions
 * to decide which untaken sources are copied, and CheckStore uses the load functions to try the
 * files in the store. A source whose extension is absent from Formats is reported unless a builder
 * takes it.
 */
#include "pack/formats.h"

#include "engine/animation/animator_controller.h"
#include "engine/assets/template.h"
#include "engine/audio/sound_event.h"
#include "engine/behaviour/behaviour_tree.h"
#include "engine/input/action_set.h"
#include "engine/physics/physics_settings.h"
#include "engine/render/compute.h"
#include "engine/render/material.h"
#include "engine/render/sprite.h"
#include "engine/text/font.h"
#include "engine/text/sprite_sheet.h"
#include "pack/art/atlas.h"
#include "pack/dialogue/dialogues.h"
#include "pack/sound/sounds.h"
#include "pack/tables/tables.h"

namespace pack {
namespace {

template <class T>
Format FormatOf() {
    // The lambda captures nothing, which lets it turn into the plain function pointer of Format.
    // The loaded resource is dropped, as only the problems found on the way matter.
    return {T::kExtension, [](std::string_view path) { engine::Resources().Load<T>(path); }};
}

}  // namespace

std::vector<Format> Formats() {
    return {
        FormatOf<engine::Template>(),
        FormatOf<engine::ActionSet>(),
        FormatOf<engine::AnimatorController>(),
        FormatOf<engine::BehaviourTree>(),
        FormatOf<engine::BusTree>(),
        FormatOf<engine::SoundBank>(),
        FormatOf<engine::SoundClip>(),
        FormatOf<engine::Material>(),
        FormatOf<engine::RenderTarget>(),
        FormatOf<engine::Shader>(),
        FormatOf<engine::ComputeShader>(),
        FormatOf<engine::Sprite>(),
        FormatOf<engine::Texture>(),
        FormatOf<engine::Font>(),
        FormatOf<engine::SpriteSheet>(),
        FormatOf<engine::PhysicsSettings>(),
    };
}

std::vector<Builder> Builders() {
    return {
        PlanAtlases,
        PlanDialogues,
        PlanSounds,
        PlanTables,
    };
}

}  // namespace pack
