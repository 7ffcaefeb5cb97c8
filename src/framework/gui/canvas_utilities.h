#pragma once

#include "engine/scene/component.h"

class CanvasGroup;
class RectTransform;
class Text;

namespace LumoExtension::GUI {

/// Has its scaler keep the height on a screen that is wider than the default shape, and else the width. Only once.
class AutoMatchCanvas : public Component {
public:
    static void Describe(Fields<AutoMatchCanvas>& fields);

private:
    void OnCreate() override;

    float defaultWidth = 720, defaultHeight = 1280;
};

/// Keeps a full-screen rectangle inside the screen's safe area.
class UpdateCanvasSafeSize : public Component {
public:
    static void Describe(Fields<UpdateCanvasSafeSize>& fields);

private:
    void OnCreate() override;
    void OnUpdate() override { Refresh(); }
    void Refresh();

    Ref<RectTransform> Panel;
    Rect LastSafeArea;
};

/// Shows how many frames each second of game time had.
class FpsLogger : public Component {
public:
    static void Describe(Fields<FpsLogger>& fields);

private:
    void OnUpdate() override;

    bool showFps = false;
    Ref<Text> fpsText;
    Color goodFpsColor{0, 1, 0}, badFpsColor{1, 0, 0};
    int goodFps = 55;
    int fpsCount = 0;
    double nextTime = 0;
};

}  // namespace LumoExtension::GUI

/// For developers: U+1 fades the group on its object out, and U+2 brings it back.
class ToggleAlphaGroup : public Component {
public:
    static void Describe(Fields<ToggleAlphaGroup>& fields);

private:
    void OnStart() override;
    void OnUpdate() override;

    Ref<CanvasGroup> canvasGroup;
};
