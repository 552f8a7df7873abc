#pragma once

// What the source file of a component needs: its `Describe`, its object and the scene around it.

#include "engine/object/scene.h"
#include "engine/object/types/codecs.h"
