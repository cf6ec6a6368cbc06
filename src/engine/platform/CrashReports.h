#pragma once

#include <filesystem>
#include <string>
#include <vector>

/// What the game left behind when it ended by an error, kept in the player's folder for a later run to read.
namespace CrashReports {

struct Report {
    std::string time;  ///< UTC, as the report was written
    std::string text;
    std::filesystem::path file;
};

/// Writes a report now; one file each, so that a crash while writing loses only that one.
void Record(const std::string& text);
/// The reports kept, oldest first.
std::vector<Report> Reports();
void Remove(const Report& report);
/// Records an uncaught exception before the process ends.
void InstallHandler();

}  // namespace CrashReports
