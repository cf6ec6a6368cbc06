/*
 * Turns a reward into pickups whose values add up to its total. The give methods first add the
 * total to the ground amounts in GameManager; the spawn methods then create objects and leave
 * those amounts alone. A reward given with GiveRewards while no room is loaded waits in the Stock
 * of its currency. Each load runs Setup, which fetches the prefabs, measures the floor and drops
 * what waits. Pickups read that floor again for their launch and their limits.
 */
#include "rooms/pickups/CoinSpawner.h"

#include "content/QuillaryAssetBundleManager.h"
#include "economy/GameManager.h"
#include "economy/Saturated.h"
#include "engine/audio/Sound.h"
#include "engine/physics/Collider.h"
#include "rooms/items/SurfaceMarkers.h"
#include "rooms/pickups/RoomRewardController.h"

REGISTER_TYPE(CoinSpawner, Component);

namespace {

constexpr float dropHeight = 3;

bool IsInLoadedRoom() { return GameManager::Instance()->IsLoaded() && GameManager::IsInCastle(); }

// Half the box's height in the world: a size of 2 at a scale of 3 gives 3 upwards.
Vec3 HalfHeightOf(const BoxCollider& box) { return Axis::up * box.Size().y * box.Object().WorldScale().y / 2.0f; }

Vec3 TopOf(const SceneObject& object) {
    const Ref<BoxCollider> box = object.GetComponent<BoxCollider>();
    if (box) return object.Position() + box->Center() + HalfHeightOf(*box);
    Log::Warning("[CoinSpawner] SpawnObject doesn't have a box collider");
    return object.Position();
}

Bounds FindFrontFloor() {
    std::optional<Bounds> front;
    for (const Ref<FloorSurface>& surface : FindComponents<FloorSurface>()) {
        const Ref<BoxCollider> box = surface->GetComponent<BoxCollider>();
        if (!box) continue;
        // The centre is added unscaled, which relies on the scale of 1 that surface markers must
        // have.
        const Bounds bounds{box->Object().Position() + box->Center(), box->Object().WorldScale() * box->Size()};
        // The floor reaching furthest towards negative z wins, the side to which pickups are
        // launched; on a tie the first one found stays.
        if (!front || bounds.Min().z < front->Min().z) front = bounds;
    }
    return front.value_or(Bounds{});
}

}  // namespace

void CoinSpawner::Describe(TypeBuilder<CoinSpawner>& type) {
    type.Field("xVelocityMultiplier", &CoinSpawner::xVelocityMultiplier);
}

void CoinSpawner::GiveRewards(int count, int total, RewardType kind) {
    // Saved before the branch, so a queued reward counts at once and DropQueued must not save it
    // again.
    SavePendingReward(total, kind);
    if (IsInLoadedRoom()) {
        SpawnRewardsAtCenter(count, total, kind);
    } else if (Stock* stock = StockOf(kind)) {
        stock->queuedCount += count;
        // Added in 64 bits, because the sum of two ints could overflow before Saturated gets to
        // see it.
        stock->queuedValue = Saturated(std::int64_t{stock->queuedValue} + total);
    }
}

void CoinSpawner::GiveRewardsAtObject(int count, int total, RewardType kind, const SceneObject& object) {
    SavePendingReward(total, kind);
    if (IsInLoadedRoom()) {
        SpawnRewardsAtPosition(count, total, kind, TopOf(object));
    } else {
        Log::Error("Cannot give rewards to a specific object outside of a castle room");
    }
}

void CoinSpawner::SpawnCoinsAtOdrey(int count, int total) {
    Ref<PlacedItem> odrey;
    for (const Ref<PlacedItem>& item : FindComponents<PlacedItem>()) {
        if (item->PrefabID() == GameConstants::Prefabs::ODREY) odrey = item;
    }
    if (odrey) {
        SpawnRewardsAtPosition(count, total, RewardType::SoftCurrency, TopOf(odrey->Object()));
    } else {
        Log::Error("Odrey is null");
    }
}

void CoinSpawner::SpawnRewardsAtCenter(int count, int total, RewardType kind) {
    SpawnRewardsAtPosition(count, total, kind, {floor.center.x, floor.Max().y + dropHeight, floor.center.z});
}

void CoinSpawner::SpawnRewardsAtPosition(int count, int total, RewardType kind, Vec3 position) {
    Sound::Post(GameConstants::SonvardEvents::CoinsSpawn);
    const Stock* stock = StockOf(kind);
    // Nothing drops for a kind that is no currency, or while Setup has left the prefab empty.
    if (!stock || !stock->prefab) return;

    int remaining = total;
    for (int index = 0; index < count; ++index) {
        const Ref<SceneObject> object = Instantiate(stock->prefab);
        // Raised by half its own height, so that a box centred on its pivot starts with its
        // underside at the given position.
        object->SetPosition(position + HalfHeightOf(*object->GetComponent<BoxCollider>()));

        const Ref<RoomRewardController> pickup = object->GetComponent<RoomRewardController>();
        pickup->rewardIndexInCluster = index;
        pickup->totalRewardsInCluster = count;
        // Each pickup takes its share of what is left, rounded up, so the values add up exactly:
        // 10 over 3 pickups gives 4, then 6 / 2 = 3, then 3.
        pickup->rewardValue = CeilToInt(static_cast<double>(remaining) / (count - index));
        remaining -= pickup->rewardValue;
    }
}

void CoinSpawner::SavePendingReward(int total, RewardType kind) {
    const Ref<GameManager> game = GameManager::Instance();
    if (kind == RewardType::SoftCurrency) {
        game->SetGroundCoins(Saturated(std::int64_t{game->GroundCoins()} + total));
    } else if (kind == RewardType::HardCurrency) {
        game->SetGroundCrystals(Saturated(std::int64_t{game->GroundCrystals()} + total));
    }
}

void CoinSpawner::OnSingletonAwake() { GameManager::Instance()->OnLoaded.Subscribe(this, &CoinSpawner::Setup); }

void CoinSpawner::Setup() {
    if (!GameManager::IsInCastle()) {
        // Queued rewards stay untouched here and wait for a later load inside the castle.
        coins.prefab = crystals.prefab = nullptr;
        return;
    }
    coins.prefab = QuillaryAssetBundleManager::Instance()->GetAsset<SceneObject>("RoomCoin");
    crystals.prefab = QuillaryAssetBundleManager::Instance()->GetAsset<SceneObject>("RoomCrystal");
    // Must come before the drops, which take their position from this box, and after a load, since
    // each room has its own floor.
    floor = FindFrontFloor();
    DropQueued(RewardType::SoftCurrency);
    DropQueued(RewardType::HardCurrency);
}

void CoinSpawner::DropQueued(RewardType kind) {
    Stock& stock = *StockOf(kind);
    if (stock.queuedCount <= 0 || stock.queuedValue <= 0) return;
    // The exchange empties the queue as it is read, so the next load cannot drop the same reward
    // twice.
    SpawnRewardsAtCenter(std::exchange(stock.queuedCount, 0), std::exchange(stock.queuedValue, 0), kind);
}

CoinSpawner::Stock* CoinSpawner::StockOf(RewardType kind) {
    if (kind == RewardType::SoftCurrency) return &coins;
    return kind == RewardType::HardCurrency ? &crystals : nullptr;
}
