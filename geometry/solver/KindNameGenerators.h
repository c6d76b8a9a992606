// The generators of new quantity names by kind: distances a, b, ..., angles theta, ..., and the
// tuples of coordinate and coefficient names.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/nodes/NameGenerator.h"
#include "engine/nodes/ZQName.h"
#include "geometry/solver/SubscriptNameArrayGenerator.h"

class NameSpace;

// Every generator shares one space, so a name taken there is taken for every kind. A kind
// generator's own takes record nothing in it: a name becomes taken when its symbol is made.
class KindNameGenerators {
 public:
  static constexpr std::int32_t kKinds = 27;
  // The plain prefix-and-counter names of the mechanics model.
  static constexpr std::int32_t kMechanicsKind = 26;

  // Makes the generators of every kind on the space (not owned).
  explicit KindNameGenerators(NameSpace* space);

  // The kind's next free name, from its first candidate when restart is set; the empty plain
  // name for a kind without a generator.
  ZQName next_name(std::int32_t kind, bool restart);
  // The kind's first tuple of free names, one per letter; names are left as they are for a
  // kind without a tuple generator.
  void name_array(std::int32_t kind, std::vector<ZQName>& names);

  // The kind's generator, or null.
  NameGenerator* generator(std::int32_t kind) const;

 private:
  std::array<std::unique_ptr<NameGenerator>, kKinds> names_;
  std::array<std::unique_ptr<SubscriptNameArrayGenerator>, kKinds> arrays_;
};
