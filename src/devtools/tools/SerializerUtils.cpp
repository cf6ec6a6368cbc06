/*
 * Logs a component's described fields as name and value, with strings as they are and other values
 * as dumped JSON.
 */
#include "devtools/tools/SerializerUtils.h"

#include "engine/Engine.h"

void SerializerUtils::WriteToBinaryStream(Component& targetObj, std::ostream&) {
    // The cast to void* gives the start of the most derived object, the base from which the field
    // addresses are found.
    for (const FieldAddress& field : targetObj.Type().Fields(dynamic_cast<void*>(&targetObj))) {
        const Json value = field.type->write(field.address);
        Log::Info("{0} -> {1} = {2}", targetObj.Object().Name(), field.name,
                  value.IsString() ? value.AsString() : value.Dump());
    }
    Log::Info("Public properties:");
}
