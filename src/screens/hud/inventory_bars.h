#pragma once

#include "engine/scene/component.h"

class AudioClip;
class Button;
class InventoryData;
class LimitedInventory;
class Text;
namespace LumoExtension::GUI {
class Timer;
}
namespace LumoExtension::UI {
class GetPointBar;
}

/// The count of one inventory.
class InventoryBar : public Component {
public:
    static void Describe(Fields<InventoryBar>& fields);

    void UpdateQuantities();
    /// Shows a grant of any size as five icons that fly in from a place on the screen.
    void Get(Vector3 position, int quantities, Callback complete = {});

private:
    void OnStart() override;

    Ref<InventoryData> data;
    Ref<Text> quantityText;
    Ref<LumoExtension::UI::GetPointBar> getPointBar;
    Ref<AudioClip> getSound;
};

/// The count of an inventory that refills, and the time until its next unit.
class LimitedInventoryBar : public Component {
public:
    static void Describe(Fields<LimitedInventoryBar>& fields);

    /// Adds the units that are due, and shows the result.
    void CalculateHeart();
    void OnAddHeart() { CalculateHeart(); }

    Ref<LumoExtension::GUI::Timer> HeartTimer;

private:
    void OnStart() override;
    void OnFocus(bool focused) override;

    Ref<LimitedInventory> inventoryData;
    Ref<Button> getButton;
    Ref<SceneObject> spawnPos;  ///< For authors only, like `getPointBar`.
    Ref<Text> quantityText;
    Ref<SceneObject> plusIcon;
    Ref<LumoExtension::UI::GetPointBar> getPointBar;
};
