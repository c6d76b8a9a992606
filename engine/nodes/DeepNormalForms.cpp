// The deep normal forms of the shared nodes met during one outermost deep normalisation.
#include "engine/nodes/DeepNormalForms.h"

#include <unordered_map>

#include "engine/nodes/RValue.h"

namespace {

struct DeepNormalFormEntry {
  // Holds the node, so that its address stays its own for the run.
  SymScalar node;
  SymScalar form;
};

using DeepNormalFormTable = std::unordered_map<const RValue*, DeepNormalFormEntry>;

// The table of the outermost deep normalisation running on this thread, null between runs.
thread_local DeepNormalFormTable* deepNormalFormsRunning = nullptr;

}  // namespace

SymScalar DeepNormalForms::Of(const RValue& node, Compute compute) {
  if (!deepNormalFormsRunning) {
    DeepNormalFormTable table;
    struct Ending {
      ~Ending() { deepNormalFormsRunning = nullptr; }
    } ending;
    deepNormalFormsRunning = &table;
    return compute(node);
  }
  // A node held once is reached once: through its one holder.
  if (node.ReferenceCount() <= 1) return compute(node);
  if (const auto found = deepNormalFormsRunning->find(&node);
      found != deepNormalFormsRunning->end())
    return found->second.form;
  SymScalar form = compute(node);
  RValue* held = const_cast<RValue*>(&node);
  deepNormalFormsRunning->emplace(&node,
                                  DeepNormalFormEntry{SymScalar(held, node.CachedValue()), form});
  return form;
}
