#pragma once

#include <array>
#include <vector>

#include "engine/assets/asset.h"
#include "engine/math/color.h"
#include "game/ui/panels/sub_view_ui.h"

namespace engine {
class Animator;
class SceneObject;
class Sprite;
class Template;
class Text;
class Transform;
}  // namespace engine

namespace game {

class NavigationButton;
class QuestComponent;
class QuestData;

/// The list of accepted quests, each with its sub-quests below it, and around it the level's
/// title, the buttons to the archives and the talk history, and the control tips of the moment.
/// It finishes a quest whose sub-quests are all done, or whose bar is full.
class QuestView final : public SubViewUI {
public:
    /// Holds the tip code that the HUD shows.
    static constexpr int kControlTipState = 98700001;

    static void Describe(engine::Type<QuestView>& type);

    /// Brings the rows into line with the quests: new ones appear, finished ones close.
    void UpdateQuest();
    /// Gives every row its place anew and slides it there.
    void MoveQuest();
    /// Lets each bar follow its quest's share, and finishes a quest whose bar is full.
    void RefreshProgress(bool hideUI);
    /// Shows the group of key hints of that code, and no other.
    void ControlTip(int tipscode);
    void QuestClose();
    void QuestOpen();
    void UpdateArchiveNew();
    /// For templates: a gap in the list.
    void AddSpace();

    void OnShow() override;
    void OnHide() override;

    /// A row that has closed leaves the list, and takes its sub-quests along.
    void Forget(const QuestComponent& row);

    bool IsTab = false;
    bool First = false;  ///< Showing does not switch the bars to the tab menu's.
    bool OpenArchive = false;

private:
    using ObjectRef = engine::Ref<engine::SceneObject>;
    using RowRef = engine::Ref<QuestComponent>;

    static constexpr int kKinds = 3;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    void ListenOnBehalfOfParent();
    void Listen(EventList event, EventCallback callback, bool useInit = false);
    void OnKey(const struct KeyEventData& key);
    void ShowArchives();
    void ShowRecord();

    float RowHeight(const QuestComponent& row) const;
    void ReviewRow(const RowRef& row, const std::vector<std::shared_ptr<QuestData>>& quests,
                   float& y);
    RowRef AddMainRow(const QuestData& quest, float& y);
    void AddSubRows(const QuestData& quest, QuestComponent& main, float& y);
    void Paint(QuestComponent& row, int kind);

    engine::Routine MoveQuestForAWhile();
    engine::Routine FinishLater(int questId, bool hideUI);
    engine::Routine FinishWhenShown(int questId, bool hideUI);
    engine::Routine UpdateOperation(bool shortForm);
    engine::Routine BlinkIn(ObjectRef group);

    engine::Ref<engine::Animator> _animator;
    engine::Asset<engine::Template> _mainQuest;
    engine::Asset<engine::Template> _subQuest;
    engine::Asset<engine::Template> _space;
    engine::Ref<engine::Transform> _questList;
    engine::Ref<NavigationButton> _archivesBtn;
    engine::Ref<NavigationButton> _recordBtn;
    ObjectRef _new;
    engine::Ref<engine::Text> _info;
    engine::Ref<engine::Animator> _animator2;
    float _height = 20.0f;
    std::vector<RowRef> _NowQuest;
    std::vector<engine::Asset<engine::Sprite>> _questSprite;
    std::vector<engine::Asset<engine::Sprite>> _rightSprite;
    std::vector<engine::Color> _questColor;
    std::vector<ObjectRef> Operation;
    ObjectRef OperationAll;

    std::vector<int> _listeners;  ///< Made for the parent; they end when the view is disabled.
};

}  // namespace game
