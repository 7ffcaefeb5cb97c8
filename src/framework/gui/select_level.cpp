/*
 * Fills a scrolling list with rows of level numbers that run in alternate directions. The panel
 * builds the data for all rows at the start and hands it to the list; a row object then receives
 * one row's data at a time through UpdateScrollObject and passes each number to a cell.
 */
#include "framework/gui/select_level.h"

#include "engine/content/fields.h"
#include "engine/core/log.h"
#include "engine/ui/text.h"

namespace LumoExtension::LevelScroll {

namespace {

constexpr int RowCount = 1800;
constexpr int LevelsPerRow = 5;
constexpr float RowSpacing = 5;

}  // namespace

void SelectLevelItem::Describe(Fields<SelectLevelItem>& fields) {
    fields.Add("levelText", &SelectLevelItem::levelText).Required();
}

void SelectLevelItem::SetUp(const SelectLevelItemData& data) { levelText->SetText(std::to_string(data.id)); }

void SelectLevelItemRow::Describe(Fields<SelectLevelItemRow>& fields) {
    fields.Inherit<CanvasElement>();
    fields.Add("selectLevelItemParent", &SelectLevelItemRow::selectLevelItemParent).Required();
}

void SelectLevelItemRow::UpdateScrollObject(const ListSelectLevelItemData& item, int index) {
    RecyclingRow::UpdateScrollObject(item, index);
    // A row object can be given new data many times, but its cells are gathered once; a second
    // Init would add them all again.
    if (!isInit) Init();
    SetUp(item);
    Log::Info("{}", item.datas.size());
    isInit = true;
}

void SelectLevelItemRow::Init() {
    for (SelectLevelItem* cell : selectLevelItemParent->GetAllInChildren<SelectLevelItem>()) cells.push_back(cell);
}

void SelectLevelItemRow::SetUp(const ListSelectLevelItemData& item) {
    // Cells pair with levels by index, so the order in which the children are found decides where
    // each number shows. Cells beyond the data keep their old text.
    for (size_t i = 0; i < std::min(cells.size(), item.datas.size()); ++i) cells[i]->SetUp(item.datas[i]);
}

void SelectLevelPanel::Describe(Fields<SelectLevelPanel>& fields) {
    fields.Add("verticalScroll", &SelectLevelPanel::verticalScroll).Required();
    fields.Add("referenceObject", &SelectLevelPanel::referenceObject).Required();
}

void SelectLevelPanel::OnStart() {
    std::vector<ListSelectLevelItemData> rows(RowCount);
    for (int row = 0; row < RowCount; ++row) {
        for (int i = 0; i < LevelsPerRow; ++i) rows[row].datas.push_back({row * LevelsPerRow + i});
        // Row 0 reads 0 to 4 and row 1 reads 9 down to 5, so each row starts below the end of the
        // last.
        if (row % 2 == 1) std::ranges::reverse(rows[row].datas);
    }
    mVerticalScrollList.spacing = RowSpacing;
    mVerticalScrollList.Initiate(*verticalScroll, std::move(rows), 0, referenceObject, true);
}

}  // namespace LumoExtension::LevelScroll
