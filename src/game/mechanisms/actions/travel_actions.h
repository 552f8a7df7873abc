#pragma once

#include "engine/math/color.h"
#include "game/scene/actions/base_action.h"
#include "game/world/travel/teleport_request.h"

namespace game {

/// Starts a teleport. It reports failure, so that nothing after it runs in a level that is going.
class TeleportAction final : public BaseAction {
public:
    static void Describe(engine::Type<TeleportAction>& type);

    std::string_view ActionName() const override { return "传送"; }
    std::string WaringInfo() const override {
        return _targetDoorName.empty() ? "未设置目标门" : "";
    }
    State DoAction() override;

private:
    engine::Ref<SceneDoor> _currentDoor;
    int _sceneId = 0;
    std::string _targetDoorName;

    bool _disableBlackInOut = false;
    // Neither has any effect: every teleport fades slowly to black.
    bool _slowlyBlackInOut = false;
    engine::Color _color = engine::kBlack;

    bool _useLoading = false;
    RoleVisibleState _state = RoleVisibleState::Role_01;
    int _loadingConfig = 0;
    bool _UseButton = false;

    bool _useChapterLoading = false;
    int _ChapterLoadingId = -1;
    float _setChapterLoadingTime = TeleportRequest::kUsualChapterTime;
};

}  // namespace game
