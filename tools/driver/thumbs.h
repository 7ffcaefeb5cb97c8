#pragma once

#include <optional>
#include <string>

#include "engine/core/math.h"

/// A player's hands on the HUD. Each call queues touches for the next frame; `Lift` what is no longer wanted.
class Thumbs {
public:
    /// Pushes the stick so that the player runs along `direction`, whose length, up to 1, is the share of full speed.
    void Steer(Vector3 direction);
    /// Drags the camera a little way towards looking along `direction`.
    void LookAlong(Vector3 direction);
    /// Keeps the HUD's object of that name pressed; an empty name lets go.
    void Hold(const std::string& button);
    /// Down and up within one frame.
    static void Tap(Vector2 point);
    /// Does nothing when the HUD has no such object on show.
    static void TapHud(const std::string& button);
    void Lift();

private:
    /// One finger, which the game may have cancelled meanwhile.
    struct Finger {
        bool IsDown() const;
        void Down(Vector2 point);
        void Move(Vector2 point);
        void Up();

        int id;
        Vector2 pressedAt, at;
    };

    Finger stick{1'000'010}, camera{1'000'011}, button{1'000'012};
    std::string heldButton;
};
