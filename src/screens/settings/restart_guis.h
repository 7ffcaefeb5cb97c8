#pragma once

#include "framework/gui/base_gui.h"

class Text;

/// Asks before the whole game starts over.
class RestartGameGUI_VKT : public LumoExtension::GUI::BasePauseGUI {
public:
    static void Describe(Fields<RestartGameGUI_VKT>& fields);

private:
    void SetUp() override;
    void Confirm();

    Ref<Button> restartGameButton;
};

/// The end of the game: the time it took, and the way to start over.
class CompleteGameGUI_VKT : public LumoExtension::GUI::BasePauseGUI {
public:
    static void Describe(Fields<CompleteGameGUI_VKT>& fields);

    void Open() override;

private:
    void OnStart() override;
    void OnClickRestart();

    Ref<Button> restartButton;
    Ref<Text> timeText;
};

class LoseGUI_VKT : public LumoExtension::GUI::BasePauseGUI {};
