#pragma once

#include "engine/world/Component.h"

/// Does nothing; a scene holds it.
class TestJson : public Component {};
