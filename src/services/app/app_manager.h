#pragma once

#include "framework/core/singleton.h"

/// Logs the player's rating, and opens the room map on the key M.
class AppManagerC_VKT : public LumoExtension::Singleton<AppManagerC_VKT> {
    void OnStart() override;
    void OnUpdate() override;
};

/// A group of objects that the remote value "cheat_review" switches, once, when play begins.
class CheatReviewGroup_VKT : public Component {
public:
    static void Describe(Fields<CheatReviewGroup_VKT>& fields);

private:
    void OnStart() override { StartRoutine(IESwitch()); }
    Routine IESwitch();

    bool reviewOff = false;  ///< Shown while the value is off, rather than on.
};
