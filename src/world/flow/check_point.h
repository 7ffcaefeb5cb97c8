#pragma once

#include <string_view>

#include "engine/scene/component.h"
#include "player/player_triggers.h"

class AudioClip;
class GroupToggler_VKT;
class ParticleSystem;
class RoomData_VKT;

/// The start of a room. Passing it for the first time saves the room as reached.
class CheckPoint_VKT : public Component, public IPlayerEnterTrigger_VKT {
public:
    static void Describe(Fields<CheckPoint_VKT>& fields);

    void OnPlayerEnter(Player_VKT& player) override;
    static void ShowPopup();
    /// Shows it as passed, or not.
    void Toggle(bool open);
    bool IsMine(std::string_view roomID) const;
    bool IsMine(const RoomData_VKT& room) const;

    /// On the first pass, when the room is already marked as reached.
    static inline Event<RoomData_VKT&> OnReachRoom;

    Ref<RoomData_VKT> Data;
    Ref<SceneObject> StartPoint;

private:
    void OnStart() override;

    Ref<ParticleSystem> effect;
    Ref<AudioClip> sfx;
    Ref<GroupToggler_VKT> toggler;
};
