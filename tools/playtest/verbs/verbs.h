#pragma once

// What a script can say; docs/content.md lists it. A verb that looks at the game calls
// `Play::Start` first, and one that works a device goes through `Play::Perform`.

#include "playtest/play.h"
#include "playtest/script.h"

namespace playtest {

/// All those below.
void DefineVerbs(Script& script, Play& play);

void DefineTimeVerbs(Script& script, Play& play);
void DefineMachineVerbs(Script& script, Play& play);
void DefineLogVerbs(Script& script, Play& play);
void DefineKeyboardVerbs(Script& script, Play& play);
void DefinePointerVerbs(Script& script, Play& play);
void DefinePadVerbs(Script& script, Play& play);
void DefineSceneVerbs(Script& script, Play& play);
void DefineGameVerbs(Script& script, Play& play);
void DefineWorldVerbs(Script& script, Play& play);
void DefineSoundVerbs(Script& script, Play& play);
void DefineStoreVerbs(Script& script, Play& play);
void DefineSaveFileVerbs(Script& script, Play& play);

}  // namespace playtest
