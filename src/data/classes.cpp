/*
 * Registers the data manager, the record classes and the spreadsheet settings, so that content can
 * name them. Records are grouped with the lists that hold them. Value structs that live inside a
 * record, such as ViewConfigs, are not registered; they are described as fields of their owner.
 */
#include "data/classes.h"

#include "data/data_manager.h"
#include "data/records/chapter_data.h"
#include "data/records/game_configs.h"
#include "data/records/inventory_data.h"
#include "data/records/item_data.h"
#include "data/records/level_object_data.h"
#include "data/records/player_config.h"
#include "data/records/shop_data.h"
#include "data/records/sound_configs.h"
#include "data/records/theme_config.h"
#include "data/sheet_reader.h"
#include "engine/content/class_registry.h"

void RegisterDataClasses(ClassRegistry& registry) {
    registry.Add<DataManagerC_VKT>();
    registry.Add<ShopData_VKT, SkinData_VKT, HatData_VKT, ListShopData_VKT, ListSkinData_VKT>();
    registry.Add<RoomData_VKT, ListRoomData_VKT, StateData_VKT, ChapterData_VKT, ListChapterData_VKT>();
    registry.Add<ItemData_VKT, ListItemData_VKT, ObstacleData_VKT>();
    registry.Add<CollectableData_VKT, ListCollectableData_VKT, InteractData_VKT, ListInteractData_VKT, BossData_VKT,
                 LevelLockerData_VKT>();
    registry.Add<InventoryData, LimitedInventory>();
    registry.Add<GameConfigs_VKT, PlayerConfig_VKT, CharacterSoundConfig_VKT, GameAudioConfig_VKT, ThemeConfig_VKT>();
    // Settings are registered under the name of a section instead of as a class that content
    // creates.
    registry.AddSettings<SheetSettings>("spreadsheets");
}
