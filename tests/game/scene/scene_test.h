#pragma once

#include "game/data/records/common_data.h"
#include "game/scene/actions/base_action.h"
#include "game/scene/scene_info.h"
#include "game_support/entry_test.h"

namespace game {

/// Writes its text into the test's notes, and ends as it is told to.
struct Note final : BaseAction {
    struct Notes {
        std::string text;
    };

    static void Describe(engine::Type<Note>& type) {
        type.Base<BaseAction>()
            .Field("text", &Note::text)
            .Field("fails", &Note::fails)
            .Field("throws", &Note::throws);
    }

    State DoAction() override {
        engine::Service<Notes>().text += text;
        if (throws) {
            throw std::runtime_error("snapped");
        }
        return FailUnless(!fails);
    }

    std::string text;
    bool fails = false;
    bool throws = false;
};

/// One level at a time, entered and left as the world does it.
class SceneTest : public EntryTest {
protected:
    SceneTest() { Types().Add<Note>(); }

    static std::string TakeNotes() {
        return std::exchange(engine::Service<Note::Notes>().text, {});
    }

    /// `yaml` has the root's further components as items of a list, then perhaps its children.
    SceneInfo& Enter(std::string_view yaml, const CommonDataPtr& record = nullptr) {
        _yaml = std::string(yaml);
        _level = Spawn("components:\n- SceneInfo" + _yaml).GetComponent<SceneInfo>();
        record ? CommonData::Load(record, *_level) : _level->Create();
        _level->Initialize();
        return *_level;
    }

    CommonDataPtr Leave() {
        const CommonDataPtr record = CommonData::Save(*_level);
        _level->Destroy();
        RunFrames();
        return record;
    }

    void Revisit() { Enter(_yaml, Leave()); }

    engine::SceneObject& Object(std::string_view path) { return *_level->Owner().Find(path); }

    template <class T>
    T& Get(std::string_view path = ".") {
        return *Object(path).GetComponent<T>();
    }

private:
    std::string _yaml;
    engine::Ref<SceneInfo> _level;
};

}  // namespace game
