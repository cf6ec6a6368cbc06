/*
 * Keeps the path of the JSON value being read and puts it into error messages, as in "a.json:
 * steps/2: expected 3 numbers". At follows Enter with a cut back to the length it returned, or
 * with Rethrow on failure. Remap::Find looks up the copy of an object while references are being
 * copied.
 */
#include "engine/types/Reader.h"

#include <fmt/core.h>

#include "engine/world/Templates.h"

void Reader::Fail(std::string_view problem) const { throw ContentError(Describe(problem)); }

Ref<Tracked> Reader::Resolve(std::string_view reference, Accepts accepts, const std::type_info& wanted) {
    if (!reference.starts_with('@')) Fail("only a template (\"@Name\") can be referred to here");
    return Templates::ResolveReference(reference, nullptr, nullptr, accepts, wanted);
}

Reader::BoundMethod Reader::ResolveMethod(std::string_view, std::string_view) {
    Fail("an event can be bound only in a template or scene");
}

std::size_t Reader::Enter(std::string_view key) {
    const std::size_t outer = place.size();
    if (!place.empty() && !key.empty()) place += '/';
    place += key;
    return outer;
}

void Reader::Rethrow(std::size_t outer) {
    std::string message;
    try {
        throw;
    } catch (const ContentError& error) {
        // The message already names the file and the deeper place, so they are not added again.
        message = error.what();
    } catch (const std::exception& error) {
        message = Describe(error.what());
    }
    // Only now, since Describe above still needs the full place.
    place.resize(outer);
    throw ContentError(message);
}

std::string Reader::Describe(std::string_view problem) const {
    return place.empty() ? fmt::format("{}: {}", file, problem) : fmt::format("{}: {}: {}", file, place, problem);
}

Tracked* Remap::Find(const Tracked* original) const {
    for (const auto& [from, to] : pairs) {
        if (from == original) return to;
    }
    return nullptr;
}
