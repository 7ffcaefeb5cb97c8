/*
 * Shows a long list with few rows by moving and rebinding them as the view scrolls. `Start`
 * measures one row, sizes the content for the whole list, subscribes to the scroll event and calls
 * `Refresh`, which later scrolling calls again. `pitch` turns positions into indexes, so it must
 * be set before `RowsThatFit` is used.
 */
#include "engine/ui/recycling_list.h"

void RecyclingListBase::Start(ScrollRect& view, int itemCount, int firstIndex, Template<RecyclingRowBase> row,
                              bool mayGrow) {
    scroll = &view;
    count = itemCount;
    rowTemplate = row;
    createMoreIfNeeded = mayGrow;
    if (count == 0) return;

    AddRow();
    pitch = std::max(rows.front()->CurrentHeight() + spacing, 1.0f);
    while (std::ssize(rows) < RowsThatFit()) AddRow();

    const float height = count * pitch - spacing;
    const float travel = std::max(height - view.GetRectTransform().Size().y, 0.0f);
    RectTransform& content = view.Content();
    content.SetAnchors({0, 1}, {1, 1});
    content.SetPivot({0.5f, 1});
    content.SetSizeDelta({0, height});
    content.SetAnchoredPosition({0, std::clamp(firstIndex * pitch, 0.0f, travel)});

    view.OnScrolled.Subscribe(this, &RecyclingListBase::Refresh);
    Refresh();
}

int RecyclingListBase::RowsThatFit() const {
    // The extra row covers the case of rows cut off at both edges: a view of 500 with a pitch of
    // 120 gives 5 + 1 rows.
    return std::min(count, static_cast<int>(std::ceil(scroll->GetRectTransform().Size().y / pitch)) + 1);
}

void RecyclingListBase::AddRow() {
    RecyclingRowBase& row = rowTemplate.Instantiate(&scroll->Content().Object());
    row.Object().SetActive(true);
    RectTransform& rect = row.GetRectTransform();
    const Vector2 size{row.CurrentWidth(), row.CurrentHeight()};
    rect.SetAnchors({0.5f, 1}, {0.5f, 1});
    rect.SetPivot({0.5f, 1});
    rect.SetSize(size);
    rows.push_back(&row);
}

void RecyclingListBase::Refresh() {
    while (createMoreIfNeeded && std::ssize(rows) < RowsThatFit()) AddRow();

    const int shown = static_cast<int>(rows.size());
    const int first = std::clamp(static_cast<int>(scroll->Content().AnchoredPosition().y / pitch), 0, count - shown);
    for (int index = first; index < first + shown; ++index) {
        // With 6 rows, moving `first` from 0 to 1 keeps rows 1 to 5 and gives row 0 item 6.
        RecyclingRowBase& row = *rows[index % shown];
        if (row.CurrentIndex() == index) continue;
        row.GetRectTransform().SetAnchoredPosition({0, -index * pitch});
        Bind(row, index);
    }
}
