#pragma once

#include <vector>

#include "engine/scene/component.h"

class CharacterController;
class Player_VKT;

// The player calls these on the objects of the colliders that its upper body overlaps, once a frame while it is active,
// alive, and neither climbing nor in an action.

class IPlayerEnterTrigger_VKT {
public:
    virtual void OnPlayerEnter(Player_VKT& player) = 0;

protected:
    ~IPlayerEnterTrigger_VKT() = default;
};

/// Also on the first contact, before the enter.
class IPlayerStayTrigger_VKT {
public:
    virtual void OnPlayerStay(Player_VKT& player) = 0;

protected:
    ~IPlayerStayTrigger_VKT() = default;
};

/// An object that is switched off gets its exit; a destroyed one gets none.
class IPlayerExitTrigger_VKT {
public:
    virtual void OnPlayerExit(Player_VKT& player) = 0;

protected:
    ~IPlayerExitTrigger_VKT() = default;
};

/// Called on the first such component of the object whose collider is under the player.
class IGroundObject_VKT {
public:
    virtual void OnPlayerLanded(Player_VKT& player) = 0;
    /// In every frame in which the ground probe finds it, grounded or not.
    virtual void OnPlayerStanding(Player_VKT& player) = 0;
    /// True leaves out the player's own landing: its event, sound and clip, and the reset of the jump count.
    virtual bool IsSkipPlayerLanded(Player_VKT& player) = 0;

protected:
    ~IGroundObject_VKT() = default;
};

struct PlayerExitData {
    IPlayerExitTrigger_VKT* Trigger;  ///< Valid while `AttachMain` exists.
    int ID;
    Ref<SceneObject> AttachMain;
};

/// Makes the enter, stay and exit calls.
class PlayerTriggerManager_VKT : public Component {
public:
    static void Describe(Fields<PlayerTriggerManager_VKT>& fields);

    void Check();

private:
    Ref<Player_VKT> player;
    Ref<CharacterController> controller;

    // What the previous check touched.
    std::vector<int> stayingIds;
    std::vector<PlayerExitData> stayingExits;
};
