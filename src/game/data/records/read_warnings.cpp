/*
 * Logs and counts warnings through one shared state, and drops them while at least one Silence
 * lives.
 */
#include "game/data/records/read_warnings.h"

#include "engine/object/application.h"
#include "game/core/log.h"

namespace game {
namespace {

struct Warnings {
    int count = 0;
    // A number and not a flag, so that silences can overlap.
    int silences = 0;
};

Warnings& State() {
    return engine::Service<Warnings>();
}

}  // namespace

void ReadWarnings::Log(std::string_view message) {
    if (State().silences == 0) {
        ++State().count;
        game::Log::Waring(message);
    }
}

int ReadWarnings::Count() {
    return State().count;
}

ReadWarnings::Silence::Silence() {
    ++State().silences;
}

ReadWarnings::Silence::~Silence() {
    --State().silences;
}

}  // namespace game
