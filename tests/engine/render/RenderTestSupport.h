/*
 * Helpers shared by the render tests: a behaviour that records the calls made to it by name, and a
 * field context that knows an asset folder but no objects. A test calls Register() so that the
 * registry can find the recorder's methods by name, then points the journal at a list of its own.
 */
#pragma once
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Behaviour.h"
#include "engine/core/FieldCodec.h"
#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/core/Time.h"

namespace engine::test {

/// Writes down every animation event or message it receives as "<method>" or "<method>:<arg>".
class EventLog : public Behaviour {
 public:
  // One list for all instances, so calls on several objects keep their common order. The test owns
  // the list, and null turns recording off.
  static inline std::vector<std::string>* journal = nullptr;
  std::function<void(EventLog&, const std::string&)> onCall;

  // Records first, so onCall already finds its own call in the journal.
  void Note(const std::string& what) {
    if (journal) journal->push_back(what);
    if (onCall) onCall(*this, what);
  }
  void A() { Note("A"); }
  void B() { Note("B"); }
  void C() { Note("C"); }
  void Mid() { Note("Mid"); }
  void End() { Note("End"); }
  void Take(int v) { Note("Take:" + std::to_string(v)); }

  static void Register() {
    Registry::Instance()
        .Behaviour<EventLog>("EventLog")
        .Method("A", &EventLog::A)
        .Method("B", &EventLog::B)
        .Method("C", &EventLog::C)
        .Method("Mid", &EventLog::Mid)
        .Method("End", &EventLog::End)
        .Method("Take", &EventLog::Take);
  }
};

/// A field context for codec tests: assets below `root`, no object references.
class AssetContext : public FieldContext {
 public:
  explicit AssetContext(std::filesystem::path root) : root_(std::move(root)) {}
  GameObject* ResolveObject(std::string_view id) override {
    throw FieldError("no object with id '" + std::string(id) + "'");
  }
  std::string ReferenceTo(const GameObject*) override { return {}; }
  std::filesystem::path AssetRoot() const override { return root_; }

 private:
  std::filesystem::path root_;
};

}  // namespace engine::test
