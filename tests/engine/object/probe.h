#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "support/engine_test.h"

namespace engine {

/// What the probes of a test have done, as "Object.Hook", and what they are to do.
struct Script {
    std::vector<std::string> calls;
    std::map<std::string, std::function<void()>> reactions;
};

/// Writes every hook into the test's script.
class Probe : public Component {
public:
    static void Describe(Type<Probe>& type) { type.Field("friend", &Probe::friendProbe); }
    static inline Script* script = nullptr;

    Ref<Probe> friendProbe;
    int answer = 0;

private:
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void FixedUpdate() override { Note("FixedUpdate"); }
    void Update() override { Note("Update"); }
    void LateUpdate() override { Note("LateUpdate"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }
    void OnApplicationFocus(bool focused) override { Note(focused ? "Focus" : "Blur"); }

    void Note(std::string_view hook) {
        if (!script) {
            return;
        }
        const std::string call = fmt::format("{}.{}", Owner().Name(), hook);
        script->calls.push_back(call);
        if (const auto reaction = script->reactions.extract(call)) {
            reaction.mapped()();
        }
    }
};

class ProbeTest : public EngineTest {
protected:
    ProbeTest() {
        Probe::script = &_script;
        Types().Add<Probe>();
    }
    ~ProbeTest() override { Probe::script = nullptr; }

    Probe& AddProbe(std::string name, Ref<SceneObject> parent = nullptr) {
        return CreateObject(std::move(name), parent).AddComponent<Probe>();
    }

    /// Runs `reaction` inside the next such call.
    void On(const std::string& call, std::function<void()> reaction) {
        _script.reactions[call] = std::move(reaction);
    }

    void Note(std::string call) { _script.calls.push_back(std::move(call)); }

    /// The calls since the last time, joined by spaces.
    std::string TakeCalls() {
        return fmt::format("{}", fmt::join(std::exchange(_script.calls, {}), " "));
    }

private:
    Script _script;
};

}  // namespace engine
