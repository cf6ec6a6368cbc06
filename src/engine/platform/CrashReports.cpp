/*
 * Keeps crash reports as text files, the time on the first line and the message after it. The
 * terminate handler passes what it learns of the current exception to Record, and a later run can
 * list the files with Reports and delete them with Remove. File system calls here take an error
 * code, so that a missing folder yields no reports instead of an exception.
 */
#include "engine/platform/CrashReports.h"

#include <fmt/chrono.h>

#include <exception>
#include <fstream>
#include <sstream>

#include "engine/assets/Paths.h"
#include "engine/base/Time.h"

namespace {

std::filesystem::path Folder() { return Paths::Persistent() / "crashes"; }

}  // namespace

void CrashReports::Record(const std::string& text) {
    std::error_code error;
    std::filesystem::create_directories(Folder(), error);
    const auto now = std::chrono::floor<std::chrono::milliseconds>(std::chrono::system_clock::now());
    const std::string time = fmt::format("{:%Y-%m-%dT%H:%M:%S}Z", std::chrono::floor<std::chrono::seconds>(now));
    // Numbered within the millisecond, so that the names sort in the order the reports were written.
    std::filesystem::path file;
    // The empty path forces the first pass; after that n rises until a name is free. If the check
    // itself fails, exists gives false and the loop ends.
    for (int n = 0; file.empty() || std::filesystem::exists(file, error); ++n)
        file = Folder() / fmt::format("crash-{}-{:03}.txt", now.time_since_epoch().count(), n);
    std::ofstream(file) << time << '\n' << text;
}

std::vector<CrashReports::Report> CrashReports::Reports() {
    std::vector<Report> reports;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(Folder(), error)) {
        if (entry.path().extension() != ".txt") continue;
        std::ifstream in(entry.path());
        Report report{.file = entry.path()};
        std::getline(in, report.time);
        std::stringstream rest;
        rest << in.rdbuf();
        report.text = rest.str();
        reports.push_back(std::move(report));
    }
    // Directory order is unspecified, so the age order comes from the names.
    std::ranges::sort(reports, {}, &Report::file);
    return reports;
}

void CrashReports::Remove(const Report& report) {
    std::error_code error;
    std::filesystem::remove(report.file, error);
}

void CrashReports::InstallHandler() {
    // A static is initialized once, so a second call does not install the handler again and make
    // it its own predecessor.
    static const std::terminate_handler previous = std::set_terminate([] {
        try {
            // Rethrowing is the way to reach the exception's type and message from here.
            if (const std::exception_ptr current = std::current_exception()) std::rethrow_exception(current);
            Record("The game ended without an error to name.");
        } catch (const std::exception& error) {
            Record(error.what());
        } catch (...) {
            Record("The game ended by an error of no known kind.");
        }
        if (previous) previous();
        // A terminate handler must not return, so this ends the process if no earlier handler did.
        std::abort();
    });
}
