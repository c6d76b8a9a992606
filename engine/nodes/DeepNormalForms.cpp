// The deep normal forms of the shared nodes met during one outermost deep normalisation.
#include "engine/nodes/DeepNormalForms.h"

#include <vector>

#include "engine/core/QuirelleAssert.h"
#include "engine/nodes/HeldNodeSet.h"
#include "engine/nodes/RValue.h"

namespace {

struct DeepNormalFormTable {
  HeldNodeSet nodes;
  // By the nodes' numbers.
  std::vector<SymScalar> forms;
};

// The table of the outermost deep normalisation running on this thread, null between runs.
thread_local DeepNormalFormTable* deepNormalFormsRunning = nullptr;

}  // namespace

SymScalar DeepNormalForms::Of(const RValue& node, Compute compute) {
  if (!deepNormalFormsRunning) {
    // Most runs are short: the table's storage serves the thread's next run.
    thread_local DeepNormalFormTable table;
    struct Ending {
      ~Ending() {
        table.nodes.Clear();
        table.forms.clear();
        deepNormalFormsRunning = nullptr;
      }
    } ending;
    deepNormalFormsRunning = &table;
    return compute(node);
  }
  // A node held once is reached once, through its one holder; a leaf costs less to normalise
  // than to look up.
  if (node.ReferenceCount() <= 1 || node.OperandCount() == 0) return compute(node);
  DeepNormalFormTable& table = *deepNormalFormsRunning;
  if (const std::size_t known = table.nodes.Find(&node); known != HeldNodeSet::kAbsent)
    return table.forms[known];
  SymScalar form = compute(node);
  // A tree does not hold itself, so the node cannot have come in while it was normalised.
  const bool added = table.nodes.Insert(SymScalar(const_cast<RValue*>(&node), node.CachedValue()));
  QUIRELLE_ASSERT(added);
  if (added) table.forms.push_back(form);
  return form;
}
