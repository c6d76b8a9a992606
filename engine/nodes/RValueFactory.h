// The object-stream factory of expression nodes: an empty node for each type code.
#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/ZQObjectFactory.h"

class RValue;

// Given to the stream reader for expression streams. The node it makes has reference count 0
// until the handle that reads the reference takes it.
class RValueFactory : public ZQObjectFactory {
 public:
  RValueFactory() = default;
  ~RValueFactory() override;

  // A new node of the kind of the code, built by the kind's default constructor, or null for
  // the codes that name no kind (0, 9, 11, 71, anything outside 1 to 72) and for those the
  // factory does not make (53, the counting wrapper, which never stands in a stream). A degree
  // form's code (73 to 79) gives its kind's node in degree mode.
  ZQSequenceableObject* CreateByCode(std::int32_t code) override;

  // Whether the factory makes nodes of the code at all, whichever kinds are linked in.
  static bool IsCreatableCode(std::int32_t code);

  // Nesting depth of the handle reads running on this thread (SymScalar::Read); nodes the
  // factory makes remember it until their body has been read.
  static std::int32_t& HandleReadDepth();

 protected:
  // The empty node of a creatable code; the engine's table of kinds (MakeEmptyNode).
  virtual std::unique_ptr<RValue> MakeNode(std::int32_t code);
};
