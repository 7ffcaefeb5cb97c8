#pragma once

#include <map>
#include <utility>

#include "engine/physics/collider.h"

/// Finds, in each physics step, what touches a trigger, and tells both objects: all exits first, then the enters and
/// stays, each in the order the colliders were made. A destroyed collider's contacts end in silence.
class TriggerContacts : public Referable {
public:
    TriggerContacts();

    /// The two count as touching in the next step, even if they have parted by then.
    void NotePassage(Collider& mover, Collider& trigger) { Note(passages, mover, trigger); }

private:
    struct Side {
        Ref<Collider> collider;
        int timesEnabled = 0;

        /// It has been on ever since the contact was noted.
        bool IsUnbroken() const;
        bool CanBeResumed() const;
    };
    struct Contact {
        Side first, second;

        bool IsUnbroken() const { return first.IsUnbroken() && second.IsUnbroken(); }
    };
    /// By the colliders' instance ids.
    using Contacts = std::map<std::pair<int, int>, Contact>;

    static void Note(Contacts& list, Collider& a, Collider& b);
    static void Tell(const Contact& contact, void (Component::*message)(Collider&));

    void Step();
    Contacts FindTouching();
    void EndContacts(const Contacts& touching);

    Contacts contacts;
    Contacts passages;
};
