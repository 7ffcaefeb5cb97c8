/*
 * Hands each `Referable` a slot and that slot's current generation. Expiry raises the generation,
 * so that handles made earlier stop matching even after the slot is used again.
 */
#include "engine/core/ref.h"

#include <cstdlib>

#include "engine/core/engine_local.h"
#include "engine/core/log.h"
#include "engine/core/names.h"

namespace {
std::vector<uint32_t> freeSlots;
EngineLocal<int> lastInstanceId;
}  // namespace

Referable::Referable() : instanceId(++*lastInstanceId) {
    if (freeSlots.empty()) {
        freeSlots.push_back(Lifetime::generations.size());
        // Generations start at 1, because 0 marks an empty `Lifetime`.
        Lifetime::generations.push_back(1);
    }
    lifetime.slot = freeSlots.back();
    lifetime.generation = Lifetime::generations[lifetime.slot];
    freeSlots.pop_back();
}

Referable::~Referable() { Expire(); }

void Referable::Expire() {
    // An object may expire early and again in its destructor; this check frees the slot only once.
    if (!lifetime.IsAlive()) return;
    // A slot whose count has gone all the way round is retired: 0 matches nothing.
    if (++Lifetime::generations[lifetime.slot] != 0) freeSlots.push_back(lifetime.slot);
}

void AbortOnEmptyRef(const std::type_info& pointerType) {
    Log::Error("Used an empty reference: {}", FullTypeName(pointerType));
    std::abort();
}
