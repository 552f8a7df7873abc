#pragma once

#include "engine/assets/template.h"
#include "engine/render/material.h"
#include "engine/render/sprite.h"
#include "engine/text/font.h"
#include "game/data/configs/config_info.h"
#include "game/data/configs/language_configs.h"

/// What the fields of the record classes can lead to.
namespace game::links {

template <class T>
constexpr ConfigLink kRow{.table = InfoOf<T>};

constexpr ConfigLink kText = kRow<LanguageConfig>;

constexpr ConfigLink kFont{.extension = engine::Font::kExtension};
constexpr ConfigLink kMaterial{.extension = engine::Material::kExtension};
constexpr ConfigLink kSprite{.extension = engine::Sprite::kExtension};
constexpr ConfigLink kTemplate{.extension = engine::Template::kExtension};
/// A panel's name: its template below "UI/".
constexpr ConfigLink kPanel{.extension = engine::Template::kExtension, .folder = "UI/"};
constexpr ConfigLink kDialogue{.extension = ".dialogue.yaml"};
constexpr ConfigLink kSoundEvent{.isSoundEvent = true};

/// A text that is a sprite's path, so that each language can have its own picture.
constexpr ConfigLink kLocalSprite{kText.table, kSprite.extension};

}  // namespace game::links
