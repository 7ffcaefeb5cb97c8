/*
 * Compares the pairs that touch in this physics step with those known from before, and sends
 * enter, stay and exit messages to the components on both objects. Touching pairs come from
 * overlaps and from the passages noted since the last step, so a trigger crossed within one move
 * still counts. Exits are told before enters and stays. The constructor subscribes the step, so
 * creating the subsystem is enough to start it.
 */
#include "engine/physics/trigger_contacts.h"

#include "engine/core/engine.h"
#include "engine/physics/collision_world.h"
#include "engine/scene/scene_object.h"

// The count differs if the collider was switched off and on in between, even though it is enabled
// at both times.
bool TriggerContacts::Side::IsUnbroken() const {
    return collider && collider->IsActiveAndEnabled() && collider->timesEnabled == timesEnabled;
}

bool TriggerContacts::Side::CanBeResumed() const {
    return IsUnbroken() || (collider && collider->KeepsContactsWhileOff());
}

TriggerContacts::TriggerContacts() { Engine::Current().On(Phase::Physics).Subscribe(this, &TriggerContacts::Step); }

void TriggerContacts::Note(Contacts& list, Collider& a, Collider& b) {
    // The lower id goes first, so two movers that find each other share one key and one contact.
    if (a.InstanceId() > b.InstanceId()) return Note(list, b, a);
    list[{a.InstanceId(), b.InstanceId()}] = {{&a, a.timesEnabled}, {&b, b.timesEnabled}};
}

void TriggerContacts::Tell(const Contact& contact, void (Component::*message)(Collider&)) {
    Collider* first = contact.first.collider;
    Collider* second = contact.second.collider;
    if (!first || !second) return;
    for (const auto& [own, other] : {std::pair{first, second}, std::pair{second, first}}) {
        // By index, since a listener may add components.
        const auto& components = own->Object().Components();
        for (size_t i = 0; i < components.size(); ++i) (*components[i].*message)(*other);
    }
}

void TriggerContacts::Step() {
    const Contacts touching = FindTouching();
    EndContacts(touching);
    for (const auto& [pair, contact] : touching) {
        // An earlier listener may have switched a collider off, or put the character somewhere else.
        if (!contact.IsUnbroken()) continue;
        Contact& known = contacts[pair];
        // A new pair has just been given an empty contact, which counts as broken and so leads to
        // an enter. A character that was off and on again gets an enter too, since its count has
        // changed.
        const bool stays = known.IsUnbroken();
        known = contact;
        Tell(contact, stays ? &Component::OnTriggerStay : &Component::OnTriggerEnter);
    }
}

TriggerContacts::Contacts TriggerContacts::FindTouching() {
    // Taking the list leaves an empty one behind, so passages noted by listeners during this step
    // wait for the next.
    Contacts touching = std::exchange(passages, {});
    std::erase_if(touching, [](const auto& passage) { return !passage.second.IsUnbroken(); });

    auto& world = Subsystem<CollisionWorld>();
    for (const auto* mover : world.Moving()) {
        for (const auto* other : world.Near(mover->volume.bounds, LayerMask::All(), TriggerInteraction::Collide)) {
            // The mover finds itself in this list as well; the shared body rules it out, along
            // with the other colliders of that body.
            if (other->body == mover->body || !(mover->collider->IsTrigger() || other->collider->IsTrigger())) continue;
            if (mover->volume.Overlaps(other->volume)) Note(touching, *mover->collider, *other->collider);
        }
    }
    return touching;
}

void TriggerContacts::EndContacts(const Contacts& touching) {
    std::vector<Contact> ended;
    std::erase_if(contacts, [&](const auto& known) {
        const auto& [first, second] = known.second;
        // A contact goes on while the pair touches, or while a side that may keep its contacts is
        // off. CanBeResumed comes first because it also rules out a collider that is gone.
        const bool goesOn = first.CanBeResumed() && second.CanBeResumed() &&
                            (touching.contains(known.first) || !first.collider->IsActiveAndEnabled() ||
                             !second.collider->IsActiveAndEnabled());
        if (!goesOn) ended.push_back(known.second);
        return !goesOn;
    });
    // Told only after the erasing, so that no listener runs while the contacts are being gone
    // through.
    for (const Contact& contact : ended) Tell(contact, &Component::OnTriggerExit);
}
