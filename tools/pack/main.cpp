/*
 * Builds a store from a source folder, then sets up an Application on that store to check its
 * content. Both stages add to the same problems, which are printed and decide the exit status.
 * Registering the types and providing the store come before the check, since loading resources
 * depends on both.
 */
#include <cstdio>

#include "engine/assets/resource_store.h"
#include "engine/host/types.h"
#include "engine/object/types/type.h"
#include "game/types.h"
#include "pack/packer.h"
#include "pack/tables/tables.h"

namespace {

// Equal folders count as within: the relative path is then `.`. For `src/out` in `src` it is
// `out`, while for `out` beside `src` it is `../out`, whose first part rules it out.
bool IsWithin(const std::filesystem::path& inner, const std::filesystem::path& outer) {
    std::error_code error;
    const std::filesystem::path relative = std::filesystem::relative(inner, outer, error);
    return !relative.empty() && *relative.begin() != "..";
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        fmt::print(stderr, "usage: sidelight-pack SOURCE OUT\n");
        return 1;
    }
    const std::filesystem::path source = argv[1];
    const std::filesystem::path store = argv[2];
    if (std::error_code error; !std::filesystem::is_directory(source, error)) {
        fmt::print(stderr, "sidelight-pack: {} is not a folder\n", source.string());
        return 1;
    }
    // A store in there would have its own outputs listed as sources on the next run.
    if (IsWithin(store, source)) {
        fmt::print(stderr, "sidelight-pack: {} lies within the sources\n", store.string());
        return 1;
    }

    pack::PackResult result = pack::BuildStore(source, store);
    engine::Application application;
    engine::RegisterEngineTypes(engine::Service<engine::TypeRegistry>());
    game::RegisterGameTypes(engine::Service<engine::TypeRegistry>());
    application.Provide<engine::ResourceStore>(store);
    pack::CheckContent(source, result.problems);

    for (const std::string& line : result.problems.Lines()) {
        fmt::print(stderr, "{}\n", (source / line).string());
    }
    fmt::print("{} built, {} up to date, {} mistakes\n", result.jobsRun, result.jobsUpToDate,
               result.problems.Lines().size());
    return result.problems.IsEmpty() ? 0 : 1;
}
