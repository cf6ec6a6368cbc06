/*
 * Checks that the game's content hangs together: whatever the catalogue lists is loaded through a
 * table from kind to loader, and the names of sounds and texts that Mentions gathers are looked up
 * among the sound assets, the sounds registered in scenes and templates, and the known keys. The
 * tests share only the constant tables, and build their sets of names afresh.
 */
#include <set>

#include "engine/animation/AnimatorGraph.h"
#include "engine/animation/Clip.h"
#include "engine/assets/AssetBundleManifest.h"
#include "engine/assets/Catalogue.h"
#include "engine/assets/Paths.h"
#include "engine/assets/Resources.h"
#include "engine/audio/SoundAssets.h"
#include "engine/io/File.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Sprite.h"
#include "engine/text/Font.h"
#include "game/Mentions.h"
#include "support/WorldTest.h"

namespace {

using ContentTest = WorldTest;
using Loader = void (*)(const std::string& name);

template <class T>
std::pair<std::string_view, Loader> LoaderOf() {
    // The lambda captures nothing, so it converts to the plain function pointer that the table
    // holds. What it loads is dropped, since only the errors logged on the way count.
    return {KindOf<T>(), [](const std::string& name) { LoadByName<T>(name); }};
}

// An event holds its clips by name, so loading the event alone would not show that a clip is
// broken; each one is loaded here too. An event that fails to load has no clips to go through.
void LoadSoundEvent(const std::string& name) {
    if (const AssetRef<SoundEvent> event = Assets::Load<SoundEvent>(name)) {
        for (const std::string& clip : event->clips) Assets::Load<AudioClip>(clip);
    }
}

// A kind found neither here nor in plainBytes fails EveryAssetLoads, so a new kind of asset needs
// an entry in one of the two. The keys are views, and the names behind them must outlive the map.
const std::map<std::string_view, Loader> loaders = {
    LoaderOf<AnimatorGraph>(),
    LoaderOf<AssetBundleManifest>(),
    LoaderOf<AudioClip>(),
    LoaderOf<Clip>(),
    LoaderOf<Font>(),
    LoaderOf<Material>(),
    LoaderOf<Mesh>(),
    LoaderOf<MixerSnapshot>(),
    LoaderOf<SceneObject>(),
    LoaderOf<Sprite>(),
    {SoundEvent::kind, LoadSoundEvent},
    {Templates::sceneKind, [](const std::string& name) { Templates::LoadScene(name); }},
};
// Assets of these kinds are accepted by their kind alone, without being loaded.
const std::set<std::string_view> plainBytes = {"ogg", "text", Font::fieldsKind, Sprite::pixelsKind};

/// The keys of the texts, and those of the general settings, some of which are spelt like them.
std::set<std::string> KnownKeys() {
    std::set<std::string> keys;
    const std::string texts = "\n" + Resources::LoadText("LocalizationFile").value();
    // A key runs from the start of its line to the tab before "[[". In "\nPLAY\t[[Play" the tab is
    // at 5 and the newline before it at 0, so the key is the four characters from 1 on.
    for (std::size_t end = texts.find("\t[["); end != texts.npos; end = texts.find("\t[[", end + 1)) {
        const std::size_t start = texts.rfind('\n', end) + 1;
        keys.insert(texts.substr(start, end - start));
    }
    // Without this file the set holds the keys of the texts alone.
    if (const auto table = File::TryRead(Paths::Streaming() / "data/generalConfig.json")) {
        const Json settings = Json::Parse(*table);
        for (const Json& row : settings["generalConfig"].Items()) keys.insert(row["id"].AsString());
    }
    return keys;
}

void AddRegisteredSounds(const Json& json, std::set<std::string>& ids) {
    if (json.IsObject()) {
        for (const auto& [key, value] : json.Members()) {
            // The list may lie at any depth, so objects and arrays are walked to the bottom. A
            // list once found is read for its ids and not walked further.
            if (key == "registeredSoundsList") {
                for (const Json& sound : value.Items()) ids.insert(sound["id"].AsString());
            } else {
                AddRegisteredSounds(value, ids);
            }
        }
    } else if (json.IsArray()) {
        for (const Json& item : json.Items()) AddRegisteredSounds(item, ids);
    }
}

/// What the sound managers of all scenes and templates register.
std::set<std::string> RegisteredSounds() {
    std::set<std::string> ids;
    for (const AssetId& id : Catalogue::Current().Ids()) {
        if (id.kind == "template" || id.kind == "scene")
            AddRegisteredSounds(Json::Parse(Catalogue::Current().Read(id)->bytes), ids);
    }
    return ids;
}

// Whatever fails to load logs an error, which fails the test.
TEST_F(ContentTest, EveryAssetLoads) {
    const std::vector<AssetId> ids = Catalogue::Current().Ids();
    // With an empty catalogue the loop would check nothing and the test would pass.
    ASSERT_FALSE(ids.empty());
    for (const AssetId& id : ids) {
        if (const auto loader = loaders.find(id.kind); loader != loaders.end()) {
            loader->second(id.name);
        } else {
            EXPECT_TRUE(plainBytes.contains(id.kind)) << id.FileName() << " is of a kind that this test cannot load";
        }
    }
}

TEST_F(ContentTest, EverySoundThatIsNamedExists) {
    for (const Mention& sound : Mentions::Sounds()) {
        // A prefix passes here even if no sound begins with it; for texts, some key has to.
        EXPECT_TRUE(Assets::Read(SoundEvent::kind, sound.name) || sound.isPrefix)
            << sound.place << " names the sound \"" << sound.name << "\", which is not in assets/sounds/";
    }
}

// A pooled sound that no manager registers is silent, and says nothing of it.
TEST_F(ContentTest, EveryPooledSoundIsRegistered) {
    const std::set<std::string> registered = RegisteredSounds();
    const std::vector<std::vector<Mention>> rows = Mentions::PooledSounds();
    ASSERT_FALSE(rows.empty());
    for (const std::vector<Mention>& ids : rows) {
        // One registered id is enough for the whole row; the message names only the first.
        EXPECT_TRUE(std::ranges::any_of(ids, [&](const Mention& id) { return registered.contains(id.name); }))
            << ids.front().place << " plays \"" << ids.front().name << "\", which no sound manager registers";
    }
}

TEST_F(ContentTest, EveryTextThatIsNamedExists) {
    const std::set<std::string> keys = KnownKeys();
    for (const Mention& text : Mentions::TextKeys()) {
        // The keys are sorted, so the first one not below a prefix starts with it if any does.
        // With MENU_A and MENU_OK known, the prefix "MENU_O" finds MENU_OK and passes, while
        // "MENU_O" as a whole name finds the same key and fails.
        const auto nearest = keys.lower_bound(text.name);
        EXPECT_TRUE(nearest != keys.end() && (text.isPrefix ? nearest->starts_with(text.name) : *nearest == text.name))
            << text.place << " names the text " << text.name << ", which is not in assets/text/en/";
    }
}

}  // namespace
