#pragma once

#include <mutex>

#include "engine/types/TypeBuilder.h"

/// Reads a source into a described record, refusing what the record does not know.
template <class Record>
Record ReadRecord(const std::string& text, const std::string& what) {
    // A type is described on its first use, which the baker's threads must not race for.
    static std::mutex describing;
    const Json json = Json::Parse(text);
    const std::scoped_lock lock(describing);
    return FromJson<Record>(json, what, UnknownFields::Refuse);
}
