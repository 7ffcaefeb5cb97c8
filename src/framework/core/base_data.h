#pragma once

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "engine/content/asset.h"

class Sprite;

/// An authored record, shared and read-only. What changes about it is saved under a key made from its `ID`.
class BaseData : public Asset {
public:
    static void Describe(Fields<BaseData>& fields);

    bool HasSameID(const BaseData& data) const { return ID == data.ID; }
    bool HasSameID(std::string_view compareID) const { return ID == compareID; }

    std::string ID;
    std::string Name;
    std::string Description;
    Ref<Sprite> Avatar;
    int SortPriority = 0;  ///< For authors only.
};

/// The titles under which an authoring tool groups a record's fields.
namespace BaseDataConst {
inline constexpr char InfoGroup[] = "Infors";
inline constexpr char NameGroup[] = "Infors/Name";
inline constexpr char IDGroup[] = "Infors/ID";
inline constexpr char DescriptionGroup[] = "Infors/Description";
}  // namespace BaseDataConst

/// A record that is an ordered list of other records.
template <class T>
class ListBaseData : public BaseData {
public:
    static void Describe(Fields<ListBaseData>& fields) {
        fields.template Inherit<BaseData>();
        fields.Add("Datas", &ListBaseData::Datas);
        fields.Add("DataFolder", &ListBaseData::DataFolder);
        fields.Add("AvatarsFolder", &ListBaseData::AvatarsFolder);
        fields.Check("Datas", "has an empty entry", [](const ListBaseData& list) {
            return std::ranges::all_of(list.Datas, [](const Ref<T>& data) { return data.Get() != nullptr; });
        });
        // Only the first could be found, and both would keep their state under the same keys.
        fields.Check("Datas", "holds two records with one ID", [](const ListBaseData& list) {
            std::vector<std::string_view> ids;
            for (const Ref<T>& data : list.Datas) {
                if (data) ids.push_back(data->ID);
            }
            std::ranges::sort(ids);
            return std::ranges::adjacent_find(ids) == ids.end();
        });
    }

    /// The first entry with that ID, or none.
    T* GetData(std::string_view id) const {
        const int index = IndexOf(id);
        return index < 0 ? nullptr : Datas[index].Get();
    }
    bool Has(std::string_view id) const { return IndexOf(id) >= 0; }
    /// -1 when no entry has its ID.
    int GetIndex(const BaseData& baseData) const { return IndexOf(baseData.ID); }

    std::vector<Ref<T>> Datas;
    std::string DataFolder, AvatarsFolder;  ///< For authors only.

private:
    int IndexOf(std::string_view id) const {
        const auto found = std::ranges::find_if(Datas, [id](const Ref<T>& data) { return data->HasSameID(id); });
        return found == Datas.end() ? -1 : static_cast<int>(found - Datas.begin());
    }
};

/// An amount of a record.
template <class T>
struct QuantityData {
    static void Describe(Fields<QuantityData>& fields) {
        fields.Add("Data", &QuantityData::Data).Required();
        fields.Add("Quantity", &QuantityData::Quantity);
    }

    Ref<T> Data;
    int Quantity = 0;
};
