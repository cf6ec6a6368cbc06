/*
 * Reads materials from JSON, stores their named values and combines them into the tint and glow.
 * Reads go through Get, which never adds a property, and writes through Edit, which adds a missing
 * one. The defaults for unset names therefore hold only until a name is first written.
 */
#include "engine/render/Material.h"

#include "engine/assets/Fallbacks.h"
#include "engine/types/TypeBuilder.h"

namespace {

// The material keeps a bare pointer to what this returns, so a shader has to outlive the materials
// that use it.
const Shader& RequireShader(std::string_view name) {
    const Shader* shader = Shader::Find(name);
    if (shader == nullptr) throw std::invalid_argument(fmt::format("there is no shader \"{}\"", name));
    return *shader;
}

// Makes up the JSON of a material whose only member is the main texture, so that ReadJson handles
// it like any written material.
std::optional<AssetSource> ShowingPicture(std::string_view name) {
    const std::optional<AssetSource> picture = Assets::Read(Sprite::kind, name);
    if (!picture) return std::nullopt;
    return AssetSource{picture->file, Json::Object({{std::string(Material::mainTexture), name}}).Dump()};
}

const RegisterFallback picturesAsMaterials(Material::kind, ShowingPicture);

}  // namespace

Material::Material(std::string_view shaderName) : shader(&RequireShader(shaderName)) {}

AssetRef<Material> Material::Create(std::string_view shaderName) { return std::make_shared<Material>(shaderName); }

const Material& Material::Plain() {
    static const Material plain;
    return plain;
}

AssetRef<Material> Material::Copy() const { return std::make_shared<Material>(*this); }

void Material::ReadJson(const Json& json, Reader& reader) {
    for (const Json::Member& member : json.Members()) {
        reader.At(member.key, [&] { ReadMember(member.key, member.value, reader); });
    }
}

// Only the name is written, so values changed at run time are not saved.
Json Material::ToJson() const { return Name(); }

void Material::ReadMember(const std::string& key, const Json& value, Reader& reader) {
    if (key == "extends") {
        const Material base = *Assets::Require<Material>(value.AsString());
        shader = base.shader;
        glowBy = base.glowBy;
        // Inserting skips names that are already there, so properties read before this member win
        // over those of the base.
        properties.insert(base.properties.begin(), base.properties.end());
    } else if (key == "shader") {
        shader = &RequireShader(value.AsString());
    } else if (key == "glowBy") {
        glowBy = value.AsString();
    } else if (!key.starts_with('_')) {
        reader.Fail("the name of a property starts with '_'");
    } else if (key.ends_with("_ST")) {
        // Scale comes first, then offset: "_MainTex_ST" with 2, 1, 0.5, 0 gives "_MainTex" the
        // scale (2, 1) and the offset (0.5, 0).
        Vec4 numbers;
        Codec<Vec4>::Read(numbers, value, reader);
        Property& texture = Edit(key.substr(0, key.size() - 3));
        texture.scale = {numbers.x, numbers.y};
        texture.offset = {numbers.z, numbers.w};
    } else if (value.IsNumber()) {
        SetFloat(key, value.AsFloat());
    } else if (value.IsString() && !value.AsString().starts_with('#')) {
        SetTexture(key, Assets::Require<Sprite>(value.AsString()));
    } else {
        // What is left is a colour, either a string that starts with '#' or a value that is
        // neither number nor string.
        Color color;
        Codec<Color>::Read(color, value, reader);
        SetColor(key, color);
    }
}

const Material::Property& Material::Get(std::string_view name) const {
    // Static because callers get a reference to it, or to its picture.
    static const Property unset;
    const auto found = properties.find(name);
    return found == properties.end() ? unset : found->second;
}

Material::Property& Material::Edit(std::string_view name) {
    const auto found = properties.find(name);
    return found == properties.end() ? properties[std::string(name)] : found->second;
}

float Material::GetFloat(std::string_view name) const {
    // The default of 1 keeps a material without "_Alpha" visible, where the usual zero would make
    // its tint transparent.
    return name == "_Alpha" && !HasProperty(name) ? 1 : Get(name).value.x;
}

Color Material::GetColor(std::string_view name) const {
    if (!HasProperty(name)) return Colors::white;
    const Vec4 value = GetVector(name);
    return {value.r, value.g, value.b, value.a};
}

void Material::SetTexture(std::string_view name, const TextureRef& texture) {
    Edit(name).picture = texture ? Sprite::Create(texture) : nullptr;
}

Color Material::Tint() const {
    const Color tint = GetColor("_Color") * GetColor("_TintColor");
    // A combined alpha of 0.5 with an "_Alpha" of 0.5 comes to 0.25.
    return tint.WithAlpha(tint.a * GetFloat("_Alpha"));
}

Color Material::Glow() const {
    const Color glow = GetColor("_GlowColor");
    // An unset glow colour reads as white, but an unset "_GlowIntensity" reads as 0, so a plain
    // material adds no light.
    return glow * (glow.a * GetFloat(glowBy));
}
