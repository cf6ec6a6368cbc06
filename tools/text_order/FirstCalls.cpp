// Loaded into a program with LD_PRELOAD, writes down the first call of each of its functions: each function's first
// byte becomes a breakpoint, which puts the byte back when it is hit and notes the function's offset, in the order of
// first calls. FIRST_CALLS_PROGRAM is the program's path, FIRST_CALLS_FUNCTIONS a file of its functions' offsets in
// hexadecimal, one a line, ascending; the offsets go to FIRST_CALLS_OUTPUT followed by the process's id, eight bytes
// each.
#include <fcntl.h>
#include <link.h>
#include <sys/mman.h>
#include <ucontext.h>
#include <unistd.h>

#include <algorithm>
#include <climits>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

namespace {

constexpr unsigned char breakpoint = 0xCC;
constexpr std::uintptr_t pageSize = 4096;

std::uintptr_t programBase = 0;
std::vector<std::uintptr_t> starts;
std::vector<unsigned char> firstBytes;
int output = -1;

int FindProgram(dl_phdr_info* info, size_t, void*) {
    // The program itself comes first, without a name.
    programBase = info->dlpi_addr;
    return 1;
}

void OnBreakpoint(int, siginfo_t*, void* context) {
    auto& registers = static_cast<ucontext_t*>(context)->uc_mcontext.gregs;
    const std::uintptr_t at = static_cast<std::uintptr_t>(registers[REG_RIP]) - 1;
    const auto found = std::lower_bound(starts.begin(), starts.end(), at);
    if (found == starts.end() || *found != at) {
        // Not ours: let it end the program as it would have.
        std::signal(SIGTRAP, SIG_DFL);
        return;
    }
    *reinterpret_cast<volatile unsigned char*>(at) = firstBytes[static_cast<size_t>(found - starts.begin())];
    registers[REG_RIP] = static_cast<greg_t>(at);
    const std::uint64_t offset = at - programBase;
    [[maybe_unused]] const auto written = write(output, &offset, sizeof offset);
}

__attribute__((constructor)) void Start() {
    const char* program = std::getenv("FIRST_CALLS_PROGRAM");
    const char* functions = std::getenv("FIRST_CALLS_FUNCTIONS");
    const char* outputPrefix = std::getenv("FIRST_CALLS_OUTPUT");
    if (program == nullptr || functions == nullptr || outputPrefix == nullptr) return;
    // A program that starts it, as taskset does, is passed over.
    char self[PATH_MAX] = {};
    char wanted[PATH_MAX] = {};
    if (realpath("/proc/self/exe", self) == nullptr || realpath(program, wanted) == nullptr) return;
    if (std::string_view(self) != wanted) return;
    // The variables reach the programs that it starts too; only the first is traced.
    unsetenv("LD_PRELOAD");
    dl_iterate_phdr(FindProgram, nullptr);
    std::ifstream list(functions);
    std::string line;
    while (std::getline(list, line)) starts.push_back(programBase + std::stoull(line, nullptr, 16));
    if (starts.empty()) return;
    const std::string outputPath = outputPrefix + std::to_string(getpid());
    output = open(outputPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (output < 0) return;

    struct sigaction action {};
    action.sa_sigaction = OnBreakpoint;
    action.sa_flags = SA_SIGINFO | SA_NODEFER;
    sigaction(SIGTRAP, &action, nullptr);
    const std::uintptr_t from = starts.front() & ~(pageSize - 1);
    const std::uintptr_t to = (starts.back() + pageSize) & ~(pageSize - 1);
    if (mprotect(reinterpret_cast<void*>(from), to - from, PROT_READ | PROT_WRITE | PROT_EXEC) != 0) {
        std::perror("first calls: the program's code cannot be written");
        std::_Exit(1);
    }
    firstBytes.reserve(starts.size());
    for (const std::uintptr_t start : starts) {
        firstBytes.push_back(*reinterpret_cast<unsigned char*>(start));
        *reinterpret_cast<unsigned char*>(start) = breakpoint;
    }
}

}  // namespace
