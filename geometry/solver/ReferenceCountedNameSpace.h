// A name space whose names stay taken until every reference to them is given back.
#pragma once

#include <cstdint>
#include <map>

#include "geometry/solver/SimpleNameSpace.h"

class ReferenceCountedNameSpace : public SimpleNameSpace {
 public:
  explicit ReferenceCountedNameSpace(const NameGenerator* owner) : SimpleNameSpace(owner) {}

  // One reference fewer; the name is free when none is left.
  void release(const ZQName& name, const NameGenerator* generator) override;
  // A name already taken keeps its count.
  void take(const ZQName& name, const NameGenerator* generator) override;
  bool add_reference(const ZQName& name, const NameGenerator* generator) override;

  // The references the name holds; 0 for a name never taken.
  std::int32_t references(const ZQName& name) const;

 private:
  // Clearing leaves the counts: a name taken again starts at 1 anyway.
  std::map<CEString, std::int32_t> counts_;
};
