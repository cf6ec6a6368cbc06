/*
 * Routes each tap and swipe to the input block that should have it. OnFrame lets the InputWrapper
 * read the touches, whose events come back to the handlers here; these ask GetInputBlock for a
 * receiver and forward the call. The cameras are tried in order, and the front of `modalStack` can
 * refuse a block. Input that finds no receiver is dropped.
 */
#include "ui/blocks/InputManager.h"

#include "engine/Engine.h"
#include "engine/render/Camera.h"
#include "ui/blocks/InputBlock.h"

REGISTER_TYPE(InputManager, Component);

namespace {

struct InputRegistry {
    Ref<InputManager> instance;
    bool createdInstance = false;
};

template <class T>
void InsertAt(std::vector<T>& list, T item, int index) {
    // An index equal to the size also appends. In a list of two, 1 inserts between them, while 2
    // and -1 add at the end; an empty list appends even at 0.
    if (index < 0 || index >= static_cast<int>(list.size())) {
        list.push_back(std::move(item));
    } else {
        list.insert(list.begin() + index, std::move(item));
    }
}

template <class T>
void EraseFirst(std::vector<T>& list, const T& item) {
    // Removes one entry at most, so an item registered twice needs removing twice. An item that
    // isn't there is ignored.
    if (const auto found = std::ranges::find(list, item); found != list.end()) list.erase(found);
}

}  // namespace

void InputManager::Describe(TypeBuilder<InputManager>& type) {
    type.Field("inputCameras", &InputManager::inputCameras);
}

Ref<InputManager> InputManager::Instance() {
    InputRegistry& registry = WorldState<InputRegistry>();
    if (!registry.instance && !registry.createdInstance) {
        // The new component enters itself in the registry in OnWake, which is why the result of
        // AddComponent isn't stored.
        SceneObject::Create("InputManager")->AddComponent<InputManager>();
    }
    return registry.instance;
}

void InputManager::OnWake() {
    InputRegistry& registry = WorldState<InputRegistry>();
    if (registry.instance) {
        Log::Warning("Input Manager already exists. Destroying this instance: {}", Object().Name());
        // This duplicate has no `cachedInputWrapper`, which OnFrame uses without a check, so it is
        // disabled as well as removed. Returning before the subscriptions keeps each touch from
        // being handled twice.
        SetEnabled(false);
        RemoveComponent();
        return;
    }
    registry.instance = this;
    registry.createdInstance = true;
    cachedInputWrapper = InputWrapper::Instance();
    cachedInputWrapper->OnTapBegan.Subscribe(this, &InputManager::OnTapBegan);
    cachedInputWrapper->OnTapEnded.Subscribe(this, &InputManager::OnTapEnded);
    cachedInputWrapper->OnSwipeLeftRight.Subscribe(this, &InputManager::OnSwipeLeftRight);
    cachedInputWrapper->OnSwipeRightLeft.Subscribe(this, &InputManager::OnSwipeRightLeft);
}

void InputManager::OnFrame() { cachedInputWrapper->CheckInput(); }

void InputManager::RegisterModalItem(ModalItem item, int index) { InsertAt(modalStack, std::move(item), index); }

void InputManager::UnregisterModalItem(const ModalItem& item) { EraseFirst(modalStack, item); }

void InputManager::RegisterInputCamera(const Ref<Camera>& camera, int index) { InsertAt(inputCameras, camera, index); }

void InputManager::UnregisterInputCamera(const Ref<Camera>& camera) { EraseFirst(inputCameras, camera); }

Ref<InputBlock> InputManager::GetInputBlock(Vec2 screenPosition) {
    for (const Ref<Camera>& camera : inputCameras) {
        if (!camera) continue;
        const Ref<InputBlock> block = GetInputBlock(*camera, screenPosition);
        // Nothing was hit through this camera, so the next one is asked.
        if (!block) continue;
        if (modalStack.empty()) return block;
        // The layers are joined, not intersected: with a camera that sees any layer, the newest modal block decides.
        const auto decides = std::ranges::find_if(
            modalStack, [&](const ModalItem& item) { return (item.layerMask | camera->layers).bits != 0; });
        if (decides == modalStack.end() || !decides->inputBlock) continue;
        // Suppose modal block A has the child B, and C lies elsewhere. A touch on A or B is
        // delivered; one on C is refused, and the loop goes on, as a later camera may show a block
        // that is allowed.
        if (decides->inputBlock == block || decides->inputBlock->HasChild(*block)) return block;
    }
    return nullptr;
}

Ref<InputBlock> InputManager::GetInputBlock(const Camera& camera, Vec2 screenPosition) {
    // Only one hit is looked at: a collider without an InputBlock gives null, and no search goes
    // on behind it.
    const Ref<Component> hit = cachedInputWrapper->GetInputComponent(camera, screenPosition);
    return hit ? hit->GetComponent<InputBlock>() : nullptr;
}

void InputManager::OnTapBegan(Vec2 position) {
    if (const Ref<InputBlock> block = GetInputBlock(position)) block->OnTapBegan(position);
}

void InputManager::OnTapEnded(Vec2 position) {
    // Goes by the point of release, so a finger that slid may end its tap on another block than it
    // began on. Swipes go by their starting point instead.
    if (const Ref<InputBlock> block = GetInputBlock(position)) block->OnTapEnded(position);
}

void InputManager::OnSwipeLeftRight(Vec2 start, Vec2 end) {
    if (const Ref<InputBlock> block = GetInputBlock(start)) block->OnSwipeLeftRight(start, end);
}

void InputManager::OnSwipeRightLeft(Vec2 start, Vec2 end) {
    if (const Ref<InputBlock> block = GetInputBlock(start)) block->OnSwipeRightLeft(start, end);
}
