#pragma once

#include <functional>
#include <string>

#include "engine/tween/tween.h"
#include "framework/gui/base_gui.h"

class AudioClip;
class Booster_VKT;
class Image;

/// A timed offer to go on in return for an advert. Letting its bar run out refuses it; a world load withdraws it.
class SaveGameGUI_VKT : public LumoExtension::GUI::BasePauseGUI {
public:
    static void Describe(Fields<SaveGameGUI_VKT>& fields);

    void Open() override;
    /// Hears, once, whether the offer was taken.
    void SetFinish(std::function<void(bool)> finish) { finishCallback = std::move(finish); }

protected:
    virtual void Accept() = 0;
    virtual std::string AdsPlacement() const = 0;

private:
    void SetUp() override;
    void OnClickAccept();
    void Refuse();
    void Withdraw();

    Ref<Button> acceptButton, noThanksButton;
    Ref<Image> progressImage;
    float timeWait = 5;  ///< Real seconds.
    bool showRipGUI = false;

    Tween progressTween;
    std::function<void(bool)> finishCallback;
};

/// Brings the player back on the spot, under a shield.
class ReviveGUI_VKT : public SaveGameGUI_VKT {
public:
    static void Describe(Fields<ReviveGUI_VKT>& fields);

private:
    void Accept() override;
    std::string AdsPlacement() const override;

    Ref<Booster_VKT> shieldBooster;
};

/// Moves the player on to the next room.
class SkipGUI_VKT : public SaveGameGUI_VKT {
    void Accept() override;
    std::string AdsPlacement() const override;
};

/// The lose popup, which follows a refused offer and plays the room again.
class RipGUI_VKT : public LumoExtension::GUI::BasePauseGUI {
public:
    static void Describe(Fields<RipGUI_VKT>& fields);

private:
    void SetUp() override;
    void OnOpened() override;
    void Replay();

    Ref<Button> replayButton;
    Ref<AudioClip> loseSound;
};
