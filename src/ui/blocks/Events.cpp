/*
 * Turns the text of a message into key and value pairs. ParseParameters cuts the text into pieces
 * and CreateDictionary splits each piece; the templates in the header then look up "target" and
 * "block" in the result. GetTarget searches from the root above CachedTransform.
 */
#include "ui/blocks/Events.h"

#include "engine/Engine.h"

REGISTER_TYPE(Events, Component);

Events::Values Events::CreateDictionary(const std::vector<std::string>& pieces) {
    Values values;
    for (const std::string& piece : pieces) {
        const std::vector<std::string> parts = Strings::Split(piece, '=');
        if (parts.size() != 2) {
            Log::Warning("Bad formatting for pair: {}. Ignoring pair.", piece);
            continue;
        }
        // emplace keeps the first value when a key comes twice: "block=A, block=B" gives A.
        values.emplace(Strings::Trim(parts[0]), Strings::Trim(parts[1]));
    }
    return values;
}

SceneObject& Events::CachedTransform() {
    if (!cachedTransform) cachedTransform = Object();
    return *cachedTransform;
}

Events::Values Events::ParseParameters(std::string_view parameters) {
    std::vector<std::string> pieces;
    for (std::size_t start = 0;;) {
        // Only a comma followed by a space separates pairs. "a=1,b=2" stays one piece, splits into
        // three parts at '=' and is skipped.
        const std::size_t comma = parameters.find(", ", start);
        pieces.emplace_back(parameters.substr(start, comma - start));
        if (comma == std::string_view::npos) break;
        start = comma + 2;
    }
    return CreateDictionary(pieces);
}
