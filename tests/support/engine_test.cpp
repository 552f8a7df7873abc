/*
 * Runs an application over a temporary store and gathers its log's complaints in the fixture,
 * where they outlast `Restart` and fail the test at its end unless taken.
 */
#include "support/engine_test.h"

#include "engine/object/logger.h"

namespace engine {

EngineTest::EngineTest() {
    StartApplication();
}

EngineTest::~EngineTest() {
    // Ended first, so that complaints logged during the shutdown count too.
    _application.reset();
    EXPECT_THAT(_complaints, testing::IsEmpty());
}

void EngineTest::Restart() {
    _application.reset();
    StartApplication();
}

void EngineTest::RunFrames(int count, float seconds) {
    for (int i = 0; i < count; ++i) {
        _application->RunFrame(seconds);
    }
}

void EngineTest::RunSeconds(float seconds) {
    // Rounds to whole frames: 0.5 s runs 30.
    RunFrames(RoundToInt(seconds / kFrame));
}

void EngineTest::WriteResource(std::string_view file, std::string_view bytes) {
    ASSERT_TRUE(WriteWholeFile(_store.Path() / file, bytes));
}

SceneObject& EngineTest::Spawn(std::string_view yaml, Ref<SceneObject> parent) {
    // A number of its own gives each text a new path, so no template loaded earlier is found in
    // its place.
    const std::string path = fmt::format("Spawned{}", ++_spawned);
    WriteResource(path + ".yaml", yaml);
    const auto spawned = Resources().Load<Template>(path);
    if (!spawned) {
        throw std::invalid_argument(fmt::format("{}", fmt::join(TakeComplaints(), "\n")));
    }
    return Instantiate(spawned->Root(), parent);
}

std::vector<std::string> EngineTest::TakeComplaints() {
    return std::exchange(_complaints, {});
}

void EngineTest::StartApplication() {
    _application.emplace();
    _application->Provide<ResourceStore>(_store.Path());
    // Each application has its own logger, so every start connects anew.
    Service<Logger>().written.Connect([this](const LogEntry& entry) {
        if (entry.level != LogLevel::Info || (_isComplaint && _isComplaint(entry.message))) {
            _complaints.push_back(entry.ToString());
        }
    });
}

}  // namespace engine
