#pragma once

#include <cstdint>

#include "framework/core/list_extension.h"

namespace LumoExtension {

namespace RandomExtension {

/// True with that chance, which is never less than 1 in 10,000.
inline bool Bool(float ratio) { return Random().Value() < std::clamp(ratio, 0.0001f, 1.0f); }

}  // namespace RandomExtension

template <class T>
struct WeightData {
    T Data{};
    int Weight = 0;
};

template <class T>
class WeightRandomer {
public:
    void AddItem(T data, int weight) { items.push_back({std::move(data), weight}); }

    /// Each item wins in proportion to its weight. With no weight of 1 or more, all are equally likely; with no items,
    /// the default value.
    T GetRandomItem() const {
        int64_t total = 0;
        for (const WeightData<T>& item : items) total += std::max(item.Weight, 0);
        if (total == 0) return ListExtension::RandomElement(items).Data;

        auto item = items.begin();
        for (int64_t draw = Random().Bits() % total; draw >= item->Weight; ++item) draw -= std::max(item->Weight, 0);
        return item->Data;
    }

private:
    std::vector<WeightData<T>> items;
};

/// Hands out every element of a list once, in random order, before any again. The list must outlive it.
template <class T>
class UniquePopList {
public:
    explicit UniquePopList(const std::vector<T>& list) : source(&list) {}

    void SetSource(const std::vector<T>& list) {
        source = &list;
        clone.clear();
    }

    T Pop() {
        if (clone.empty()) clone = ListExtension::Clone(*source);
        return ListExtension::PopRandomElement(clone);
    }

private:
    const std::vector<T>* source;
    std::vector<T> clone;
};

}  // namespace LumoExtension
