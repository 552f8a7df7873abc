/*
 * Shows a speech bubble's lines, timed by the bubble itself or asked for by a caller. In the
 * chatter Update waits out `_wait`, picks a line, hands it to ShowLine and counts `_curDuration`
 * down to CloseDia, which draws the next wait. ManualShow sets `_useManual`, after which Update
 * only closes the bubble for a hushed level. `_cur` holds the line on show and is empty between
 * lines; LateUpdate uses it to decide whether the card needs keeping in view.
 */
#include "game/dialogue/bubbles/dia_scene.h"

#include <algorithm>
#include <cmath>

#include "engine/object/describe.h"
#include "engine/object/random.h"
#include "engine/object/scene_object.h"
#include "engine/render/camera.h"
#include "engine/text/utf8.h"
#include "engine/ui/graphics/canvas_group.h"
#include "engine/ui/graphics/text.h"
#include "engine/ui/layout/auto_layout.h"
#include "engine/ui/layout/rect_transform.h"
#include "game/boot/main_game.h"
#include "game/core/language/lang_mgr.h"
#include "game/data/configs/dialogue_configs.h"
#include "game/dialogue/actors/scene_npc.h"
#include "game/dialogue/dialogue_manager.h"
#include "game/dialogue/graph/dialog_graph.h"
#include "game/scene/scene_info.h"
#include "game/world/game_manager.h"

namespace game {
namespace {

constexpr int kMainSkin = 1;

bool IsLevelHushed() {
    const auto level = GameManager::Instance().CurrentScene();
    return level && level->DisableDia();
}

void SetShown(const engine::Ref<engine::SceneObject>& object, bool shown) {
    if (object) {
        object->SetActive(shown);
    }
}

}  // namespace

bool IsMainDialogueShown() {
    const auto graph = DialogueManager::Instance().CurDialog();
    // The skin comes from the config that the manager stores in the graph, so a talk in another
    // skin does not silence the bubbles.
    return graph && graph->Config && graph->Config->skin_id == kMainSkin;
}

void DiaScene::Dialog::Describe(engine::Type<Dialog>& type) {
    type.Field("DialogId", &Dialog::DialogId)
        .Field("Autoduration", &Dialog::Autoduration)
        .Field("Duration", &Dialog::Duration)
        .Field("ShowHit", &Dialog::ShowHit);
}

void DiaScene::Describe(engine::Type<DiaScene>& type) {
    type.Field("_SceneNPC", &DiaScene::_SceneNPC)
        .Field("_useManual", &DiaScene::_useManual)
        .Field("_startWaitRange", &DiaScene::_startWaitRange)
        .Field("_loopWaitRange", &DiaScene::_loopWaitRange)
        .Field("OrderPlay", &DiaScene::OrderPlay)
        .Field("BubbleFloatHeight", &DiaScene::BubbleFloatHeight)
        .Field("_dialogs", &DiaScene::_dialogs)
        .Field("_target", &DiaScene::_target)
        .Field("_text", &DiaScene::_text)
        .Field("_hit", &DiaScene::_hit)
        .Method("ToCloseDia", &DiaScene::ToCloseDia)
        .Method("CloseDia", &DiaScene::CloseDia);
}

float DiaScene::ChatterSeconds(int characters) {
    constexpr float kCharactersPerSecond = 7.0f;
    constexpr float kShortest = 2.0f;
    // 21 characters stay 3 seconds; 7 would give 1 second and are raised to 2.
    return std::max(kShortest, static_cast<float>(characters) / kCharactersPerSecond);
}

std::vector<std::pair<float, std::string>> DiaScene::GetFloatHeights() {
    return {{11.0f, "短"}, {22.0f, "中等"}, {33.0f, "长"}};
}

void DiaScene::ManualShow(int id, bool hit) {
    if (IsLevelHushed()) {
        return;
    }
    // Set before the owner is activated, because OnEnable returns early on it; otherwise OnEnable
    // could clear the bubble, or switch off one that has no lines of its own. It is also set when
    // a main conversation keeps this line from being shown, so the chatter stops even then.
    _useManual = true;
    if (IsMainDialogueShown()) {
        return;
    }
    Owner().SetActive(true);
    const Dialog line{.DialogId = id, .Autoduration = true, .ShowHit = hit};
    _cur = line;
    SetShown(_target, true);
    _text->SetText(LangMgr::GetValue(id));
    FitText();
    SetShown(_hit, hit);
}

void DiaScene::PlaySceneAnim(int AnimCode, float Time, int IdleCode) {
    if (_SceneNPC) {
        _SceneNPC->PlayCodeAnim(AnimCode, IdleCode, Time);
    }
}

void DiaScene::CloseDia() {
    // Closing also puts off the next line of chatter by a new pause.
    _wait = engine::RandomRange(_loopWaitRange.x, _loopWaitRange.y);
    if (_text) {
        _text->SetText("");
    }
    SetShown(_target, false);
    SetShown(_hit, false);
    _cur.reset();
}

void DiaScene::Awake() {
    if (_target) {
        // Without a target `_group` stays null, and KeepInView and CardBounds then do without the
        // alpha.
        _group = _target->AddComponent<engine::CanvasGroup>();
    }
    if (!_SceneNPC) {
        _SceneNPC = Owner().GetComponentInParent<SceneNPC>();
    }
}

namespace {

std::vector<engine::Ref<DiaScene>>& EnabledBubbles() {
    static std::vector<engine::Ref<DiaScene>> bubbles;
    return bubbles;
}

}  // namespace

const std::vector<engine::Ref<DiaScene>>& DiaScene::Enabled() {
    return EnabledBubbles();
}

std::optional<engine::Rect> DiaScene::CardBounds() const {
    const engine::Ref<engine::SceneObject> card = _text ? _text->Owner().Parent() : nullptr;
    // KeepInView sets the alpha to 0 for a speaker too far out of view, and such a bubble takes up
    // no room for the callers of this method.
    if (!_cur || !card || !card->IsActiveInHierarchy() || (_group && _group->Alpha() <= 0.0f)) {
        return std::nullopt;
    }
    const engine::Rect bounds = engine::RectTransform::Of(*card).WorldBounds();
    return bounds.IsEmpty() ? std::nullopt : std::optional(bounds);
}

void DiaScene::OnDisable() {
    std::erase(EnabledBubbles(), engine::Ref<DiaScene>(*this));
    BaseMono::OnDisable();
}

void DiaScene::OnEnable() {
    BaseMono::OnEnable();
    // Paired with the erase in OnDisable. It comes before the early returns below, so manual
    // bubbles are listed too.
    EnabledBubbles().emplace_back(*this);
    if (_useManual) {
        return;
    }
    // A bubble with nothing to say switches its owner off. Past this point Update can pick from
    // `_dialogs` without meeting an empty list.
    if (_dialogs.empty()) {
        Owner().SetActive(false);
        return;
    }
    SetShown(_hit, false);
    SetShown(_target, false);
    _cur.reset();
    _wait = engine::RandomRange(_startWaitRange.x, _startWaitRange.y);
}

void DiaScene::Update() {
    if (IsLevelHushed()) {
        // Stands before the check for manual use, so that a hush closes manual lines too. It runs
        // on each hushed frame and draws `_wait` anew, so the chatter does not start the moment
        // the hush ends.
        CloseDia();
    }
    if (_useManual) {
        return;
    }
    if (_wait > 0.0f) {
        _wait -= MainGame::DeltaTime();
        return;
    }
    if (!_cur && !IsMainDialogueShown()) {
        int index = 0;
        if (OrderPlay) {
            // The wrap is tested on use, since the counter is raised after each pick: two lines
            // are said in the order 0, 1, 0.
            if (_curOrder >= static_cast<int>(_dialogs.size())) {
                _curOrder = 0;
            }
            index = _curOrder++;
        } else {
            index = engine::RandomRange(0, static_cast<int>(_dialogs.size()));
        }
        ShowLine(_dialogs[index]);
    }
    // With no line to time, as while a talk holds the chatter back, this draws the next pause.
    if (_curDuration > 0.0f) {
        // A line already on show when a main conversation starts still runs out its time here; the
        // check above only holds back new ones.
        _curDuration -= MainGame::DeltaTime();
    } else {
        CloseDia();
    }
}

void DiaScene::LateUpdate() {
    if (_cur) {
        KeepInView();
    }
}

void DiaScene::KeepInView() {
    const engine::Ref<engine::Camera> camera = engine::Camera::Main();
    const engine::Ref<engine::SceneObject> card = _text ? _text->Owner().Parent() : nullptr;
    if (!camera || !card) {
        return;
    }
    engine::RectTransform& rect = engine::RectTransform::Of(*card);
    engine::Vec2 position = rect.AnchoredPosition();
    // Takes back the last slide first, so the bounds below are those of the card at rest.
    // Otherwise each frame would measure an already corrected card and the slides would mix.
    position.x -= _slide;
    rect.SetAnchoredPosition(position);
    _slide = 0.0f;

    const engine::Rect bounds = rect.WorldBounds();
    if (rect.Width() <= 0.0f || bounds.Width() <= 0.0f) {
        return;
    }
    const engine::Rect view = camera->VisibleBounds();
    // Room kept between the card and the edge, as a share of the view's height.
    constexpr float kEdgeMargin = 0.02f;
    const float margin = view.Height() * kEdgeMargin;
    float slide = 0.0f;
    // With the view's left edge at -8 and a height of 10, the margin is 0.2; a card whose left
    // side is at -8.5 needs a slide of 0.7 to reach -7.8. The left edge is tested first, so it
    // wins for a card that crosses both.
    if (bounds.min.x < view.min.x + margin) {
        slide = view.min.x + margin - bounds.min.x;
    } else if (bounds.max.x > view.max.x - margin) {
        slide = view.max.x - margin - bounds.max.x;
    }
    // The tail stays under the card: it may slide until the tail reaches the card's corner. A
    // speaker too far out for that is out of sight, and so is the bubble until it comes back.
    constexpr float kCorner = 34.0f;
    // A card 200 wide may slide 66 either way; one of 68 or less cannot slide at all.
    const float reach = std::max(0.0f, rect.Width() * 0.5f - kCorner);
    // Turns level units into the card's own. If a card 200 wide spans 4 units of the level, a
    // slide of 0.7 becomes 35, within the reach of 66. A slide of 1.5 becomes 75, which is clamped
    // to 66 and hides the bubble.
    const float wanted = slide * rect.Width() / bounds.Width();
    _slide = std::clamp(wanted, -reach, reach);
    position.x += _slide;
    rect.SetAnchoredPosition(position);
    if (_group) {
        // Compares the unclamped value, as `_slide` itself never exceeds the reach. Hiding by
        // alpha leaves the object active, so LateUpdate keeps running and can show it again.
        _group->SetAlpha(std::abs(wanted) > reach ? 0.0f : 1.0f);
    }
}

void DiaScene::ShowLine(const Dialog& line) {
    _cur = line;
    SetShown(_target, true);
    const std::string text = LangMgr::GetValue(line.DialogId);
    _text->SetText(text);
    _curDuration = line.Autoduration ? ChatterSeconds(engine::utf8::Length(text)) : line.Duration;
    FitText();
    SetShown(_hit, line.ShowHit);
}

void DiaScene::FitText() {
    // The text must be set before this is called, because the width is taken from it: 120 stays
    // 120, while 300 becomes 221 and wraps.
    const float width = std::min(_text->PreferredWidth(), kWidestLine);
    _text->GetRectTransform().SetWidth(width);
    // In a layout, the group decides the width from what the text asks for.
    if (const auto element = _text->Owner().GetComponent<engine::LayoutElement>()) {
        element->SetPreferredWidth(width);
    }
}

}  // namespace game
