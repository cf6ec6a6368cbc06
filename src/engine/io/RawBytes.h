#pragma once

#include <string>
#include <string_view>

/// A string's bytes as the C libraries want them.
inline const unsigned char* RawBytes(std::string_view bytes) {
    return reinterpret_cast<const unsigned char*>(bytes.data());
}

inline unsigned char* RawBytes(std::string& bytes) { return reinterpret_cast<unsigned char*>(bytes.data()); }
