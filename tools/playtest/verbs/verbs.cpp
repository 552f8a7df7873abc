/*
 * Runs the defining function of each verb group in turn, passing the same script and play, so
 * verbs from different groups act on one shared run.
 */
#include "playtest/verbs/verbs.h"

namespace playtest {

void DefineVerbs(Script& script, Play& play) {
    DefineTimeVerbs(script, play);
    DefineMachineVerbs(script, play);
    DefineLogVerbs(script, play);
    DefineKeyboardVerbs(script, play);
    DefinePointerVerbs(script, play);
    DefinePadVerbs(script, play);
    DefineSceneVerbs(script, play);
    DefineGameVerbs(script, play);
    DefineWorldVerbs(script, play);
    DefineSoundVerbs(script, play);
    DefineStoreVerbs(script, play);
    DefineSaveFileVerbs(script, play);
}

}  // namespace playtest
