/*
 * Hands out and retires the slots behind object handles. Freed slots are reused, the latest first,
 * under a raised generation, so handles to the former object stop matching.
 */
#include "engine/core/Object.h"

namespace engine {

std::vector<ObjectTable::Entry>& ObjectTable::Entries() {
  // The one initial entry is the reserved slot 0, so the first object gets slot 1.
  static std::vector<Entry> entries(1);
  return entries;
}

std::vector<uint32_t>& ObjectTable::FreeSlots() {
  static std::vector<uint32_t> freeSlots;
  return freeSlots;
}

Handle ObjectTable::Acquire(Object* obj) {
  auto& entries = Entries();
  auto& freeSlots = FreeSlots();
  uint32_t slot;
  if (!freeSlots.empty()) {
    slot = freeSlots.back();
    freeSlots.pop_back();
  } else {
    slot = static_cast<uint32_t>(entries.size());
    entries.emplace_back();
  }
  entries[slot].object = obj;
  return Handle{slot, entries[slot].generation};
}

void ObjectTable::Release(Handle h) {
  auto& entries = Entries();
  // A default or outdated handle is ignored, so releasing twice can't put a slot on the free list
  // twice.
  if (h.slot == 0 || h.slot >= entries.size() || entries[h.slot].generation != h.generation) return;
  Entry& e = entries[h.slot];
  e.object = nullptr;
  // Generation 0 is skipped so that a default handle never matches a slot.
  if (++e.generation == 0) e.generation = 1;
  FreeSlots().push_back(h.slot);
}

size_t ObjectTable::LiveCount() {
  // Leaves out slot 0: 5 entries with 1 free slot make 3 live objects.
  return Entries().size() - 1 - FreeSlots().size();
}

}  // namespace engine
