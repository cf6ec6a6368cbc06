#pragma once

#include <map>

#include "engine/render/Shader.h"
#include "engine/render/Sprite.h"

class Json;
class Reader;

/// A shader and the named values that it draws with.
///
/// Every shader shows the picture "_MainTex" times "_Color", "_TintColor" and "_Alpha". The built-in ones also add
/// "_GlowColor" times "_GlowIntensity" (or times the float that the material's source names under "glowBy").
/// The name of a picture serves as the name of a material that shows it.
class Material : public Asset {
public:
    static constexpr std::string_view kind = "material";
    static constexpr std::string_view mainTexture = "_MainTex";

    /// Throws when there is no such shader.
    explicit Material(std::string_view shaderName = "Sprite");

    static AssetRef<Material> Create(std::string_view shaderName = "Sprite");
    /// Shows plain pictures, blended by alpha.
    static const Material& Plain();
    /// Has the same name and values, and changes apart from this one.
    AssetRef<Material> Copy() const;

    void ReadJson(const Json& json, Reader& reader);
    Json ToJson() const;

    const Shader& GetShader() const { return *shader; }
    void SetShader(const Shader& value) { shader = &value; }

    bool HasProperty(std::string_view name) const { return properties.contains(name); }

    /// A property that was never set reads as zero; "_Alpha" reads as 1 and a colour as white.
    float GetFloat(std::string_view name) const;
    void SetFloat(std::string_view name, float value) { Edit(name).value.x = value; }
    Vec4 GetVector(std::string_view name) const { return Get(name).value; }
    void SetVector(std::string_view name, const Vec4& value) { Edit(name).value = value; }
    Color GetColor(std::string_view name = "_Color") const;
    void SetColor(std::string_view name, const Color& value) { SetVector(name, {value.r, value.g, value.b, value.a}); }

    const AssetRef<Sprite>& GetTexture(std::string_view name = mainTexture) const { return Get(name).picture; }
    void SetTexture(std::string_view name, AssetRef<Sprite> picture) { Edit(name).picture = std::move(picture); }
    void SetTexture(std::string_view name, const TextureRef& texture);
    /// A main picture that is moved or scaled repeats; the other pictures stretch their edges.
    Vec2 GetTextureOffset(std::string_view name = mainTexture) const { return Get(name).offset; }
    void SetTextureOffset(std::string_view name, Vec2 offset) { Edit(name).offset = offset; }
    Vec2 GetTextureScale(std::string_view name = mainTexture) const { return Get(name).scale; }
    void SetTextureScale(std::string_view name, Vec2 scale) { Edit(name).scale = scale; }

    /// What the colour properties and "_Alpha" come to together.
    Color Tint() const;
    /// The light that the glow properties add.
    Color Glow() const;

private:
    struct Property {
        Vec4 value{0, 0, 0, 0};
        AssetRef<Sprite> picture;
        Vec2 offset{0, 0};
        Vec2 scale{1, 1};
    };

    const Property& Get(std::string_view name) const;
    Property& Edit(std::string_view name);
    void ReadMember(const std::string& key, const Json& value, Reader& reader);

    const Shader* shader;
    std::string glowBy = "_GlowIntensity";
    std::map<std::string, Property, std::less<>> properties;
};
