/*
 * Opening the screen fills the list from the shop data. The cell whose skin is in use gets
 * selected as it is displayed, and later clicks reach the same Select through the cell's
 * OnSelected event. Selecting moves the mark and dresses the preview character.
 */
#include "screens/shop/skin_gui.h"

#include "data/data_manager.h"
#include "data/records/shop_data.h"
#include "engine/content/fields.h"
#include "player/character/character_animator.h"
#include "player/character/character_graphic.h"
#include "player/character/character_model.h"
#include "services/analytics/analytics_logger.h"

void SkinPreviewVT::Describe(Fields<SkinPreviewVT>& fields) {
    fields.Add("graphic", &SkinPreviewVT::graphic).Required();
}

void SkinPreviewVT::Preview(const ShopData_VKT& skin) {
    const auto* worn = dynamic_cast<const SkinData_VKT*>(&skin);
    if (!worn) return;
    graphic->ChangeModel(*worn);
    // The model is fetched after ChangeModel, so that the calls below reach the new one.
    CharacterModel_VKT& model = *graphic->Model();
    model.ToggleGraphic(true);
    model.Animator().SetUnscale(true);
    model.Animator().SwitchState(AnimationState::Dance);
}

void SelectSkinList_VKT::Describe(Fields<SelectSkinList_VKT>& fields) {
    fields.Inherit<ListItemView>();
    fields.Add("preview", &SelectSkinList_VKT::preview).Required();
}

void SelectSkinList_VKT::OnItemSpawned(SkinItem_VKT& item) {
    item.OnSelected.Subscribe(this, &SelectSkinList_VKT::Select);
}

void SelectSkinList_VKT::OnItemDisplayed(SkinItem_VKT& item, int /*index*/) {
    if (item.HoldingData()->IsUsing()) {
        Select(item);
    } else {
        // A cell may still be marked from an earlier display, so it is cleared unless its skin is
        // in use.
        item.SetSelected(false);
    }
}

void SelectSkinList_VKT::Select(SkinItem_VKT& item) {
    // The old cell is unmarked before the new one is marked. If both are the same cell, it still
    // ends up marked.
    if (selectingSkin) selectingSkin->SetSelected(false);
    selectingSkin = &item;
    item.SetSelected(true);
    preview->Preview(*item.HoldingData());
}

void SkinGUI_VKT::Describe(Fields<SkinGUI_VKT>& fields) {
    fields.Inherit<BasePauseGUI>();
    fields.Add("list", &SkinGUI_VKT::list).Required();
}

void SkinGUI_VKT::Open() {
    BasePauseGUI::Open();
    API::LogEvent::AnalyticsLogger::Ins()->LogEvent("show_select_skin");
    list->Display(DataManagerC_VKT::Ins()->ShopSkins->Datas);
}
