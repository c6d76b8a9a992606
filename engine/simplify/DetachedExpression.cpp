// A value detached for another thread: the blob round trip that makes one.
#include "engine/simplify/DetachedExpression.h"

#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

#include "engine/core/AlgebraException.h"
#include "engine/core/ZQBufObject.h"
#include "engine/core/ZQReadFile.h"
#include "engine/core/ZQWriteFile.h"
#include "engine/nodes/BottomUpNodes.h"
#include "engine/nodes/HeldNodeSet.h"
#include "engine/nodes/RVVariable.h"
#include "engine/nodes/RValueFactory.h"
#include "engine/nodes/SymScalarFunctional.h"
#include "engine/nodes/ZeroIndexesFunctional.h"
#include "engine/simplify/SymExpressionObject.h"

namespace {

// The scalar's private stream: the count of inner nodes, the inner nodes bottom up, the root.
// Each body then refers only to nodes already written, so no body nests another inner node and
// the reader's depth limit is never reached, however deep the tree is.
void WriteBottomUp(const std::vector<SymScalar>& order, ZQWriteFile& out) {
  // One walk for all, bottom up: each visit stops at the nodes it cleared before.
  ZeroIndexesFunctional zero;
  for (const SymScalar& node : order) {
    SymScalar handle(node);
    zero.Visit(handle);
  }
  out.WriteInt(static_cast<std::int32_t>(order.size()) - 1);
  for (const SymScalar& node : order) node.Write(out);
}

// The operand handles of a node, intermediate variables' definitions included.
class OperandList : public SymScalarFunctional {
 public:
  bool EntersIntermediateVariables() override { return true; }
  void Visit(SymScalar& handle) override { operands.push_back(handle); }
  void Apply(SymScalar&) override {}
  void Of(const SymScalar& node) {
    operands.clear();
    SymScalar handle(node);
    WalkOperands(handle);
  }
  std::vector<SymScalar> operands;
};

// Source and copy have one shape, and the copy's inner nodes were read in the source's order:
// each variable is reached as an operand at the same place in both, or is the root.
bool PairVariables(const std::vector<SymScalar>& order, const std::vector<SymScalar>& held,
                   const SymScalar& copy, DetachedExpression::VariablePairs& pairs) {
  HeldNodeSet seen;
  const auto take = [&](const SymScalar& from, const SymScalar& to) {
    if (!dynamic_cast<const RVVariable*>(from.Node())) return true;
    if (!dynamic_cast<const RVVariable*>(to.Node())) return false;
    if (seen.Insert(from)) pairs.emplace_back(from, to);
    return true;
  };
  if (!take(order.back(), copy)) return false;
  OperandList a, b;
  for (std::size_t i = 0; i < order.size(); ++i) {
    a.Of(order[i]);
    b.Of(i + 1 < order.size() ? held[i] : copy);
    if (a.operands.size() != b.operands.size()) return false;
    for (std::size_t k = 0; k < a.operands.size(); ++k)
      if (a.operands[k].Node() && !take(a.operands[k], b.operands[k])) return false;
  }
  return true;
}

std::optional<SymScalar> ScalarCopy(const SymScalar& source,
                                    DetachedExpression::VariablePairs* pairs) {
  ZQMemWriteFile writer;
  std::vector<SymScalar> order;
  try {
    order = InnerNodesBottomUp(source);
    WriteBottomUp(order, writer);
    writer.BeginWrite();
    WriteBottomUp(order, writer);
  } catch (const AlgebraException&) {
    return std::nullopt;
  }
  const RefCountPtr<ZQBufObject> blob = writer.Buffer();
  if (!blob) return std::nullopt;

  RValueFactory factory;
  ZQMemReadFile reader(blob->Data(), blob->Size(), &factory);
  // A handle takes at least its value kind, its number and its object index.
  constexpr std::int32_t kHandleBytes = 16;
  const std::int32_t inner = reader.ReadCount(kHandleBytes);
  std::vector<SymScalar> held;
  held.reserve(static_cast<std::size_t>(inner));
  for (std::int32_t i = 0; i < inner && !reader.Failed(); ++i) {
    held.emplace_back(nullptr);
    held.back().Read(reader);
  }
  SymScalar copy(nullptr);
  copy.Read(reader);
  if (reader.Failed() || !copy.Node()) return std::nullopt;
  if (pairs) {
    pairs->clear();
    if (held.size() + 1 != order.size() || !PairVariables(order, held, copy, *pairs))
      return std::nullopt;
  }
  return copy;
}

}  // namespace

DetachedExpression::~DetachedExpression() = default;

std::optional<DetachedExpression> DetachedExpression::Detach(const SymExpression& source) {
  DetachedExpression copy;
  if (source.IsEmpty()) return copy;
  if (source.HoldsScalar()) {
    const SymScalar scalar = source.Object()->AsScalar();
    if (scalar.Node()) {
      std::optional<SymScalar> own = ScalarCopy(scalar, nullptr);
      if (!own) return std::nullopt;
      copy.held_ = SymExpression(*own);
      return copy;
    }
  }
  const RefCountPtr<ZQBufObject> blob = source.ToBuffer();
  if (!blob) return std::nullopt;
  if (copy.held_.FromBuffer(*blob) != SymExpressionReadStatus::Ok) return std::nullopt;
  return copy;
}

std::optional<DetachedExpression> DetachedExpression::Detach(const SymScalar& source) {
  return Detach(SymExpression(source));
}

std::optional<DetachedExpression> DetachedExpression::Detach(const SymScalar& source,
                                                             VariablePairs& variables) {
  variables.clear();
  DetachedExpression copy;
  if (!source.Node()) return copy;
  std::optional<SymScalar> own = ScalarCopy(source, &variables);
  if (!own) return std::nullopt;
  copy.held_ = SymExpression(*own);
  return copy;
}

SymExpression DetachedExpression::Release() && {
  return std::exchange(held_, SymExpression());
}

SymScalar DetachedExpression::ReleaseScalar() && {
  const SymExpression held = std::move(*this).Release();
  if (!held.HoldsScalar()) return SymScalar(nullptr);
  return held.Object()->AsScalar();
}
