/*
 * Holds the table of shaders, built in and registered, and the set of enabled keywords.
 * RegisterShader appends to the table, and Find hands out pointers into it, so entries must never
 * be removed or moved.
 */
#include "engine/render/Shader.h"

#include <algorithm>
#include <deque>

namespace {

// A deque, since materials point into it.
std::deque<Shader>& Shaders() {
    // Built on the first call, so a RegisterShader that is a global in another source file can add
    // to it whatever the order of initialisation.
    static std::deque<Shader> shaders{
        {.name = "Sprite"},
        {.name = "Additive", .blend = BlendMode::Additive},
        {.name = "Multiply", .blend = BlendMode::Multiply},
        {.name = "Unlit/Texture", .blend = BlendMode::Opaque},
        {.name = "Lit", .lit = true},
        {.name = "Mask", .mask = MaskMode::Write},
        {.name = "InsideMask", .mask = MaskMode::Inside},
        {.name = "OutsideMask", .mask = MaskMode::Outside},
        {.name = "Occluder", .mask = MaskMode::Occlude},
    };
    return shaders;
}

std::set<std::string> keywords;

}  // namespace

const Shader* Shader::Find(std::string_view name) {
    // The first match wins: a shader registered under a name already in the table is not found.
    const auto found = std::ranges::find(Shaders(), name, &Shader::name);
    return found == Shaders().end() ? nullptr : &*found;
}

void Shader::SetKeyword(const std::string& keyword, bool enabled) {
    if (enabled) {
        keywords.insert(keyword);
    } else {
        keywords.erase(keyword);
    }
}

const std::set<std::string>& Shader::Keywords() { return keywords; }

std::vector<std::string_view> Shader::PassesMadeAhead() {
    std::vector<std::string_view> passes;
    for (const Shader& shader : Shaders()) {
        if (!shader.isMadeAhead) continue;
        // These views point into the strings of the table itself, so they hold only while a
        // shader's `passes` are left unchanged.
        for (const std::string& pass : shader.passes) passes.emplace_back(pass.c_str(), pass.size());
    }
    return passes;
}

RegisterShader::RegisterShader(Shader shader) { Shaders().push_back(std::move(shader)); }
