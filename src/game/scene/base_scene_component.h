#pragma once

#include <string>
#include <string_view>

#include "game/core/base_mono.h"

namespace game {

class CommonData;

/// A scripted object of a level or of a puzzle panel. Their registry calls its hooks, whether it is
/// active or not, and keeps its saved state under its GUID. It wakes before that state is loaded.
class BaseSceneComponent : public BaseMono {
public:
    static void Describe(engine::Type<BaseSceneComponent>& type);

    /// The template's, or else the one that the registry derived from its place.
    const std::string& Guid() const { return _guid.empty() ? _derivedGuid : _guid; }
    void RebuildGuid();

    /// Beside these, a class with `ICustomSave` has a second record of its own.
    virtual void OnSave(CommonData& /*data*/) {}
    virtual void OnLoad(const CommonData& /*data*/) {}

    /// On the first visit only, before `OnInitialize`.
    virtual void OnCreate() {}
    /// Once after every load, in the first frame in which the game runs.
    virtual void OnInitialize() {}
    /// From then on, in every frame that is neither paused nor loading.
    virtual void OnUpdate() {}

    // For a level editor; the game never calls them.
    virtual bool IsError() const { return false; }
    virtual bool IsWaring() const { return false; }
    virtual std::string_view EditorIcon() const { return {}; }
    virtual void OnSceneGUI() {}

    /// Without a title, these name the object and the class.
    void Error(std::string_view message, std::string_view title = {}) const;
    void Waring(std::string_view message, std::string_view title = {}) const;
    void Info(std::string_view message, std::string_view title = {}) const;

private:
    friend class SceneRegistry;

    std::string LogLine(std::string_view message, std::string_view title) const;

    std::string _guid;
    std::string _derivedGuid;
};

}  // namespace game
