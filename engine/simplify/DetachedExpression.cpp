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
#include "engine/nodes/RValueFactory.h"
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

std::optional<SymScalar> ScalarCopy(const SymScalar& source) {
  ZQMemWriteFile writer;
  try {
    const std::vector<SymScalar> order = InnerNodesBottomUp(source);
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
      std::optional<SymScalar> own = ScalarCopy(scalar);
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

SymExpression DetachedExpression::Release() && {
  return std::exchange(held_, SymExpression());
}

SymScalar DetachedExpression::ReleaseScalar() && {
  const SymExpression held = std::move(*this).Release();
  if (!held.HoldsScalar()) return SymScalar(nullptr);
  return held.Object()->AsScalar();
}
