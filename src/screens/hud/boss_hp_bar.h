#pragma once

#include <string>

#include "engine/scene/component.h"

class Image;
class Text;
namespace LumoExtension::Animation {
class BaseGraphicAnim;
}

/// The boss's name and health, for as long as its fight lasts.
class BossHPBar_VKT : public Component {
public:
    static void Describe(Fields<BossHPBar_VKT>& fields);

    void UpdateHP(int current, int total);

private:
    void OnStart() override;
    void OnUpdate() override;
    void Show(const std::string& bossName);
    void Close();

    Ref<Text> nameText;
    Ref<Image> progressImage;
    float updateSpeed = 0;  ///< Easing rate of the fill, a second.
    Ref<LumoExtension::Animation::BaseGraphicAnim> anim;
    float hp = 1;  ///< What the fill heads for.
};
