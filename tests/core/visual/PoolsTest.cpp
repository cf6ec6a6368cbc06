/*
 * Checks the object pools and the particle manager against one two-system effect template. The
 * pool tests follow an instance from request to return and on to the destruction of the pools. The
 * effect tests follow a template from caching to a burst or to plain playing, and read the
 * warnings left behind.
 */
#include "core/visual/pools/GameObjectPoolMgr.h"
#include "core/visual/pools/ParticleSystemManager.h"
#include "support/WorldTest.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class PoolsTest : public WorldTest {
protected:
    PoolsTest() {
        AddTemplate("Sparks", R"({"scale": 2, "position": [1, 2, 3],
            "ParticleSystem": {"playOnEnable": false}, "ParticleBurstQuantity": {"burstQuantity": 5},
            "children": {"Dust": {"ParticleSystem": {"playOnEnable": false}, "ParticleBurstQuantity": {"burstQuantity": 12}}}})");
        // The null takes the inherited quantity off the root, so this effect has two particle
        // systems but a quantity on the child alone.
        AddTemplate("Uneven", R"({"extends": "Sparks", "ParticleBurstQuantity": null})");
        // The members below are initialised before this body runs, but the template can be loaded
        // only once it has been added.
        sparks = Templates::Load("Sparks");
    }

    Ref<SceneObject> sparks;
    Ref<GameObjectPoolMgr> pools = GameObjectPoolMgr::Instance();
    Ref<ParticleSystemManager> effects = ParticleSystemManager::Instance();
};

TEST_F(PoolsTest, AnInstanceComesBackResetAndOnlyOnce) {
    pools->autoSizePools = false;
    pools->CreatePoolForObject(sparks, 1);
    const Ref<SceneObject> lent = pools->RequestFromPool(sparks, Vec3(9));
    EXPECT_TRUE(lent->IsActive());
    // With automatic sizing off, a pool of one has nothing more to lend and the request comes back
    // empty.
    EXPECT_FALSE(pools->RequestFromPool(sparks));
    lent->SetLocalScale(Vec3(5));

    EXPECT_TRUE(pools->ReturnToPool(lent));
    EXPECT_FALSE(pools->ReturnToPool(lent));
    EXPECT_EQ(lent->Parent()->Name(), "_PoolManagerContainer_");
    // Returning undoes the move to 9 and the scale of 5: position and scale are the template's own
    // again.
    EXPECT_EQ(lent->Position(), Vec3(1, 2, 3));
    EXPECT_EQ(lent->LocalScale(), Vec3(2));
    EXPECT_TRUE(pools->RequestFromPool(sparks) == lent);
    EXPECT_FALSE(pools->RequestFromPool(sparks));
    pools->autoSizePools = true;
    EXPECT_TRUE(pools->RequestFromPool(sparks));
}

TEST_F(PoolsTest, DestroyingAllPoolsEndsEvenWhenAKeyIsItselfPooled) {
    const Ref<SceneObject> lent = pools->RequestFromPool(sparks);
    // The lent instance now serves as the key of a second pool while belonging to the first, so
    // the pools refer to each other's objects while they are being destroyed.
    const Ref<SceneObject> idle = pools->RequestFromPool(lent);
    EXPECT_TRUE(pools->ReturnToPool(idle));
    pools->DestroyAllObjectPools();
    Step();
    // An object still lent out outlives its pool; the one lying idle is destroyed with it.
    EXPECT_TRUE(lent);
    EXPECT_FALSE(idle);
    EXPECT_THROW(pools->ConvertToPoolObject(SceneObject::Create("Stray"), sparks), std::logic_error);
}

TEST_F(PoolsTest, EmitBurstsEachSystemOfTheOneCopy) {
    const Ref<SceneObject> copy = effects->CacheParticleSystem(sparks);
    EXPECT_FALSE(effects->CacheParticleSystem(sparks));
    effects->Emit(sparks, Vec3(4), false);
    EXPECT_EQ(copy->Position(), Vec3(4));
    EXPECT_EQ(copy->GetComponent<ParticleSystem>()->ParticleCount(), 5);
    EXPECT_EQ(copy->FindChild("Dust")->GetComponent<ParticleSystem>()->ParticleCount(), 12);
}

TEST_F(PoolsTest, AnEffectWithoutQuantitiesIsPlayedAndAnUncachedOneOnlyWarns) {
    // Sparks was not cached and the call passes false, so it leaves a warning and no copy. Emit
    // below omits that argument and does produce a copy of Uneven, which is where the Dust found
    // further down comes from.
    effects->Play(sparks, Vec3(0), false);
    effects->Emit(Templates::Load("Uneven"), Vec3(0));
    EXPECT_THAT(TakeWarnings(), ElementsAre(HasSubstr("not cached"), HasSubstr("ParticleBurstQuantity")));
    const Ref<ParticleSystem> dust = SceneObject::Find("Dust")->GetComponent<ParticleSystem>();
    // The fallback to playing takes effect a step after the call, not within it.
    EXPECT_FALSE(dust->IsPlaying());
    Step();
    EXPECT_TRUE(dust->IsEmitting());
}

}  // namespace
