/*
 * Reads an SVG, answers questions about it from its root's attributes and renders it with
 * rsvg-convert. The parsed document is the only state: the constructor fills it, Borrow adds to
 * it, and the other methods read it afresh on each call. Variants are applied to the serialised
 * text and not to the tree, so one loaded drawing serves them all. When MissingIds finds
 * something, Borrow has to run before Rasterise, or the picture is drawn without those
 * definitions.
 */
#include "bake/pictures/Drawing.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <deque>
#include <set>
#include <sstream>

#include "bake/RunProgram.h"
#include "engine/base/Strings.h"

namespace {

// Sharp on a screen 1080 pixels high; a backdrop makes do with less, for the sake of memory and loading time.
constexpr float defaultScale = 1.5f;
constexpr float mostDefaultPixels = 2.0e6f;
constexpr int largestSide = 4096;

void Load(pugi::xml_document& document, const std::string& text) {
    const pugi::xml_parse_result result = document.load_buffer(text.data(), text.size());
    if (!result) {
        const auto offset = std::min<ptrdiff_t>(result.offset, std::ssize(text));
        const auto line = std::count(text.begin(), text.begin() + offset, '\n') + 1;
        throw std::runtime_error(fmt::format("line {}: {}", line, result.description()));
    }
    if (!document.child("svg")) throw std::runtime_error("the root element is not <svg>");
}

// The colour or id that starts with the '#' at `hash`.
std::string WordAt(const std::string& text, size_t hash) {
    // The word keeps its '#': "url(#sky-2)" gives "#sky-2". The letter is unsigned because isalnum
    // must not be given a negative value.
    const auto end = std::find_if(text.begin() + hash + 1, text.end(), [](unsigned char letter) {
        return std::isalnum(letter) == 0 && letter != '-' && letter != '_';
    });
    return {text.begin() + hash, end};
}

pugi::xml_node FindById(const pugi::xml_document& document, const std::string& id) {
    return document.find_node([&](pugi::xml_node node) { return id == node.attribute("id").value(); });
}

// All replacements happen at once, so that two colours may trade places.
std::string Replaced(const std::string& text, const std::map<std::string, std::string>& replacements) {
    std::string result;
    size_t done = 0;
    // The search goes on behind the word in the original text, so a replacement is never replaced
    // itself. Only the lookup is in lower case: #FFF finds the key #fff, while a word without a
    // match is copied as written.
    for (size_t hash = text.find('#'); hash != std::string::npos; hash = text.find('#', done)) {
        const std::string word = WordAt(text, hash);
        const auto found = replacements.find(Strings::ToLower(word));
        result += text.substr(done, hash - done) + (found == replacements.end() ? word : found->second);
        done = hash + word.size();
    }
    return result + text.substr(done);
}

// The entry "night: #fff=#000 #sun=#moon" gives the suffix "_night" and two replacements. If an
// old word is listed twice, the last one counts.
Drawing::Variant ReadVariant(const std::string& entry) {
    std::istringstream words(entry);
    std::string name;
    words >> name;
    if (!name.ends_with(':')) throw std::runtime_error("data-variants: expected \"name:\" but found " + name);
    Drawing::Variant variant{"_" + name.substr(0, name.size() - 1), {}};
    for (std::string pair; words >> pair;) {
        const size_t equals = pair.find('=');
        if (equals == std::string::npos || !pair.starts_with('#')) {
            throw std::runtime_error("data-variants: expected \"#old=#new\" but found " + pair);
        }
        variant.replacements[Strings::ToLower(pair.substr(0, equals))] = pair.substr(equals + 1);
    }
    return variant;
}

}  // namespace

Drawing::Drawing(const std::string& text) { Load(document, text); }

std::string Drawing::Text() const {
    std::ostringstream text;
    document.save(text, "", pugi::format_raw);
    return text.str();
}

std::vector<std::string> Drawing::MissingIds() const {
    const std::string text = Text();
    std::set<std::string> ids;
    // Searching the saved text works whichever quotes the source used, as pugixml writes double
    // ones; "href" also finds "xlink:href".
    for (const std::string_view lead : {"url(#", "href=\"#"}) {
        for (size_t at = text.find(lead); at != std::string::npos; at = text.find(lead, at + 1)) {
            ids.insert(WordAt(text, at + lead.size() - 1).substr(1));
        }
    }
    for (const Variant& variant : Variants()) {
        // An id that a variant puts in place of another must be defined too. The loop walks a
        // copy, or it could reach the ids it has just added and replace them again.
        for (const std::string& id : std::set(ids)) ids.insert(Replaced("#" + id, variant.replacements).substr(1));
    }
    std::erase_if(ids, [&](const std::string& id) { return !FindById(document, id).empty(); });
    return {ids.begin(), ids.end()};
}

void Drawing::Borrow(const std::vector<SourceFile>& sharedFiles) {
    std::deque<pugi::xml_document> shared;
    for (const SourceFile& file : sharedFiles) At(file.path.string(), [&] { Load(shared.emplace_back(), file.text); });

    pugi::xml_node borrowed = document.child("svg").prepend_child("defs");
    // A copied definition may refer to further ids, so the missing ones are worked out again after
    // each copy. Every round defines one of them, and an id found in no shared file or in several
    // ends the loop with an error.
    for (auto missing = MissingIds(); !missing.empty(); missing = MissingIds()) {
        const std::string& id = missing.front();
        const auto defines = [&](const pugi::xml_document& file) { return !FindById(file, id).empty(); };
        const auto count = std::ranges::count_if(shared, defines);
        if (count != 1) throw std::runtime_error(fmt::format("#{} is defined in {} shared files, not one", id, count));
        borrowed.append_copy(FindById(*std::ranges::find_if(shared, defines), id));
    }
}

std::vector<float> Drawing::Numbers(const char* attribute, std::initializer_list<size_t> allowedCounts) const {
    std::istringstream text(document.child("svg").attribute(attribute).value());
    std::vector<float> numbers;
    for (float number = 0; text >> number;) numbers.push_back(number);
    const bool allowed = numbers.empty() || std::ranges::count(allowedCounts, numbers.size()) > 0;
    // Reading stops early at anything that is not a number, so "12px" or "0,0,64,64" leaves the
    // stream short of its end and is refused. An absent attribute gives an empty list, which
    // callers take as "not given".
    if (!text.eof() || !allowed) {
        throw std::runtime_error(
            fmt::format("{}: expected {} plain numbers", attribute, fmt::join(allowedCounts, " or ")));
    }
    return numbers;
}

Sprite::Measures Drawing::Measures() const {
    Sprite::Measures measures;
    // Later attributes override: a viewBox of "0 0 64 32" with a width of 128 measures 128 by 32.
    // The viewBox's origin is not used.
    if (const auto box = Numbers("viewBox", {4}); !box.empty()) measures.size = {box[2], box[3]};
    if (const auto width = Numbers("width", {1}); !width.empty()) measures.size.x = width[0];
    if (const auto height = Numbers("height", {1}); !height.empty()) measures.size.y = height[0];
    if (const auto pivot = Numbers("data-pivot", {2}); !pivot.empty()) measures.pivot = {pivot[0], pivot[1]};
    if (const auto density = Numbers("data-ppu", {1}); !density.empty()) measures.pixelsPerUnit = density[0];
    if (auto border = Numbers("data-border", {1, 4}); !border.empty()) {
        // A single number serves all four sides; four numbers stay as they are.
        border.resize(4, border[0]);
        measures.border = {border[0], border[1], border[2], border[3]};
    }

    if (measures.size.x <= 0 || measures.size.y <= 0) throw std::runtime_error("it needs a width and a height");
    if (measures.pixelsPerUnit <= 0) throw std::runtime_error("data-ppu: must be above 0");
    const Sprite::Border& border = measures.border;
    if (border.left + border.right > measures.size.x || border.top + border.bottom > measures.size.y) {
        throw std::runtime_error("data-border: is wider than the picture");
    }
    return measures;
}

std::vector<Drawing::Variant> Drawing::Variants() const {
    std::istringstream list(document.child("svg").attribute("data-variants").value());
    std::vector<Variant> variants;
    // Skipping white space before each entry keeps a trailing "; " from counting as an empty
    // variant.
    for (std::string entry; std::getline(list >> std::ws, entry, ';');) variants.push_back(ReadVariant(entry));
    if (variants.empty()) variants.emplace_back();
    return variants;
}

Bitmap Drawing::Rasterise(const Variant& variant) const {
    const Vec2 size = Measures().size;
    const std::vector<float> asked = Numbers("data-scale", {1});
    // The square root gives the scale at which the picture has just `mostDefaultPixels`. A 200 by
    // 100 drawing gets 1.5 and becomes 300 by 150; one of 1920 by 1080 gets about 0.98 and becomes
    // 1886 by 1061. A `data-scale` bypasses this limit but not the one on the sides.
    const float usual = std::min(defaultScale, std::sqrt(mostDefaultPixels / (size.x * size.y)));
    const glm::ivec2 pixels(glm::round(size * (asked.empty() ? usual : asked[0])));
    if (std::min(pixels.x, pixels.y) < 1 || std::max(pixels.x, pixels.y) > largestSide) {
        throw std::runtime_error(fmt::format("it would be {} by {} pixels", pixels.x, pixels.y));
    }
    const std::string png = RunProgram({"rsvg-convert", "-w", std::to_string(pixels.x), "-h", std::to_string(pixels.y)},
                                       Replaced(Text(), variant.replacements));
    return Bitmap::FromImageFile(png).value();
}
