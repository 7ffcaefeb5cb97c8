/*
 * Adds the skin screen, its list, cells and preview to the registry.
 */
#include "screens/shop/classes.h"

#include "engine/content/class_registry.h"
#include "screens/shop/skin_gui.h"

void RegisterShopClasses(ClassRegistry& registry) {
    registry.Add<SkinGUI_VKT, SelectSkinList_VKT, SkinItem_VKT, SkinPreviewVT>();
}
