#pragma once

#include <vector>

#include "framework/core/pool.h"

class Image;
class Sprite;
class SpriteRenderer;
namespace LumoExtension {
class ObjectsSort;
}
namespace LumoExtension::Animation {
class SpringAnimation;
}

/// One heart of a row.
class HpItem_VKT : public LumoExtension::RecyclableObject {
public:
    static void Describe(Fields<HpItem_VKT>& fields);

    /// Full or empty.
    void Active(bool active) { SetSprite(active ? hpSprite : hpEmptySprite); }
    void Spring_VKT();

protected:
    virtual void SetSprite(Sprite* sprite) = 0;

private:
    Ref<Sprite> hpSprite, hpEmptySprite;
    Ref<LumoExtension::Animation::SpringAnimation> springAnim;  ///< May be none.
};

/// On the canvas.
class HpItemImage_VKT : public HpItem_VKT {
public:
    static void Describe(Fields<HpItemImage_VKT>& fields);

private:
    void SetSprite(Sprite* sprite) override;

    Ref<Image> hpImage;
};

/// In the world.
class HpSpriteItemT : public HpItem_VKT {
public:
    static void Describe(Fields<HpSpriteItemT>& fields);

private:
    void SetSprite(Sprite* sprite) override;

    Ref<SpriteRenderer> hpRender;
};

/// A row of hearts, one for each hit point.
class HPBar_VKT : public Component {
public:
    static void Describe(Fields<HPBar_VKT>& fields);

    /// Makes the row anew, all full.
    void InitHP(int totalHp);
    void SetHp(int hp);
    const std::vector<Ref<HpItem_VKT>>& HpIcons() const { return hpIcons; }

protected:
    virtual void OnInit(int /*totalHP*/) {}

private:
    Template<HpItem_VKT> hpPrefab;
    Ref<SceneObject> itemParent;
    std::vector<Ref<HpItem_VKT>> hpIcons;
};

/// The row on a plate, for floating over something that can be destroyed.
class WorldHpBar_VKT : public HPBar_VKT {
public:
    static void Describe(Fields<WorldHpBar_VKT>& fields);

private:
    void OnInit(int totalHP) override;

    float barBaseSize = 0;  ///< The plate's scale along x, for each hit point.
    Ref<SpriteRenderer> bar;
    Ref<LumoExtension::ObjectsSort> sorter;
};
