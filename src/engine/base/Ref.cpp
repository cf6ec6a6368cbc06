/*
 * Manages the lifeline records through which references and watches learn that an object has
 * ended. A Tracked object takes a record when constructed and detaches from it when destructed;
 * the record is freed once the object, its refs and its watches are all gone. When the last ref to
 * a destroyed object goes while its memory remains, the graveyard is told instead.
 */
#include "engine/base/Ref.h"

#include <cxxabi.h>
#include <fmt/core.h>

#include <cstdlib>
#include <memory>
#include <new>
#include <stdexcept>
#include <type_traits>
#include <utility>

#include "engine/base/Graveyard.h"

namespace {

// Every object has a lifeline, so freed ones are kept for the next instead of going back to the heap. The address
// sanitizer gets each from the heap, so that it still sees a lifeline used after it was freed.
#ifndef __SANITIZE_ADDRESS__
union SpareLifeline {
    SpareLifeline* next;
    alignas(Detail::Lifeline) unsigned char bytes[sizeof(Detail::Lifeline)];
};

thread_local SpareLifeline* spareLifelines = nullptr;

void* LifelineMemory() {
    // Sized for the union, so the block can later hold the list link.
    if (!spareLifelines) return ::operator new(sizeof(SpareLifeline));
    return std::exchange(spareLifelines, spareLifelines->next);
}

void FreeLifeline(Detail::Lifeline* line) {
    static_assert(std::is_trivially_destructible_v<Detail::Lifeline>);
    auto* spare = reinterpret_cast<SpareLifeline*>(line);
    // The link overwrites the record's own bytes, so nothing may read the lifeline after this.
    spare->next = spareLifelines;
    spareLifelines = spare;
}
#else
void* LifelineMemory() { return ::operator new(sizeof(Detail::Lifeline)); }

void FreeLifeline(Detail::Lifeline* line) { ::operator delete(line); }
#endif

void DeleteIfUnused(Detail::Lifeline* line) {
    if (!line->target && line->refs == 0 && line->watches == 0) FreeLifeline(line);
}

std::uint64_t nextSerial = 1;

}  // namespace

void Detail::OnLastRefGone(Lifeline& line) {
    if (line.target) {
        Graveyard::MarkUnreferenced(*line.target);
    } else {
        DeleteIfUnused(&line);
    }
}

void Detail::ThrowBadRef(const Lifeline* line, const std::type_info& pointerType) {
    std::string type = NameOfType(pointerType);
    // Drops the trailing `*` of the pointer type, leaving the class name.
    type.pop_back();
    throw std::logic_error(fmt::format("read through an {} Ref<{}>", line ? "expired" : "empty", type));
}

// Serials rise with each construction, copies included, which gives Ref its ordering by age.
Tracked::Tracked() : line(new (LifelineMemory()) Detail::Lifeline{this, nextSerial++}) {}

Tracked::~Tracked() {
    if (line->alive) Graveyard::CountEnd();
    line->alive = false;
    // Must precede the call below, which keeps any record that still has a target.
    line->target = nullptr;
    DeleteIfUnused(line);
}

std::string Tracked::DebugName() const { return NameOfType(typeid(*this)); }

Watch::Watch(const Tracked* object) : line(object ? object->line : nullptr) {
    if (line) ++line->watches;
}

Watch::Watch(const Watch& other) : line(other.line) {
    if (line) ++line->watches;
}

Watch& Watch::operator=(Watch other) noexcept {
    // The by-value parameter leaves with the old line, and its destructor gives up that watch.
    std::swap(line, other.line);
    return *this;
}

Watch::~Watch() {
    if (!line) return;
    --line->watches;
    DeleteIfUnused(line);
}

std::string NameOfType(const std::type_info& type) {
    const std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                      std::free);
    // Falls back to the raw type name if demangling fails.
    return name ? name.get() : type.name();
}
