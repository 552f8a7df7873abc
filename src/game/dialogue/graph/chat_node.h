#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/math/vector.h"

namespace game {

class DialogGraph;

/// What links a node to others: the indices, in its graph's list, of the nodes at the far end.
struct GraphPort {
    std::vector<int> links;
};

/// A node of a dialogue graph: where it stands in the writer's layout, and its links.
class GraphNode {
public:
    virtual ~GraphNode() = default;

    float x = 0.0f;
    float y = 0.0f;  ///< Siblings are offered in the order of this, lowest first.

    /// The graph that holds it, or null once that is gone.
    std::shared_ptr<const DialogGraph> Graph() const { return _graph.lock(); }
    void SetGraph(std::weak_ptr<const DialogGraph> graph) { _graph = std::move(graph); }

private:
    std::weak_ptr<const DialogGraph> _graph;
};

/// Where a dialogue begins.
class StartNode final : public GraphNode {
public:
    GraphPort _outPort;
};

/// A line of a dialogue, or one entry of a list of choices.
class ChatNode final : public GraphNode {
public:
    enum class ChatType { Text = 0, Choose = 1 };

    /// A translation of the line.
    struct LanguageData {
        std::string _language;  ///< A column of the language table: "en".
        std::string _text;
    };

    /// One of the two portraits: the player's on one side, the other speaker's on the other.
    struct ActorConfig {
        bool _visible = false;
        bool _nameVisible = true;
        int _actorId = -1;
        int _faceId = -1;             ///< When there is no face script, or it gives less than 0.
        bool _OpenSceneAnim = false;  ///< Also animates the level's character of that name.
        int _DiaAnimId = -1;          ///< What that character plays meanwhile.
        std::string _actorSceneName;
        int _defIdle = 1;  ///< What it goes back to.
        std::string _luaFaceStr;
        engine::Vec2 _faceOffset{};
        engine::Vec2 _nameOffset{};
        bool _flipX = false;

        int FaceSource() const { return _faceId; }
        /// The face to show: that of the script if it gives one of 0 or more.
        int FaceId(std::string_view where) const;

        // For a writing tool: choices with their labels, "未选择" (-1) first.

        /// The speakers of the actor table, as "[id] name".
        static std::vector<std::pair<int, std::string>> GetActors();
        /// The faces of this speaker, as "[id] comment".
        std::vector<std::pair<int, std::string>> GetFace() const;
        /// The animation codes.
        static std::vector<std::pair<int, std::string>> GetDiaAnim();
    };

    GraphPort _inPort;
    GraphPort _outPort;
    std::string _guid;
    ChatType _chatType = ChatType::Text;
    std::string _text = "空对话";   ///< In the source language, Chinese.
    bool _triggerOnce = false;      ///< Not offered again once entered or chosen.
    bool _triggerOnceGray = false;  ///< Still offered, but greyed, once chosen.
    bool _autoNext = false;
    bool _escMode = false;
    float _occurTime = -1.0f;  ///< Above 0, the seconds after which the talk goes on by itself.
    int _soundEffect = 0;
    int _lockId = 0;
    int _chooseIcon = 0;
    int _lockStr = 0;
    ActorConfig _playerActor;
    ActorConfig _npcActor;
    std::string _condition;
    std::string _onEnter;
    std::string _onExit;
    std::string _onSelect;
    std::vector<LanguageData> _languageDatas;
    bool flipChoose = false;  ///< In the history, the line of this choice stays where it falls.

    const std::string& Id() const { return _guid; }
    ChatType CurChatType() const { return _chatType; }

    /// In the current language.
    std::string GetDialogText() const;
    /// The source text for the source language or, with `safeValue`, for a missing translation.
    std::optional<std::string> GetDialogText(std::string_view language, bool safeValue) const;
    /// Returns whether anything changed.
    bool SetDialogText(std::string_view language, std::string text);

    /// Whether it may be offered now.
    bool DoViewCondition() const;
    void DoEnter() const;
    void DoSelect() const;
    void DoExit() const;
    bool IsLock() const;
    std::string GetLockText() const;
    /// The speaker that the history shows: the player if visible, else the other, else none.
    const ActorConfig* GetActor() const;

    /// Whether it has been entered or chosen, in the current world, for the dialogue that last
    /// started its graph.
    bool EnterState() const;
    void SetEnterState(bool entered) const;
    std::string EnterStateKey() const;

    /// Gives it a new random identity, as a copy needs.
    void RebuildGUID();

    /// Names it in the log: its dialogue and itself.
    std::string Where() const;

private:
    void SetOnceFlag() const;
};

/// A new random identity in the 36-character form.
std::string NewGuid();

}  // namespace game
