#pragma once

#include "game/core/base_mono.h"

namespace game {

/// Shows something that a row of the language table names. It follows the language while it is
/// enabled, and catches up when it is enabled again.
class LangComponent : public BaseMono {
public:
    static void Describe(engine::Type<LangComponent>& type);

    int LangId() const { return _langId; }
    /// Refreshes if the id is another.
    void SetLangId(int id);

    virtual void Refresh() = 0;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    int _langId = 0;
};

/// Gives the object's animator the controller of the current language, in mid-play.
class LangAnimator final : public LangComponent {
public:
    void Refresh() override;
};

/// Keeps a copy of the current language's template as a child.
class LangPrefab final : public LangComponent {
public:
    static void Describe(engine::Type<LangPrefab>& type);

    void Refresh() override;

private:
    bool _resetPosition = true;
    engine::Ref<engine::SceneObject> _instance;
};

}  // namespace game
