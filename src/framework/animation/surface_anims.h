#pragma once

#include <string>
#include <vector>

#include "framework/animation/looping_anim.h"

class Image;
class Renderer;
class SpriteRenderer;
class Text;

/// Takes its object's sprite, or else its image, through a list of colours.
class ColoringAnim : public LumoExtension::Animation::LoopingAnim {
public:
    static void Describe(Fields<ColoringAnim>& fields);

    void Play() override;
    void Stop() override;

private:
    void OnCreate() override;
    Routine IEColoring();
    std::string ID() const { return "ColoringAnim" + std::to_string(InstanceId()); }

    float timeDo = 0;  ///< Game seconds a colour.
    std::vector<Color> colors;
    Ref<SpriteRenderer> spriteRenderer;
    Ref<Image> image;
};

/// Scrolls the pattern of its object's renderer, on the game clock.
class MaterialOffsetAnim : public LumoExtension::Animation::LoopingAnim {
public:
    static void Describe(Fields<MaterialOffsetAnim>& fields);

    void Play() override { isPlaying = true; }
    void Stop() override { isPlaying = false; }

    bool isPlaying = false;

private:
    void OnCreate() override;
    void OnUpdate() override;

    Vector2 deltaSpeed;  ///< Repeats a second.
    Ref<Renderer> render;
};

namespace LumoExtension::Animation {

/// Fades a sprite up and down, on real time.
class FadingSpriteRenderer : public LoopingAnim {
public:
    static void Describe(Fields<FadingSpriteRenderer>& fields);

    void Play() override;
    void Stop() override;

private:
    void SetAlpha(float alpha);

    Ref<SpriteRenderer> mainSR;
    float timeDo = 1, timeDo2 = 1;    ///< Seconds up, and down.
    float fadeFull = 1, fade = 0.5f;  ///< Alphas.
    int loop = 0;                     ///< -1 is endless; 0 counts as 1.
};

/// Writes a word and a growing row of dots, on real time.
class LoadingTextAnim : public LoopingAnim {
public:
    static void Describe(Fields<LoadingTextAnim>& fields);

    void Play() override;
    void Stop() override { writing.Stop(); }

private:
    void OnCreate() override;
    Routine IEWrite();

    Ref<Text> mainText;
    std::string prefix = "Loading", parttern = ".";
    int loop = 3;       ///< The most dots.
    float time = 0.5f;  ///< Seconds a dot.
    RoutineHandle writing;
};

/// A strip of background that scrolls down by its own height and jumps back.
class BGLoop : public Component {
public:
    static void Describe(Fields<BGLoop>& fields);

private:
    void OnStart() override;

    float timeMove = 0;  ///< Real seconds.
};

}  // namespace LumoExtension::Animation
