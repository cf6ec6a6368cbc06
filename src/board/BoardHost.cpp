/*
 * Keeps the living hosts in order of construction: with A and then B, B is current, and A again
 * once B is destroyed.
 */
#include "board/BoardHost.h"

#include <stdexcept>
#include <vector>

namespace {

std::vector<BoardHost*>& Hosts() {
    static std::vector<BoardHost*> hosts;
    return hosts;
}

}  // namespace

BoardHost::BoardHost() { Hosts().push_back(this); }

BoardHost::~BoardHost() { std::erase(Hosts(), this); }

BoardHost& BoardHost::Current() {
    if (Hosts().empty()) throw std::logic_error("the board has no host");
    return *Hosts().back();
}
