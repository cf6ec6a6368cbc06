/*
 * Checks how asset bundles are loaded, shared between contexts, counted, released and retried, and
 * how dependencies and download sizes are answered. The fixture prepares two small bundles and
 * starts the content system; tests then load through the bundle manager by context name, or drive
 * a context's tasks by hand to interleave them. A bundle's use count is the shared state that most
 * of the loading tests watch. The later tests cover dependency circles, a queue of empty downloads
 * and size queries without a remote manifest.
 */
#include "content/ContentManager.h"
#include "content/QuillaryAssetBundleManager.h"
#include "content/remote/AggregateAssetDownloadTask.h"
#include "content/storage/StorageController.h"
#include "engine/render/Material.h"
#include "engine/render/Sprite.h"
#include "support/ContentFixture.h"

using namespace Quarvel::ContentManager;

namespace {

// Members are initialised before the constructor body runs, so both instances are fetched before
// the bundles are added and the content is started.
class BundleTest : public ContentFixture {
protected:
    BundleTest() {
        AddBundle("sofas", {{"Sofa_prefab_01_HR", "{}"}});
        AddBundle("lamps", {{"Lamp", "{}"}});
        StartContent();
    }

    // Gives 0 both for a bundle without a record and for one that nobody uses, so a test cannot
    // tell these two apart by it.
    int UsersOf(const std::string& id) {
        const auto record = content->FindAssetBundleInfo(id);
        return record ? static_cast<int>(record->refCount) : 0;
    }

    Ref<ContentManager> content = ContentManager::Instance();
    Ref<QuillaryAssetBundleManager> bundles = QuillaryAssetBundleManager::Instance();
};

}  // namespace

TEST_F(BundleTest, AssetsGoByShortNameUntilTheirContextIsCleared) {
    Finish(bundles->LoadAssetBundles({"sofas", "lamps"}, "room", true));
    Finish(bundles->LoadAssetBundles({"lamps"}, "base", true));
    Finish(bundles->LoadAssetBundles({"lamps"}, "base", true));
    // Uses are counted by context: "room" and "base" make two, and the repeated load in "base"
    // adds none.
    EXPECT_EQ(UsersOf("lamps"), 2);
    // The short name drops "_prefab" and "_HR" and ignores case. Asking for the wrong type gives
    // an empty reference, and the full name is not a key at all.
    EXPECT_EQ(bundles->GetAsset<SceneObject>("SOFA_01")->Name(), "Sofa_prefab_01_HR");
    EXPECT_FALSE(bundles->GetAsset<Sprite>("sofa_01"));
    EXPECT_FALSE(bundles->AssetExists("Sofa_prefab_01_HR"));

    // Gives up the use of both bundles by "room". The sofas had no other user, while "base" still
    // holds the lamps.
    bundles->ClearAssets("room");

    EXPECT_FALSE(bundles->AreAssetBundlesAvailable({"sofas"}, true));
    EXPECT_TRUE(bundles->AreAssetBundlesAvailable({"lamps"}, true));
    // The first context to list a name owns it.
    EXPECT_FALSE(bundles->GetAsset<SceneObject>("Lamp"));
}

TEST_F(BundleTest, APictureIsAlsoTheMaterialThatShowsItWhicheverIsAskedForFirst) {
    Finish(bundles->LoadAssetBundles({"game"}, "Game", true));
    // The material is asked for before the picture, then once more after it, to show that the
    // second request returns the same object and does not build another.
    const AssetRef<Material> material = bundles->GetAsset<Material>("tile_brimoraheart0");
    ASSERT_TRUE(material);
    const AssetRef<Sprite> picture = bundles->GetAsset<Sprite>("tile_brimoraheart0");
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->Name(), "tile_brimoraheart0");
    EXPECT_EQ(bundles->GetAsset<Material>("tile_brimoraheart0"), material);
    EXPECT_FALSE(bundles->GetAsset<Material>("NormalTile_Red"));
}

TEST_F(BundleTest, AMissingOrDamagedBundleFailsItsLoadAndCanBeTriedAgain) {
    persistentFolder.Write("bundle/chairs", "not an archive");
    Finish(bundles->LoadAssetBundles({"lamps", "chairs"}, "room", false));
    // One failed bundle fails the whole load, so the assets of the intact one are not listed
    // either.
    EXPECT_FALSE(bundles->AssetExists("Lamp"));
    // The record stays after the failure and carries the error; it must not block the later
    // attempt.
    EXPECT_THAT(content->FindAssetBundleInfo("chairs")->error, testing::HasSubstr("from anywhere"));

    AddBundle("chairs", {{"Chair", "{}"}});
    Finish(bundles->LoadAssetBundles({"chairs"}, "room", false));
    EXPECT_TRUE(bundles->AssetExists("Chair"));
}

TEST_F(BundleTest, TwoLoadsOfOneContextShareABundle) {
    const auto context = content->GetOrCreateAssetBundleContext("room");
    TaskEnumerator both = context->LoadBundles({"sofas", "lamps"}, {}, false);
    TaskEnumerator one = context->LoadAssetFromBundle<SceneObject>("lamps", "Lamp", {});
    // Each task is advanced once before either is finished, so the two loads overlap on "lamps".
    // They belong to one context and therefore count as one user.
    both.Advance();
    one.Advance();
    EXPECT_TRUE(Finish(std::move(both)).IsSuccess());
    EXPECT_TRUE(Finish(std::move(one)).IsSuccess());
    EXPECT_EQ(UsersOf("lamps"), 1);
}

TEST_F(BundleTest, AnAbandonedLoadGivesItsBundlesBackAndHoldsNobodyUp) {
    const auto context = content->GetOrCreateAssetBundleContext("room");
    TaskEnumerator abandoned = context->LoadBundles({"sofas", "lamps"}, {}, false);
    TaskEnumerator waiting = context->LoadBundle("lamps", {}, false);
    abandoned.Advance();
    waiting.Advance();

    // Disposing the first load while the second still waits for the same bundle must end that wait
    // with an error, since otherwise it would never finish. The counts return to zero and a new
    // load works.
    abandoned.Dispose();

    EXPECT_TRUE(Finish(std::move(waiting)).IsError());
    EXPECT_EQ(UsersOf("sofas") + UsersOf("lamps"), 0);
    EXPECT_TRUE(Finish(context->LoadBundle("lamps", {}, false)).IsSuccess());
}

TEST_F(BundleTest, DeclaredDependenciesRefuseACircle) {
    AssetBundles::CustomAssetBundleDependencyController declared;
    declared.AddDependentAssetBundleId("a", "b");
    declared.AddDependentAssetBundleId("b", "c");
    // With a to b and b to c in place, this link would close a circle, so it is refused silently,
    // as is a bundle depending on itself. The answer for a and c is true although only the steps
    // between them were declared.
    declared.AddDependentAssetBundleId("c", "a");
    declared.AddDependentAssetBundleId("a", "a");
    EXPECT_TRUE(declared.HasDependency("a", "c"));
    EXPECT_FALSE(declared.HasDependency("c", "a") || declared.HasDependency("a", "a"));
}

// Unlike declared dependencies, a circle in a manifest is kept, so "a" even depends on itself
// through "b". The search for "c" must remember where it has been, or it would run for ever.
TEST_F(BundleTest, ManifestDependenciesInACircleAreWalkedToAnEnd) {
    const AssetBundles::VantleAssetBundleDependencyController manifest(
        AssetBundleManifest::Decode({"AssetBundleManifest", R"({"a": ["b"], "b": ["a"]})"}));
    for (const auto& [bundle, dependency, expected] :
         {std::tuple{"a", "b", true}, {"b", "a", true}, {"a", "a", true}, {"a", "c", false}}) {
        EXPECT_EQ(manifest.HasDependency(bundle, dependency), expected) << bundle << " needs " << dependency;
    }
}

TEST_F(BundleTest, AQueueOfEmptyDownloadsKeepsItsProgressInRange) {
    Storage::StorageController storage;
    Remote::AggregateAssetDownloadTaskFactory order;
    for (const std::string name : {"a", "b"}) {
        // An empty partial file makes the size to download 0, so progress cannot simply be a
        // division by the total: 0 / 0 is not a number and would fail both range checks.
        persistentFolder.Write("data/" + name + ".download", "");
        order.AddAssetDownloadTaskFactory({.storageController = &storage,
                                           .configuredItemStorageId = ConfiguredItemStorageId::persistent,
                                           .contentServiceInfo = {ServiceId::AmazonS3Pull, ConfiguredItem::data},
                                           .assetId = name,
                                           .configUseDownloadedFileSize = true});
    }
    const std::shared_ptr<Remote::AggregateAssetDownloadTask> queue = order.Create();
    EXPECT_EQ(queue->TotalBytesToDownload(), 0);
    // The loop body comes first so that progress is also checked before the queue has advanced at
    // all.
    do {
        EXPECT_THAT(queue->Progress(), testing::AllOf(testing::Ge(0), testing::Le(1)));
    } while (queue->Advance());
    EXPECT_TRUE(queue->HasSucceeded());
}

TEST_F(BundleTest, WithoutARemoteManifestDownloadSizesCannotBeToldAndSaySo) {
    // One asset, a list, and the required ones: the two forms answer 0, the required query -1.
    EXPECT_EQ(content->GetUpdateDownloadSize(ConfiguredItem::bundle, "sofas"), 0);
    EXPECT_EQ(content->GetUpdateDownloadSize(ConfiguredItem::bundle, Remote::AssetIds{"sofas", "lamps"}), 0);
    EXPECT_EQ(content->GetRequiredAssetsUpdateDownloadSize(ConfiguredItem::bundle), -1);
}
