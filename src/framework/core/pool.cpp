#include "framework/core/pool.h"

#include <map>
#include <typeindex>

#include "engine/content/fields.h"
#include "engine/core/engine_local.h"

namespace LumoExtension {

namespace {
/// The class of the objects that each pool name has stood for, since any of them may be handed out for another.
EngineLocal<std::map<std::string, std::type_index, std::less<>>> classOfPool;
}  // namespace

void RecyclableObject::Describe(Fields<RecyclableObject>& fields) {
    fields.Add("isAutoRecycle", &RecyclableObject::isAutoRecycle);
    fields.Add("unscaledTime", &RecyclableObject::unscaledTime);
    fields.Add("timeAutoRecycle", &RecyclableObject::timeAutoRecycle).AtLeast(0);
    fields.Add("poolName", &RecyclableObject::poolName);
    fields.Check("", "an object may carry only one",
                 [](const RecyclableObject& self) { return self.Object().GetAll<RecyclableObject>().size() == 1; });
    fields.Check("poolName", "is the pool name of an object of another class", [](const RecyclableObject& self) {
        return classOfPool->try_emplace(self.PoolName(), typeid(self)).first->second == typeid(self);
    });
}

void RecyclableObject::Recycle() {
    if (isInPool) return;
    PoolObjects::Ins()->Destroy(*this);
    OnRecycled();
}

void RecyclableObject::OnSpawn() {
    if (isAutoRecycle) StartRoutine(IEAutoRecycle());
}

Routine RecyclableObject::IEAutoRecycle() {
    const Wait life = unscaledTime ? Wait::RealSeconds(timeAutoRecycle) : Wait::Seconds(timeAutoRecycle);
    co_await life;
    Recycle();
}

void PoolObjects::Destroy(RecyclableObject& obj) {
    obj.isInPool = true;
    obj.Object().SetActive(false);
    obj.Object().SetParent(&Object());
    Enqueue(obj);
}

RecyclableObject& PoolObjects::GetNewObject(const Template<RecyclableObject>& prefab) {
    const std::string& name = prefab.Prototype().PoolName();
    RecyclableObject* obj = Dequeue(name);
    if (!obj) {
        obj = &prefab.Instantiate();
        obj->SetPoolName(name);
    }
    obj->Object().SetActive(true);
    obj->isInPool = false;
    obj->OnSpawn();
    return *obj;
}

RecyclableObject* PoolObjects::Dequeue(const std::string& poolName) {
    const auto idle = instantiatedObjects.find(poolName);
    if (idle == instantiatedObjects.end() || idle->second.empty()) return nullptr;
    RecyclableObject* oldest = idle->second.front();
    idle->second.pop_front();
    return oldest;
}

void PoolObjects::Enqueue(RecyclableObject& obj) { instantiatedObjects[obj.PoolName()].push_back(&obj); }

}  // namespace LumoExtension
