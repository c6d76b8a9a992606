// The inner nodes of a tree, bottom up, found without recursion.
#include "engine/nodes/BottomUpNodes.h"

#include <cstddef>
#include <unordered_set>
#include <utility>

#include "engine/nodes/RValue.h"
#include "engine/nodes/SymScalarFunctional.h"

namespace {

// The operand handles of one node, intermediate variables' definitions included.
class OperandsOf : public SymScalarFunctional {
 public:
  explicit OperandsOf(SymScalar& handle) { WalkOperands(handle); }
  bool EntersIntermediateVariables() override { return true; }
  void Visit(SymScalar& handle) override {
    if (handle.Node()) operands.push_back(handle);
  }
  void Apply(SymScalar&) override {}

  std::vector<SymScalar> operands;
};

}  // namespace

std::vector<SymScalar> InnerNodesBottomUp(const SymScalar& root) {
  struct Frame {
    SymScalar handle;
    std::vector<SymScalar> operands;
    std::size_t next = 0;
  };
  std::vector<SymScalar> order;
  if (!root.Node()) return order;
  std::unordered_set<const RValue*> seen{root.Node()};
  std::vector<Frame> stack;
  SymScalar top(root);
  stack.push_back({top, OperandsOf(top).operands});
  while (!stack.empty()) {
    Frame& frame = stack.back();
    if (frame.next == frame.operands.size()) {
      order.push_back(std::move(frame.handle));
      stack.pop_back();
      continue;
    }
    SymScalar operand = frame.operands[frame.next++];
    if (!seen.insert(operand.Node()).second) continue;
    std::vector<SymScalar> below = OperandsOf(operand).operands;
    if (below.empty()) continue;
    stack.push_back({std::move(operand), std::move(below)});
  }
  return order;
}
