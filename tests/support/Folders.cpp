/*
 * Answers with the two paths that the build defines as macros.
 */
#include "support/Folders.h"

std::filesystem::path SourceFolder() { return SOURCE_FOLDER; }

std::filesystem::path BuildFolder() { return BUILD_FOLDER; }
