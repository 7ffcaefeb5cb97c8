/*
 * Builds a row of tabs during set-up and shows the value of the one that is selected. A click runs
 * from the tab's button through `OnSelect` to the group, which moves the selection mark and calls
 * `Display`. Opening and `SetTab` join the same path at `SetSelectedTab`. Subclasses supply the
 * values, their titles and the display.
 */
#pragma once

#include "engine/content/template.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/core/string_extension.h"
#include "framework/gui/base_gui.h"

namespace LumoExtension::GUI {

/// A button that stands for one value of a `GroupGUI`.
template <class T>
class BaseTab : public Component {
public:
    static void Describe(Fields<BaseTab>& fields) {
        fields.Add("titleText", &BaseTab::titleText).Required();
        fields.Add("bgImage", &BaseTab::bgImage).Required();
        fields.Add("selectedSprite", &BaseTab::selectedSprite);
        fields.Add("unselectedSprite", &BaseTab::unselectedSprite);
        fields.Add("setBGNativeSize", &BaseTab::setBGNativeSize);
        fields.template Needs<Button>();
    }

    const T& Data() const { return data; }
    virtual void SetData(const T& value) { data = value; }
    void SetTitle(const std::string& title) { titleText->SetText(StringExtension::WithLineBreaks(title)); }

    // Changes only the flag and the look and raises no event, so the group can call it without
    // setting off another selection.
    void SetSelect(bool isSelect) {
        isSelected = isSelect;
        bgImage->SetSprite(isSelect ? selectedSprite : unselectedSprite);
        // Has to follow the sprite change, as the native size is that of the current sprite.
        if (setBGNativeSize) bgImage->SetNativeSize();
    }

    virtual void OnClick() {
        // A click on the selected tab is dropped, so the value is not displayed again.
        if (!isSelected) OnSelect.Raise(*this);
    }

    Event<BaseTab&> OnSelect;

protected:
    void OnStart() override { Object().template Get<Button>()->OnClick.Subscribe(this, &BaseTab::OnClick); }

private:
    Ref<Text> titleText;
    Ref<Image> bgImage;
    Ref<Sprite> selectedSprite, unselectedSprite;
    bool setBGNativeSize = false;
    bool isSelected = false;
    T data{};
};

/// A popup with a tab for each of the values that it has when it is set up.
template <class T>
class GroupGUI : public BasePopupGUI {
public:
    static void Describe(Fields<GroupGUI>& fields) {
        fields.template Inherit<BasePopupGUI>();
        fields.Add("tabPrefab", &GroupGUI::tabPrefab).Required();
        fields.Add("tabsParent", &GroupGUI::tabsParent).Required();
    }

    void Open() override {
        BasePopupGUI::Open();
        // Each opening starts at this index again, not at the tab used last, and displays its
        // value anew.
        SetTab(OpenTabIndex());
    }

    /// Does nothing when there is no such tab.
    void SetTab(int index) {
        // The signed size keeps -1 from turning into a huge unsigned number. With three tabs, 0 to
        // 2 are accepted, and other values leave the selection as it is.
        if (index >= 0 && index < std::ssize(tabs)) SetSelectedTab(*tabs[index]);
    }

    void SetSelectedTab(BaseTab<T>& tab) {
        // Deselecting comes first so that choosing the same tab again leaves it selected; in the
        // reverse order it would end up unselected.
        if (selectedTab) selectedTab->SetSelect(false);
        selectedTab = &tab;
        tab.SetSelect(true);
        Display(tab.Data());
    }

    void SetPosition(int position) { GoTo(position); }

protected:
    void SetUp() override {
        BasePopupGUI::SetUp();
        SetDatas(Datas());
    }

    virtual std::vector<T> Datas() const = 0;
    /// One for each value.
    virtual std::vector<std::string> Titles() const = 0;
    virtual void Display(const T& data) = 0;
    virtual int OpenTabIndex() const { return 0; }
    virtual void GoTo(int /*position*/) {}

private:
    void SetDatas(const std::vector<T>& datas) {
        const std::vector<std::string> titles = Titles();
        for (size_t i = 0; i < datas.size(); ++i) {
            BaseTab<T>& tab = tabPrefab.Instantiate(tabsParent);
            tab.OnSelect.Subscribe(this, &GroupGUI::OnSelectTab);
            tab.SetData(datas[i]);
            tab.SetSelect(false);
            // Too few titles throw here instead of reading past the end: three values with two
            // titles fail at index 2. Surplus titles are ignored.
            tab.SetTitle(titles.at(i));
            // Pushed in the order of the values, so the index in `SetTab` is also the index of the
            // value.
            tabs.push_back(&tab);
        }
    }
    void OnSelectTab(BaseTab<T>& tab) { SetSelectedTab(tab); }

    Template<BaseTab<T>> tabPrefab;
    Ref<SceneObject> tabsParent;
    std::vector<Ref<BaseTab<T>>> tabs;
    Ref<BaseTab<T>> selectedTab;
};

}  // namespace LumoExtension::GUI
