// The walk that recomputes the cached values of a tree from the current values of its variables.
#include "engine/simplify/ZQRealReevaluateFunctional.h"

#include <cstddef>
#include <cstdint>
#include <deque>
#include <optional>
#include <vector>

#include "engine/core/AlgebraException.h"
#include "engine/core/QuirelleAssert.h"
#include "engine/nodes/HeldNodeSet.h"
#include "engine/nodes/NodeKind.h"
#include "engine/nodes/RVVariable.h"
#include "engine/nodes/RValue.h"
#include "engine/simplify/HandedOutTree.h"

namespace {

// The refresh of one handle, shared by both walks.
void Refresh(SymScalar& handle) {
  RValue* node = handle.Node();
  const ZQReal value = node->ComputeValue();
  // A bound variable computes as what it is bound to; handing that back to the node would
  // overwrite the variable's own value, which it takes again when unbound.
  const std::int32_t code = node->TypeCode();
  const bool variableCode =
      code == CodeOf(NodeKind::Variable) || code == CodeOf(NodeKind::StringDimensionVariable);
  const auto* variable = variableCode ? dynamic_cast<const RVVariable*>(node) : nullptr;
  QUIRELLE_ASSERT(variableCode || dynamic_cast<const RVVariable*>(node) == nullptr);
  if (variable && variable->IsBound()) {
    handle.SetCachedValue(value);
    return;
  }
  handle.SetValue(value);
}

bool IsIntermediate(const RValue* node) {
  return node->TypeCode() == CodeOf(NodeKind::IntermediateVariable);
}

// A node whose walk hands out no operand and polls nothing: what OperandCount calls a leaf, a
// number, a variable that is not bound.
bool IsLeaf(const RValue& node) {
  const std::int32_t code = node.TypeCode();
  if (code >= CodeOf(NodeKind::Integer) && code <= CodeOf(NodeKind::Pi)) return true;
  if (code == CodeOf(NodeKind::IntermediateVariable)) return false;
  if (node.OperandCount() == 0) return true;
  if (code != CodeOf(NodeKind::Variable)) return false;
  const auto* variable = dynamic_cast<const RVVariable*>(&node);
  return variable && !variable->IsBound();
}

// Gathers the operand handles a node hands out, in its order and with its cancel polls.
class OperandGatherer : public SymScalarFunctional {
 public:
  explicit OperandGatherer(std::vector<SymScalar*>& out) : out_(out) {}
  bool EntersIntermediateVariables() override { return true; }
  void Visit(SymScalar& handle) override { out_.push_back(&handle); }
  void Apply(SymScalar&) override {}

 private:
  std::vector<SymScalar*>& out_;
};

[[maybe_unused]] bool HandsOutNothing(RValue& node) {
  std::vector<SymScalar*> operands;
  OperandGatherer gather(operands);
  node.ForEachOperand(gather);
  return operands.empty() && !node.IntermediateDefinitionHandle() && !node.IntermediateNameHandle();
}

// One node whose operands are being walked: OnceIntoEachIVRecurseFirstSymScalarFunctional's
// Visit and RecurseFirst unrolled.
struct Frame {
  enum Stage : unsigned char { kOperands, kDefinition, kName };

  SymScalar* handle = nullptr;
  std::size_t next = 0;
  std::size_t end = 0;
  std::size_t begin = 0;
  bool intermediate = false;
  // Whether the node could be reached again: it then joins the set of walked nodes.
  bool shared = false;
  Stage stage = kOperands;
  // The copy an intermediate variable's definition or name is refreshed through; only
  // intermediate variables make one (a default handle would allocate its integer 0).
  std::optional<SymScalar> copy;
};

class ReevaluateWalk {
 public:
  void Run(SymScalar& root) {
    DepthHeld depth{entered_};
    Visit(root, false);
    while (!frames_.empty()) Step();
  }

  void Reset() {
    frames_.clear();
    operands_.clear();
    seen_.Clear();
  }

 private:
  // Leaves what the walk entered of the depth guard, also when it stops by an exception.
  struct DepthHeld {
    ~DepthHeld() {
      for (; entered > 0; --entered) WalkDepthGuard::Leave();
    }
    int& entered;
  };

  // OnceIntoEachIVRecurseFirstSymScalarFunctional::Visit; a node to be walked gets a frame.
  void Visit(SymScalar& handle, bool inIntermediate) {
    RValue* node = handle.Node();
    if (!node) return;
    const bool intermediate = IsIntermediate(node);
    if (!intermediate && node->OperandCount() == 0) {
      Push(handle, false, false);
      return;
    }
    // A node with one holder is held by this handle alone, which the walk reaches once; only
    // an intermediate variable's definition is reached twice, in place and through a copy.
    const bool shared = inIntermediate || node->ReferenceCount() > 1;
    if (shared && seen_.Contains(node)) {
      Refresh(handle);
      return;
    }
    Push(handle, intermediate, shared);
  }

  void Push(SymScalar& handle, bool intermediate, bool shared) {
    WalkDepthGuard::Enter();
    ++entered_;
    Frame& frame = frames_.emplace_back();
    frame.handle = &handle;
    frame.intermediate = intermediate;
    frame.shared = shared;
    frame.begin = frame.next = operands_.size();
    OperandGatherer gather(operands_);
    handle.Node()->ForEachOperand(gather);
    frame.end = operands_.size();
    // The operands' handles and nodes are scattered over the heap: fetch them all at once
    // rather than one miss after another as the walk reaches each.
    for (std::size_t at = frame.begin; at < frame.end; ++at) __builtin_prefetch(operands_[at]);
    for (std::size_t at = frame.begin; at < frame.end; ++at)
      __builtin_prefetch(operands_[at]->Node());
  }

  void Step() {
    Frame& frame = frames_.back();
    if (frame.next < frame.end) {
      SymScalar* operand = operands_[frame.next++];
      Visit(*operand, frame.intermediate);
      return;
    }
    RValue* node = frame.handle->Node();
    switch (frame.stage) {
      case Frame::kOperands:
        WalkDepthGuard::Leave();
        --entered_;
        operands_.resize(frame.begin);
        if (frame.intermediate) {
          frame.stage = Frame::kDefinition;
          if (SymScalar* definition = node->IntermediateDefinitionHandle()) {
            frame.copy.emplace(*definition);
            Visit(*frame.copy, false);
            return;
          }
        }
        break;
      case Frame::kDefinition: *node->IntermediateDefinitionHandle() = *frame.copy; break;
      case Frame::kName: *node->IntermediateNameHandle() = *frame.copy; break;
    }
    if (frame.intermediate && frame.stage == Frame::kDefinition) {
      frame.stage = Frame::kName;
      if (SymScalar* name = node->IntermediateNameHandle()) {
        frame.copy.emplace(*name);
        Visit(*frame.copy, false);
        return;
      }
    }
    Refresh(*frame.handle);
    if (frame.shared) seen_.Insert(*frame.handle);
    frames_.pop_back();
  }

  std::deque<Frame> frames_;
  std::vector<SymScalar*> operands_;
  HeldNodeSet seen_;
  // The depth guard's entries not yet left; 0 between runs.
  int entered_ = 0;
};

}  // namespace

bool ZQRealReevaluateFunctional::EntersIntermediateVariables() {
  return true;
}

bool ZQRealReevaluateFunctional::UpdatesIntermediateVariables() {
  return true;
}

void ZQRealReevaluateFunctional::Apply(SymScalar& handle) {
  Refresh(handle);
}

void ZQRealReevaluateFunctional::OnRevisit(SymScalar& handle) {
  Apply(handle);
}

void ReevaluateTree(SymScalar& root) {
  // A handed-out tree whose owner can prove it unchanged is refreshed by the owner.
  if (root.Node() && root.Node()->HandedOut() && ReevaluateHandedOut(root)) return;
  // A root without operands (a number, an unbound variable: most bound expressions) is the
  // walk's one frame, entered, left and refreshed: no stack, no set of walked nodes.
  if (RValue* node = root.Node(); node && IsLeaf(*node)) {
    QUIRELLE_ASSERT(HandsOutNothing(*node));
    WalkDepthGuard::Enter();
    WalkDepthGuard::Leave();
    Refresh(root);
    return;
  }
  // The stack and set are kept per thread between runs; a run started from inside another
  // (a value computed by re-evaluating) gets its own.
  thread_local ReevaluateWalk kept;
  thread_local bool busy = false;
  if (busy) {
    ReevaluateWalk own;
    own.Run(root);
    return;
  }
  busy = true;
  struct Release {
    ~Release() {
      kept.Reset();
      busy = false;
    }
  } release;
  kept.Run(root);
}
