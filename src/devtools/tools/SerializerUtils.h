#pragma once

#include <ostream>

#include "engine/world/Component.h"

namespace SerializerUtils {
/// Writes nothing to `writer`: it logs each described field of the component with its value.
void WriteToBinaryStream(Component& targetObj, std::ostream& writer);
}  // namespace SerializerUtils
