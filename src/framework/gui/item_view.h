#pragma once

#include <vector>

#include "engine/content/template.h"

namespace LumoExtension::GUI {

/// A row that shows one value. For a record, `T` is a `Ref` to it.
template <class T>
class ItemView : public Component {
public:
    const T& HoldingData() const { return holdingData; }
    /// Its position in the list displayed last.
    int Index() const { return position; }

    virtual void SetData(const T& data, int index) {
        holdingData = data;
        position = index;
        ResetView();
    }
    /// Draws the value.
    virtual void ResetView() {}

private:
    T holdingData{};
    int position = 0;
};

/// Fills a parent with rows `T`, each an `ItemView<S>`. Rows are reused, authored ones first, and never destroyed.
template <class T, class S>
class ListItemView : public Component {
public:
    static void Describe(Fields<ListItemView>& fields) {
        fields.Add("itemPrefab", &ListItemView::itemPrefab).Required();
        fields.Add("itemParent", &ListItemView::itemParent).Required();
    }

    /// In display order.
    const std::vector<Ref<T>>& UsingItems() const { return usingItems; }

    template <class Z>
    void Display(const std::vector<Z>& datas) {
        CollectAuthoredRows();
        usingItems.insert(usingItems.end(), unuseItems.begin(), unuseItems.end());
        unuseItems.clear();
        while (usingItems.size() < datas.size()) {
            T& item = itemPrefab.Instantiate(itemParent);
            OnItemSpawned(item);
            usingItems.push_back(&item);
        }
        for (int i = 0; i < std::ssize(datas); ++i) {
            T& item = *usingItems[i];
            item.Object().SetActive(true);
            static_cast<ItemView<S>&>(item).SetData(datas[i], i);
            item.Object().SetSiblingIndex(i);
            OnItemDisplayed(item, i);
        }
        for (; usingItems.size() > datas.size(); usingItems.pop_back()) {
            usingItems.back()->Object().SetActive(false);
            unuseItems.push_back(usingItems.back());
        }
        OnDisplay();
    }

    /// Draws the rows again with the values they hold.
    void ResetView() {
        for (ItemView<S>* item : usingItems) item->ResetView();
    }

    void AddUseItem(T& item) { Adopt(item, usingItems, true); }
    void AddUnuseItem(T& item) { Adopt(item, unuseItems, false); }

protected:
    void OnCreate() override { CollectAuthoredRows(); }
    virtual void OnDisplay() {}
    /// Before the row's first value.
    virtual void OnItemSpawned(T& /*item*/) {}
    virtual void OnItemDisplayed(T& /*item*/, int /*index*/) {}

    Template<T> itemPrefab;
    Ref<SceneObject> itemParent;

private:
    /// Only once, as a list may be displayed before it is first activated.
    void CollectAuthoredRows() {
        if (std::exchange(hasCollected, true)) return;
        for (T* item : itemParent->GetAllInChildren<T>()) unuseItems.push_back(item);
    }

    void Adopt(T& item, std::vector<Ref<T>>& list, bool active) {
        CollectAuthoredRows();
        item.Object().SetParent(itemParent, false);
        list.push_back(&item);
        item.Object().SetActive(active);
    }

    std::vector<Ref<T>> unuseItems, usingItems;
    bool hasCollected = false;
};

}  // namespace LumoExtension::GUI
