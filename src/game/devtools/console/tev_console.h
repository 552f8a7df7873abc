#pragma once

#include <string>
#include <string_view>

#include "engine/object/component.h"
#include "game/devtools/console/command_line.h"

namespace engine {
class RectTransform;
class Text;
class TextField;
}  // namespace engine

namespace game {

/// The developers' console: a mirror of the engine log over a command line with completion. It
/// reads the keyboard directly.
class TevConsole final : public engine::Component {
public:
    static void Describe(engine::Type<TevConsole>& type);

    /// Logs every command of the console that woke last.
    static void Help();

    /// Empties the line and its tips.
    void ResetContent();
    void Focus();

private:
    void Awake() override;
    void OnEnable() override;
    void Update() override;

    engine::Routine Connect();
    void InitCommand();

    void OnInputCommand();
    void SwitchHistory(bool up);
    void UpdateTips(int step);
    void Submit();
    void ProcessCommand(std::string_view line);

    void AddContent(std::string_view text);
    void ClearTips();
    void UpdateTipsView();
    std::string TipLine(int index) const;
    void UpdateDescView();

    engine::Ref<engine::Text> _content;
    engine::Ref<engine::RectTransform> _scrollViewRect;
    engine::Ref<engine::TextField> _inputField;
    engine::Ref<engine::SceneObject> _tipsRoot;
    engine::Ref<engine::RectTransform> _tipsParent;
    engine::Ref<engine::Text> _tipsContent;
    engine::Ref<engine::SceneObject> _descRoot;
    engine::Ref<engine::RectTransform> _descParent;
    engine::Ref<engine::Text> _descContent;
    CommandLine _line;
    bool _isConnected = false;
};

}  // namespace game
