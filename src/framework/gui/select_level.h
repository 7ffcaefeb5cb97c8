#pragma once

#include <vector>

#include "engine/ui/recycling_list.h"

class Text;

namespace LumoExtension::LevelScroll {

struct SelectLevelItemData {
    int id = 0;
};

/// The levels of one row, from left to right.
struct ListSelectLevelItemData {
    std::vector<SelectLevelItemData> datas;
};

class SelectLevelItem : public Component {
public:
    static void Describe(Fields<SelectLevelItem>& fields);

    void SetUp(const SelectLevelItemData& data);

private:
    Ref<Text> levelText;
};

class SelectLevelItemRow : public RecyclingRow<ListSelectLevelItemData> {
public:
    static void Describe(Fields<SelectLevelItemRow>& fields);

    void UpdateScrollObject(const ListSelectLevelItemData& item, int index) override;
    /// It has shown a row.
    bool IsInit() const { return isInit; }

private:
    /// Before its first row.
    void Init();
    void SetUp(const ListSelectLevelItemData& item);

    Ref<SceneObject> selectLevelItemParent;
    std::vector<Ref<SelectLevelItem>> cells;
    bool isInit = false;
};

/// A long list of level numbers that snake from row to row.
class SelectLevelPanel : public Component {
public:
    static void Describe(Fields<SelectLevelPanel>& fields);

private:
    void OnStart() override;

    Ref<ScrollRect> verticalScroll;
    Template<SelectLevelItemRow> referenceObject;
    RecyclingList<ListSelectLevelItemData> mVerticalScrollList;
};

}  // namespace LumoExtension::LevelScroll
