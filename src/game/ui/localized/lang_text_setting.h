#pragma once

#include "game/core/base_mono.h"

namespace engine {
class Text;
template <class E>
class Enum;
}  // namespace engine

namespace game {

/// Gives the object's text the font that `LangFontConfig` names for the language and its role.
class LangTextSetting final : public BaseMono {
public:
    enum class LangType { normal, chapterLoad, start, mission };

    static void Describe(engine::Type<LangTextSetting>& type);

    /// Without a language, a row or the font, the text keeps the font that it has.
    void UpdateFont();

private:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override { RemoveGlobalEvent(); }

    engine::Ref<engine::Text> _text;
    LangType _type = LangType::normal;
};

void DescribeEnum(engine::Enum<LangTextSetting::LangType>& type);

}  // namespace game
