// A name space that records the names its owning generator takes.
#pragma once

#include "engine/core/CEStringList.h"
#include "engine/nodes/NameSpace.h"

class SimpleNameSpace : public NameSpace {
 public:
  // The owner is not owned; only its takes and releases change the record.
  explicit SimpleNameSpace(const NameGenerator* owner) : owner_(owner) {}

  void release(const ZQName& name, const NameGenerator* generator) override;
  bool contains(const ZQName& name) const override;
  void take(const ZQName& name, const NameGenerator* generator) override;
  void clear(const NameGenerator* generator) override;
  void clear_all() override { names_.DeleteAll(); }

  const NameGenerator* owner() const { return owner_; }

 protected:
  bool owned_by(const NameGenerator* generator) const { return generator == owner_; }

  const NameGenerator* owner_;
  CEStringList names_;
};
