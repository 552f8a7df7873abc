#include "engine/assets/files.h"
#include "engine/assets/template.h"
#include "engine/host/types.h"
#include "engine/object/describe.h"
#include "game/types.h"

namespace {

/// Knows every type, and has one template for the inputs to include.
struct Loader {
    Loader() {
        engine::WriteWholeFile(store.Path() / "Part.yaml",
                               "components: [SpriteRenderer]\nchildren: [{name: Arm}]");
        application.Provide<engine::ResourceStore>(store.Path());
        engine::RegisterEngineTypes(engine::Service<engine::TypeRegistry>());
        game::RegisterGameTypes(engine::Service<engine::TypeRegistry>());
    }

    engine::TemporaryFolder store;
    engine::Application application;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const char* data, std::size_t size) {
    static Loader loader;
    engine::Problems problems;
    engine::Reader reader("Input.yaml", problems);
    engine::ResourceFile file{"Input", std::string(data, size), reader};
    // Not through the store, which would turn an escaping exception into a report.
    engine::Template::Load(file);
    loader.application.RunFrame(0.0f);
    return 0;
}
