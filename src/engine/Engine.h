#pragma once

// What nearly every component needs. Tweens, animation, physics, drawing, widgets and sound have headers of their own.
#include "engine/base/Guarded.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/base/Screen.h"
#include "engine/base/Strings.h"
#include "engine/base/Time.h"
#include "engine/base/WorldState.h"
#include "engine/types/TypeBuilder.h"
#include "engine/world/Scenes.h"
#include "engine/world/Templates.h"
