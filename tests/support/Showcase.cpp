/*
 * Loads the showcase scene from packs in the build folder and brings it to life. Load registers
 * the packs with the catalogue and asks for the scene; once that is loaded, OnLoaded connects the
 * buttons to the popup and fills its shelf with cells. The object is held as state of the world,
 * and LoadShowcase is the way in.
 */
#include "support/Showcase.h"

#include "engine/Engine.h"
#include "engine/assets/Catalogue.h"
#include "engine/widgets/Widgets.h"
#include "support/Folders.h"

namespace {

constexpr int cellCount = 18;
constexpr std::array cellPictures = {"icon_coin", "icon_crystal", "icon_heart", "icon_star", "icon_lock"};

/// Keeps the showcase's packs open, and gives its widgets something to do.
class Showcase : public Tracked {
public:
    void Load() {
        for (const char* file : {"resources/scenes", "streaming/bundle/showcase"}) {
            Catalogue::Current().Prefer(packs.emplace_back(std::make_shared<Pack>(BuildFolder() / "showcase" / file)));
        }
        // Subscribed before the load is asked for, so that the event cannot be missed.
        Scenes::OnSceneLoaded.Subscribe(this, &Showcase::OnLoaded);
        Scenes::Load("Showcase");
    }

private:
    void OnLoaded() {
        const Ref<SceneObject> screen = SceneObject::Find("Screen");
        const Ref<SceneObject> popup = screen->FindChild("Popup");
        for (const auto& [name, opens] : {std::pair{"Settings", true}, {"Close", false}, {"Ok", false}}) {
            Button& button = *screen->FindDescendant(name)->GetComponent<Button>();
            button.onClick.Subscribe(this, [popup, opens] { popup->SetActive(opens); });
        }
        Fill(popup->FindChild("Panel/Shelf/View/Content"));
    }

    static void Fill(const Ref<SceneObject>& grid) {
        for (int index = 0; index < cellCount; ++index) {
            const Ref<SceneObject> cell = Instantiate("ShowcaseCell", grid);
            cell->SetName(fmt::format("Cell{}", index));
            // The 18 cells go round the five pictures: cell 7 takes number 2, the heart.
            const char* picture = cellPictures[index % cellPictures.size()];
            cell->FindChild("Picture")->GetComponent<Image>()->SetSprite(Assets::Load<Sprite>(picture));
            // Prices rise by 50, from 50 in the first cell to 900 in the last.
            cell->FindChild("Price")->GetComponent<Label>()->SetText(fmt::format("<sprite=2> {}", 50 * (index + 1)));
        }
    }

    std::vector<std::shared_ptr<const Pack>> packs;
};

}  // namespace

void LoadShowcase() { WorldState<Showcase>().Load(); }
