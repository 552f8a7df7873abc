#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/assets/files.h"
#include "engine/assets/template.h"
#include "engine/object/describe.h"

namespace engine {

/// A running application with an empty resource store. A warning, an error or an exception in the
/// log fails the test unless the test takes it with `TakeComplaints`.
class EngineTest : public testing::Test {
protected:
    static constexpr float kFrame = 1.0f / 60.0f;

    EngineTest();
    ~EngineTest() override;

    Application& App() { return *_application; }
    TypeRegistry& Types() { return Service<TypeRegistry>(); }

    /// Ends the application and starts another on the same store.
    void Restart();

    void RunFrames(int count = 1, float seconds = kFrame);
    void RunSeconds(float seconds);

    /// Puts a file into the store. `file` has its extension.
    void WriteResource(std::string_view file, std::string_view bytes);
    const std::filesystem::path& StoreFolder() const { return _store.Path(); }

    /// Instantiates a template given as text. Throws if it has mistakes.
    SceneObject& Spawn(std::string_view yaml, Ref<SceneObject> parent = nullptr);

    /// The warnings, errors and exceptions logged since the last call.
    std::vector<std::string> TakeComplaints();

    /// Makes complaints of the information lines that match, too.
    void TreatAsComplaint(bool (*matches)(std::string_view line)) { _isComplaint = matches; }

private:
    void StartApplication();

    TemporaryFolder _store;
    std::vector<std::string> _complaints;
    bool (*_isComplaint)(std::string_view) = nullptr;
    int _spawned = 0;
    std::optional<Application> _application;
};

}  // namespace engine
