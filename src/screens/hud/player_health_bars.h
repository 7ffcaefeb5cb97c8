#pragma once

#include "engine/tween/tween.h"
#include "framework/core/pool.h"

class CollectorUI_VKT;
class HPBar_VKT;
class Image;
class JumpIcon;
class Sprite;
class Text;

/// Flashes an image over the screen.
class TakeDamageEffect_VKT : public Component {
public:
    static void Describe(Fields<TakeDamageEffect_VKT>& fields);

    /// Starts from however much of the last flash is left.
    void Play();

private:
    void OnStart() override;
    void Stay();
    void Disappear();

    Ref<Image> effectImage;
    float timeAppear = 0, timeDisapear = 0;  ///< Game seconds.
    float timeStay = 0;                      ///< Real seconds.
    Tween tween;
};

/// The player's hit points as a row of hearts.
class PlayerHealthBar_VKT : public Component {
public:
    static void Describe(Fields<PlayerHealthBar_VKT>& fields);

private:
    void OnStart() override;
    void OnTakeDamage(int points);
    void OnRecover(int points);

    Ref<HPBar_VKT> bar;
    Ref<TakeDamageEffect_VKT> takeDamageEffect;
    Ref<SceneObject> collectPoint;  ///< Where a recovered heart starts.
    Template<JumpIcon> jumpIconPrefab;
    Ref<Sprite> heartSprite;
    float timeCollect = 0;  ///< Game seconds of its flight.
    Template<LumoExtension::RecyclableObject> lostHealthEffect;
};

/// The player's hit points as a number and a fill, which also shows those beyond the maximum.
class NewPlayerHealthBar_VKT : public Component {
public:
    static void Describe(Fields<NewPlayerHealthBar_VKT>& fields);

private:
    void OnStart() override;
    void OnTakeDamage(int points);
    void OnRecover(int points);
    void Show(int points);

    Ref<Text> amountText;
    Ref<SceneObject> heartPoint;  ///< Where a heart is lost.
    Ref<Image> bar;
    Ref<TakeDamageEffect_VKT> takeDamageEffect;
    Template<LumoExtension::RecyclableObject> lostHealthEffect;
    Ref<CollectorUI_VKT> collector;
    int maxHp = 0;
    Tween fillTween;
};
