#pragma once

#include <string>
#include <string_view>
#include <vector>

/// Runs a program found on the search path, with no shell, and gives what it wrote to standard output.
/// Throws `std::runtime_error` with what it wrote to standard error when it is missing or fails.
std::string RunProgram(const std::vector<std::string>& command, std::string_view standardInput = {});
