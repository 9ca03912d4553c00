#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine {

/// A handle to an engine object: a slot in the object table and the generation that slot had when the handle
/// was made. A handle whose generation no longer matches reads as no object.
struct Handle {
  uint32_t slot = 0;  ///< 0 is never used, so a default handle is none.
  uint32_t generation = 0;
  bool operator==(const Handle&) const = default;
};

class Object;

/// The process-wide table behind every `Ref`: slot -> live object, with generation counters, so a reference
/// to a destroyed object reads as none in O(1).
class ObjectTable {
 public:
  static Handle Acquire(Object* obj);
  static void Release(Handle h);
  static Object* Resolve(Handle h) {
    auto& t = Entries();
    if (h.slot == 0 || h.slot >= t.size()) return nullptr;
    const Entry& e = t[h.slot];
    return e.generation == h.generation ? e.object : nullptr;
  }
  static size_t LiveCount();

 private:
  struct Entry {
    Object* object = nullptr;
    uint32_t generation = 1;
  };
  static std::vector<Entry>& Entries();
  static std::vector<uint32_t>& FreeSlots();
};

/// Base of everything a `Ref` can point at: game objects and their components.
class Object {
 public:
  Object() : handle_(ObjectTable::Acquire(this)) {}
  // A copy is a new object with its own identity.
  Object(const Object&) : handle_(ObjectTable::Acquire(this)) {}
  Object& operator=(const Object&) { return *this; }
  virtual ~Object() { ObjectTable::Release(handle_); }

  Handle handle() const { return handle_; }

 private:
  Handle handle_;
};

}  // namespace engine
