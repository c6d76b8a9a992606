// The symbolic scalar handle: node sharing, the value cache and the operations forwarded to the
// node.
#include "engine/nodes/SymScalar.h"

#include <utility>
#include <vector>

#include "engine/core/AlgebraCancel.h"
#include "engine/core/AlgebraException.h"
#include "engine/core/EvaluationStamp.h"
#include "engine/core/WriteStamp.h"
#include "engine/core/ZQReadFile.h"
#include "engine/core/ZQWriteFile.h"
#include "engine/nodes/CanonicalComparison.h"
#include "engine/nodes/NodeKind.h"
#include "engine/nodes/NodeMakers.h"
#include "engine/nodes/RValue.h"
#include "engine/nodes/RValueFactory.h"
#include "engine/nodes/ZeroIndexesFunctional.h"

namespace {

// Kind word of a scalar in a value blob; the deep copy writes the same blob as the value holder.
constexpr std::int32_t kScalarBlobKind = 1;
constexpr double kNearlyZero = 1e-8;

// Set when the thread's queue of pending releases is destroyed; trivially destructible, so it
// can still be read while static handles are released at exit.
thread_local bool releaseQueueGone = false;

struct ReleaseQueue {
  std::vector<RValue*> nodes;
  ~ReleaseQueue() { releaseQueueGone = true; }
};

}  // namespace

void SymScalar::TakeNode(RValue* node) {
  if (!node) return;
  // A new holder of a node inside a stamped tree; its root's holders are the tree's callers.
  if (WriteStamp::Watched(node) && !node->HandedOut()) WriteStamp::Mark();
  node->AddReference();
}

void SymScalar::ReleaseNode(RValue* node) {
  if (!node) return;
  if (node->ReferenceCount() > 1) {
    node->ReleaseReference();
    return;
  }
  // Deleting a node releases its operands, so a deep tree would recurse once per level: a
  // last release met while one is deleting waits in the queue and is deleted here instead.
  thread_local ReleaseQueue pending;
  thread_local bool deleting = false;
  if (deleting) {
    // Handles of static storage are released after the thread's queue is gone: those trees
    // are deleted directly.
    if (releaseQueueGone) {
      node->ReleaseReference();
      return;
    }
    pending.nodes.push_back(node);
    return;
  }
  deleting = true;
  node->ReleaseReference();
  while (!releaseQueueGone && !pending.nodes.empty()) {
    RValue* next = pending.nodes.back();
    pending.nodes.pop_back();
    next->ReleaseReference();
  }
  deleting = false;
}

SymScalar::SymScalar() : SymScalar(0) {}

SymScalar::SymScalar(int value) : SymScalar(MakeIntegerNode(value)) {}

SymScalar::SymScalar(const ZQReal& value) : SymScalar(MakeRealNode(value)) {}

SymScalar::SymScalar(RValue* node) : node_(node) {
  // Taken before the value is computed, so that a cancellation thrown from it frees the node.
  TakeNode(node_);
  try {
    if (node_) value_ = node_->ComputeValue();
  } catch (...) {
    ReleaseNode(node_);
    throw;
  }
}

SymScalar::SymScalar(RValue* node, const ZQReal& value) : node_(node), value_(value) {
  TakeNode(node_);
}

SymScalar::SymScalar(const SymScalar& other) : node_(other.node_), value_(other.value_) {
  TakeNode(node_);
}

SymScalar& SymScalar::operator=(const SymScalar& other) {
  WriteStamp::Note(this);
  if (node_ == other.node_) {
    value_ = other.value_;
    return *this;
  }
  // The new reference is taken first: releasing the old node may free the tree that holds
  // the new one.
  RValue* incoming = other.node_;
  const ZQReal incomingValue = other.value_;
  TakeNode(incoming);
  ReleaseNode(node_);
  node_ = incoming;
  value_ = incomingValue;
  return *this;
}

// The handle moved from is left null: a write to it.
SymScalar::SymScalar(SymScalar&& other) noexcept
    : node_(std::exchange(other.node_, nullptr)), value_(other.value_) {
  WriteStamp::Note(&other);
}

SymScalar& SymScalar::operator=(SymScalar&& other) noexcept {
  WriteStamp::Note(this);
  WriteStamp::Note(&other);
  if (this != &other) {
    RValue* incoming = std::exchange(other.node_, nullptr);
    ReleaseNode(node_);
    node_ = incoming;
    value_ = other.value_;
  }
  return *this;
}

SymScalar::~SymScalar() {
  ReleaseNode(node_);
}

void SymScalar::SetValue(const ZQReal& value) {
  WriteStamp::Note(this);
  value_ = value;
  node_->SetNumericValue(value);
}

void SymScalar::SetValueIfUnlocked(const ZQReal& value) {
  WriteStamp::Note(this);
  value_ = value;
  node_->SetNumericValueIfUnlocked(value);
}

bool SymScalar::IsNearlyZero() const {
  return abs(value_) < ZQReal(kNearlyZero);
}

CEString SymScalar::ConstantValueText(int flags) const {
  if (!node_->IsConstantExpression()) return CEString();
  return node_->ComputeValue().ToString(flags);
}

ZQReal SymScalar::ValueAt(const SymScalar& variable, const ZQReal& value) const {
  RValue* v = variable.node_;
  if (!v || v->TypeCode() != CodeOf(NodeKind::Variable)) return ZQReal(0.0);
  const std::int32_t stamp = EvaluationStamp::Advance();
  v->cachedValue_ = value;
  v->evaluationStamp_ = stamp;
  // While the tree is refreshed the variable keeps the given value rather than its own.
  v->SetValueFeedsCache(false);
  // The variable's cache, and every cache computed from it, hold the given value for this
  // generation: a new one makes them stale, so later evaluations see the variable's own value.
  // Also when the evaluation throws (a cancel, a refused integral).
  struct Restore {
    RValue* variable;
    ~Restore() {
      variable->SetValueFeedsCache(true);
      EvaluationStamp::Advance();
    }
  } restore{v};
  return node_->CurrentValue();
}

ZQReal SymScalar::ValueAtMany(const SymScalar* variables, const ZQReal* values, int count) const {
  const std::int32_t stamp = EvaluationStamp::Advance();
  for (int i = 0; i < count; ++i) {
    RValue* v = variables[i].node_;
    if (!v) continue;
    v->cachedValue_ = values[i];
    v->evaluationStamp_ = stamp;
    // Another thread's evaluation may start a generation while this tree is refreshed; the
    // variables must then keep the given values rather than take their own again.
    v->SetValueFeedsCache(false);
  }
  struct Restore {
    const SymScalar* variables;
    int count;
    ~Restore() {
      for (int i = 0; i < count; ++i)
        if (RValue* v = variables[i].node_) v->SetValueFeedsCache(true);
      EvaluationStamp::Advance();
    }
  } restore{variables, count};
  return node_->CurrentValue();
}

bool SymScalar::IsZero() const {
  return node_->IsZero();
}

bool SymScalar::IsOne() const {
  return node_->IsOne();
}

bool SymScalar::IsEvenRoot() const {
  return node_->IsEvenRoot();
}

void SymScalar::BindZero() {
  node_->BindZero();
}

void SymScalar::UnbindAgain() {
  node_->UnbindAgain();
}

CompareResult SymScalar::Compare(const SymScalar& other,
                                 const SymScalarComparison& comparison) const {
  return node_->Compare(*other.node_, comparison);
}

void SymScalar::SplitNumDen(SymScalar& numerator, SymScalar& denominator) const {
  node_->SplitNumDen(numerator, denominator, 1);
}

bool SymScalar::IsRootOfNegative() const {
  if (node_->TypeCode() != CodeOf(NodeKind::Power)) return false;
  const SymScalar exponent = node_->Operand2();
  if (!exponent.node_->IsOneHalf() && !exponent.node_->IsMinusOneHalf()) return false;
  return node_->Operand1().value_ < ZQReal(0.0);
}

SymScalar SymScalar::RationalSimplify() const {
  SymScalar copy(*this);
  copy.CopyTree();
  SymScalar simplified = copy.node_->RationalSimplify();
  return simplified.node_->NormalizeDeep();
}

void SymScalar::ForEachOperand(SymScalarFunctional& functional) {
  AlgebraCancel::CheckCancel();
  node_->ForEachOperand(functional);
}

CEString SymScalar::AsString(int digits) const {
  return node_->PrintLinear(digits);
}

CEString SymScalar::ToMathMLContent(const MathMLContentOptions& options) const {
  return node_->PrintMathMLContent(options);
}

void SymScalar::CopyTree() {
  if (!node_) return;
  const ZQReal keep = value_;
  *this = node_->CopyTree();
  value_ = keep;
}

bool SymScalar::DeepCopy() {
  if (!node_) return true;
  ZQMemWriteFile writer;
  // Two passes over the same data: one to count, one to store; indexes are reset before each.
  try {
    for (int pass = 0; pass < 2; ++pass) {
      if (pass == 1) writer.BeginWrite();
      ZeroIndexes();
      writer.WriteInt(kScalarBlobKind);
      Write(writer);
    }
  } catch (const AlgebraException&) {
    // Too deep to walk, and so too deep for the stream.
    return false;
  }
  RefCountPtr<ZQBufObject> buffer = writer.Buffer();
  if (writer.Failed() || !buffer) return false;

  RValueFactory factory;
  ZQMemReadFile reader(buffer->Data(), buffer->Size(), &factory);
  const std::int32_t kind = reader.ReadInt();
  SymScalar copy(nullptr);
  if (kind == kScalarBlobKind) copy.Read(reader);
  if (reader.Failed() || kind != kScalarBlobKind || !copy.node_) return false;
  const ZQReal keep = value_;
  *this = std::move(copy);
  value_ = keep;
  return true;
}

void SymScalar::ZeroIndexes() const {
  if (!node_) return;
  // The walk visits handles in place; a copy of this one reaches the same tree.
  SymScalar root(*this);
  ZeroIndexesFunctional walk;
  walk.Visit(root);
}

void SymScalar::Write(ZQWriteFile& out) const {
  out.WriteInt(value_.kind);
  out.WriteDouble(value_.value);
  out.WriteObject(node_);
}

void SymScalar::Read(ZQReadFile& in) {
  const std::int32_t kind = in.ReadInt();
  const double number = in.ReadDouble();
  if (in.Failed()) return;
  if (kind < ZQReal::Finite || kind > ZQReal::Indeterminate) {
    // A value kind the extended reals do not have: nothing of the body can be trusted.
    in.Fail(ZQReadError::BadCount);
    return;
  }

  std::int32_t& depth = RValueFactory::HandleReadDepth();
  const std::int32_t myDepth = ++depth;
  ZQSequenceableObject* object = in.ReadObject();
  --depth;

  RValue* node = dynamic_cast<RValue*>(object);
  if (node && node->readDepth_ == myDepth) {
    // Made by this read: its body is complete now.
    node->readDepth_ = -1;
  } else if (node && node->readDepth_ >= 0) {
    // A node whose body is still being read encloses this handle: taking it would make the
    // tree contain itself.
    in.Fail(ZQReadError::BadReference);
    return;
  }
  if (!node) {
    // A null reference, or an object that is no node: the program writes neither for a handle.
    if (!in.Failed()) in.Fail(ZQReadError::BadReference);
    return;
  }

  WriteStamp::Note(this);
  value_ = kind == ZQReal::Finite ? ZQReal(number) : ZQReal(static_cast<ZQReal::Kind>(kind));
  if (node != node_) {
    TakeNode(node);
    ReleaseNode(node_);
    node_ = node;
  }
}

ZQReal AngleValue::Radians() const {
  const ZQReal pi(3.141592653589793);
  ZQReal radians = angle.Value();
  if (flags & kDegrees) radians = (radians * pi) * ZQReal(180).Reciprocal();
  if (flags & kSupplementary) radians = pi - radians;
  return radians;
}
