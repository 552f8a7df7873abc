#pragma once

#include "game/core/singles/single_mono.h"

namespace game {

/// Queues dialogues and walks their graphs.
// TODO: the queue and the walk.
class DialogueManager final : public SingleMono<DialogueManager> {};

}  // namespace game
