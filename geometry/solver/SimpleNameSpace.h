// A name space that records the names its owning generator takes.
#pragma once

#include <unordered_set>

#include "engine/core/CEString.h"
#include "engine/nodes/NameSpace.h"

class SimpleNameSpace : public NameSpace {
 public:
  // The owner is not owned; only its takes and releases change the record.
  explicit SimpleNameSpace(const NameGenerator* owner) : owner_(owner) {}

  void release(const ZQName& name, const NameGenerator* generator) override;
  bool contains(const ZQName& name) const override;
  bool contains_text(const ZQName&, const CEString& text) const override {
    return names_.count(text) != 0;
  }
  void take(const ZQName& name, const NameGenerator* generator) override;
  void clear(const NameGenerator* generator) override;
  void clear_all() override { names_.clear(); }

  const NameGenerator* owner() const { return owner_; }

 protected:
  bool owned_by(const NameGenerator* generator) const { return generator == owner_; }

  const NameGenerator* owner_;
  // Hashed: every build takes fresh names, so a long session holds many.
  std::unordered_set<CEString> names_;
};
