#pragma once

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/core/base_data.h"
#include "framework/gui/item_view.h"

namespace LumoExtension::GUI {

/// A row that shows the name, description and avatar of a record.
template <std::derived_from<BaseData> T>
class BaseDataView : public ItemView<Ref<T>> {
public:
    static void Describe(Fields<BaseDataView>& fields) {
        fields.Add("nameText", &BaseDataView::nameText).Required();
        fields.Add("descriptionText", &BaseDataView::descriptionText).Required();
        fields.Add("avatarImage", &BaseDataView::avatarImage).Required();
        fields.Add("setNativeSizeAvatar", &BaseDataView::setNativeSizeAvatar);
    }

    void SetData(const Ref<T>& data, int index) override {
        ItemView<Ref<T>>::SetData(data, index);
        nameText->SetText(data->Name);
        descriptionText->SetText(data->Description);
        avatarImage->SetSprite(data->Avatar);
        if (setNativeSizeAvatar) avatarImage->SetNativeSize();
    }

private:
    Ref<Text> nameText, descriptionText;
    Ref<Image> avatarImage;
    bool setNativeSizeAvatar = false;
};

}  // namespace LumoExtension::GUI
