/*
 * Describes a record's authored fields; only ID is constrained, because lookups and saved keys
 * depend on it.
 */
#include "framework/core/base_data.h"

#include "engine/content/fields.h"
#include "engine/render/sprite.h"

void BaseData::Describe(Fields<BaseData>& fields) {
    fields.Add("ID", &BaseData::ID).NotEmpty();
    fields.Add("Name", &BaseData::Name);
    fields.Add("Description", &BaseData::Description);
    fields.Add("Avatar", &BaseData::Avatar);
    fields.Add("SortPriority", &BaseData::SortPriority);
}
