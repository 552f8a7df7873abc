#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/math/rect.h"
#include "engine/math/vector.h"
#include "game/core/base_mono.h"

namespace engine {
class CanvasGroup;
class Text;
}  // namespace engine

namespace game {

class SceneNPC;

/// The speech bubble over a character of the level. Now and then it says one of its lines, and a
/// scene action can make it say one on demand. It keeps quiet while the level hushes its talk and
/// while a conversation in the main dialogue panel runs.
class DiaScene final : public BaseMono {
public:
    /// One line of chatter.
    struct Dialog {
        static void Describe(engine::Type<Dialog>& type);

        int DialogId = 0;  ///< A text.
        bool Autoduration = true;
        float Duration = 3.0f;  ///< Without `Autoduration`.
        bool ShowHit = false;
    };

    /// The widest a line may be, beyond which it wraps.
    static constexpr float kWidestLine = 221.0f;

    static void Describe(engine::Type<DiaScene>& type);

    /// How long chatter of that many characters stays: a second for every seven, at least two.
    static float ChatterSeconds(int characters);

    /// For a level editor: the heights on offer with their labels.
    static std::vector<std::pair<float, std::string>> GetFloatHeights();

    /// Says a line until the bubble is closed, and stops the chatter for good.
    void ManualShow(int id, bool hit);
    void PlaySceneAnim(int AnimCode, float Time, int IdleCode);
    void ToCloseDia() { CloseDia(); }
    void CloseDia();

    bool IsShowing() const { return _cur.has_value(); }
    /// Where its card stands in the level while it says a line that can be seen.
    std::optional<engine::Rect> CardBounds() const;
    /// The bubbles that are enabled, so that the HUD can keep clear of them.
    static const std::vector<engine::Ref<DiaScene>>& Enabled();

    float BubbleFloatHeight = 11.0f;  ///< Room above the text: 11 "短", 22 "中等", 33 "长".
    bool OrderPlay = false;

private:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void LateUpdate() override;

    void ShowLine(const Dialog& line);
    void FitText();
    /// Slides the card along its tail, so that a speaker near the edge of the view is not cut off.
    void KeepInView();

    engine::Ref<SceneNPC> _SceneNPC;  ///< The character; by default the one this bubble is on.
    bool _useManual = false;
    engine::Vec2 _startWaitRange{0.0f, 10.0f};
    engine::Vec2 _loopWaitRange{2.0f, 5.0f};
    int _curOrder = 0;
    std::vector<Dialog> _dialogs;
    engine::Ref<engine::SceneObject> _target;
    engine::Ref<engine::Text> _text;
    engine::Ref<engine::SceneObject> _hit;
    float _wait = 0.0f;
    float _curDuration = 0.0f;
    std::optional<Dialog> _cur;
    engine::Ref<engine::CanvasGroup> _group;  ///< On the target, to hide a speaker out of sight.
    float _slide = 0.0f;                      ///< How far the card has been slid, in its own units.
};

/// Whether a conversation in the main dialogue panel is running, which bubbles keep quiet for.
bool IsMainDialogueShown();

}  // namespace game
