#pragma once

#include <optional>
#include <string>

/// The application bundle's identity, for code that wants to know which build it runs in. Nothing fills it in.
namespace Quarvel::Core::BundleUtility {

inline std::optional<std::string> BundleId() { return std::nullopt; }
inline std::optional<std::string> BundleVersion() { return std::nullopt; }

}  // namespace Quarvel::Core::BundleUtility
