/*
 * Carries out what the player does with its hands. The action button pops an object from the
 * trigger, or falls back to striking the air; both go through `Action`, which refuses while
 * another action or a climb is running. The effect on the world sits in the callbacks, so targets
 * may be gone by then and are tested again.
 */
#include "data/records/item_data.h"
#include "data/records/sound_configs.h"
#include "engine/tween/tweens.h"
#include "framework/audio/audio_manager.h"
#include "framework/core/transform_extension.h"
#include "framework/core/vibrator.h"
#include "player/character/character_animator.h"
#include "player/character/character_graphic.h"
#include "player/player.h"
#include "world/objects/interactables/interactable_object.h"
#include "world/objects/items/item.h"
#include "world/objects/items/moving_transform.h"
#include "world/objects/items/storage_manager.h"

using namespace LumoExtension;

bool Player_VKT::CanAction() const { return !isClimbing && !Animator().IsDoingAction(); }

bool Player_VKT::HasAction() const { return attacker->HasObject(); }

bool Player_VKT::IsCarryingNormal() const { return storage->CarryingType() == CarryType::Normal; }

void Player_VKT::DoAction() {
    // `CheckAction` comes last because it pops the object; the tests before it must pass first, or
    // the object would be used up for nothing.
    if (CanAction() && IsGrounded() && isActivated && IsAlive() && !CheckAction()) Action(ActionType::Attack, nullptr);
}

bool Player_VKT::CheckAction() {
    const Ref<InteractableObject_VKT> obj = CanAction() ? attacker->PopInteractableItem() : nullptr;
    if (!obj) return false;
    if (obj->RequireItem) storage->HoldIfContain(*obj->RequireItem);

    // Captures a `Ref`, not a plain reference, so that an object destroyed before the callback is
    // noticed.
    const Callback use = [this, obj] {
        if (!obj) return;
        Vibrator::SoftVibrate();
        obj->RequireItem && obj->ThrowItem ? Throw(*obj) : obj->Interact(*this);
    };
    Action(obj->ActionType, obj->ActionPoint, use, [this] { storage->HoldBackPackItem(); });
    return true;
}

void Player_VKT::Throw(InteractableObject_VKT& obj) {
    // With empty hands nothing is thrown, and the object's `Interact` is not called.
    Item_VKT* item = storage->PopHolding();
    if (!item) return;
    item->Object().SetParent(rootParent);
    item->Mover->Jump(obj.ActionPoint->Position(), 0.5f, 2, [this, item, target = Ref{&obj}] {
        if (target) target->Interact(*this);
        item->Recycle();
        storage->MatchOwnedItems();
    });
}

void Player_VKT::Action(ActionType type, const SceneObject* target, Callback callback, Callback finish) {
    // A refused action runs neither `callback` nor `finish`.
    if (!CanAction()) return;
    if (target) graphic->SetRotation(TransformExtension::GetCharacterLookRotation(Object(), *target));
    Audio::AudioManager::Ins()->PlaySFX(soundConfigs->actionSounds);
    Animator().Action(type, {}, std::move(callback), std::move(finish));
}

void Player_VKT::PickUp(Item_VKT& item, const SceneObject* target, Callback finish) {
    // `Action` makes the same test, but by then the hands would already have been emptied into the
    // backpack.
    if (!CanAction()) return;
    storage->StoreAllInBackpack();
    Action(ActionType::Item_VKT, target, WhileAlive(&item, [this, &item, finish] {
               Take(item);
               storage->Collect(item);
               Invoke(finish);
           }));
}

void Player_VKT::Collect(Item_VKT& item) {
    Take(item);
    storage->StoreAllInBackpack();
    storage->Collect(item);
}

// Shared by both ways of taking an item. It counts one in the item's data; putting the item in
// storage is left to the caller.
void Player_VKT::Take(Item_VKT& item) {
    Vibrator::SoftVibrate();
    Audio::AudioManager::Ins()->PlaySFX(soundConfigs->Collect);
    item.Data->Collect(1);
}

void Player_VKT::Attack(Boss_VKT& boss) {
    if (IsAlive()) storage->Attack(boss);
}
