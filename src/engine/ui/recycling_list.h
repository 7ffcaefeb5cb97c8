#pragma once

#include <vector>

#include "engine/content/template.h"
#include "engine/ui/scroll_rect.h"

/// What a `RecyclingList` needs of a row, whatever it shows.
class RecyclingRowBase : public CanvasElement {
public:
    virtual float CurrentHeight() const { return GetRectTransform().Size().y; }
    virtual float CurrentWidth() const { return GetRectTransform().Size().x; }
    /// The position in the list of what it shows.
    int CurrentIndex() const { return currentIndex; }

protected:
    int currentIndex = -1;
};

template <class T>
class RecyclingRow : public RecyclingRowBase {
public:
    /// The row now stands for that item.
    virtual void UpdateScrollObject(const T& /*item*/, int index) { currentIndex = index; }
};

/// The part of `RecyclingList` that does not depend on its items.
class RecyclingListBase : public Referable {
public:
    float spacing = 0;  ///< Design units between two rows.

protected:
    void Start(ScrollRect& view, int itemCount, int firstIndex, Template<RecyclingRowBase> row, bool mayGrow);
    virtual void Bind(RecyclingRowBase& row, int index) = 0;

private:
    int RowsThatFit() const;
    void AddRow();
    void Refresh();

    Ref<ScrollRect> scroll;
    Template<RecyclingRowBase> rowTemplate;
    std::vector<Ref<RecyclingRowBase>> rows;  ///< Item `i` is shown by row `i` modulo their number.
    int count = 0;
    float pitch = 1;
    bool createMoreIfNeeded = true;
};

/// Fills a vertical scroll rectangle with rows of one height, of which only those in view exist.
template <class T>
class RecyclingList : public RecyclingListBase {
public:
    /// Call it once. Without `mayGrow` it keeps to the rows that fit now, should the view become larger.
    void Initiate(ScrollRect& view, std::vector<T> data, int firstIndex, Template<RecyclingRow<T>> row, bool mayGrow) {
        items = std::move(data);
        Start(view, static_cast<int>(items.size()), firstIndex, row, mayGrow);
    }

private:
    void Bind(RecyclingRowBase& row, int index) override {
        static_cast<RecyclingRow<T>&>(row).UpdateScrollObject(items[index], index);
    }

    std::vector<T> items;
};
