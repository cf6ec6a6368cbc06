/*
 * Runs a child process to its end, with its three standard streams tied to files in a temporary
 * folder. The input is written before the start and the output read after the exit, so the call
 * blocks for as long as the program runs.
 */
#include "bake/RunProgram.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <stdexcept>
#include <system_error>

#include "engine/io/File.h"
#include "engine/io/TempFolder.h"

// `command` must hold at least the program's name, which is also used in the error messages.
std::string RunProgram(const std::vector<std::string>& command, std::string_view standardInput) {
    // Files in place of pipes: nothing can fill up and deadlock.
    const TempFolder streams;
    const auto input = streams.Write("input", standardInput);
    const auto output = streams / "output";
    const auto errors = streams / "errors";

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, input.c_str(), O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, output.c_str(), O_WRONLY | O_CREAT, 0600);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, errors.c_str(), O_WRONLY | O_CREAT, 0600);

    // The spawn call wants mutable, null-ended C strings. The pointers lead into this copy, so it
    // must neither change nor go away before the call.
    std::vector<std::string> words = command;
    std::vector<char*> arguments;
    for (std::string& word : words) {
        arguments.push_back(word.data());
    }
    arguments.push_back(nullptr);

    pid_t child = 0;
    // The error comes back as the result, not in errno.
    const int spawnError = posix_spawnp(&child, arguments[0], &actions, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawnError != 0) {
        throw std::system_error(spawnError, std::generic_category(), "cannot run " + command[0]);
    }
    int status = 0;
    // A status other than 0 covers a failing exit code as well as death by a signal.
    if (waitpid(child, &status, 0) < 0 || status != 0) {
        throw std::runtime_error(fmt::format("{} failed: {}", command[0], File::Read(errors)));
    }
    return File::Read(output);
}
