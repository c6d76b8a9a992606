// The n-ary family base: operand access, shared operations, flattening, folding, run merging.
#include "engine/nodes/NaryRValue.h"

#include <vector>

#include "engine/core/AlgebraCancel.h"
#include "engine/core/AlgebraException.h"
#include "engine/core/QuirelleAssert.h"
#include "engine/core/WriteStamp.h"
#include "engine/nodes/CanonicalComparison.h"
#include "engine/nodes/NodeCast.h"
#include "engine/nodes/NodePrinter.h"
#include "engine/nodes/NodePrinting.h"
#include "engine/nodes/RVNumeric.h"
#include "engine/nodes/SumRValue.h"
#include "engine/nodes/SymScalarArithmetic.h"
#include "engine/nodes/SymScalarFunctional.h"
#include "engine/nodes/TermDecomposer.h"

NaryRValue::NaryRValue(const SymScalarList& operands) : operands_(operands) {}

NaryRValue::NaryRValue(SymScalarList&& operands) {
  operands_.Splice(operands);
}

NaryRValue::NaryRValue(const SymScalar& first, const SymScalar& second) {
  operands_.Append(first);
  operands_.Append(second);
}

NaryRValue::NaryRValue(const std::wstring& commaSeparatedReals) {
  std::wstring rest = commaSeparatedReals;
  for (std::wstring::size_type comma = rest.find(L','); comma != std::wstring::npos;
       comma = rest.find(L',')) {
    operands_.Append(SymScalar(ZQReal(rest.substr(0, comma))));
    rest.erase(0, comma + 1);
  }
  operands_.Append(SymScalar(ZQReal(rest)));
}

NaryRValue::~NaryRValue() = default;

template <class Operation>
SymScalar NaryRValue::MapOperands(Operation operation) const {
  SymScalarList results;
  SymScalarListIterator walk(operands_);
  std::uint32_t polls = 0;
  for (SymScalar* operand = walk.First(); operand; operand = walk.Next()) {
    // A sum of many leaves does little per operand: the hook is polled now and then.
    if ((polls++ & 1023u) == 0) AlgebraCancel::CheckCancel();
    results.Append(operation(*operand));
  }
  return MakeSameKindTaking(results);
}

void NaryRValue::Write(ZQWriteFile& out) const {
  RValue::Write(out);
  operands_.Write(out);
}

void NaryRValue::Read(ZQReadFile& in) {
  RValue::Read(in);
  // The factory's node is empty; a body read twice must not keep the first reading.
  operands_.DeleteAll();
  operands_.Read(in);
}

CEString NaryRValue::MathMLName() const {
  return ContentMathMLPrinter(MathMLContentOptions{})
      .FunctionName(static_cast<NodeKind>(TypeCode()));
}

SymScalar NaryRValue::Derivative(const SymScalar& variable) const {
  const WalkDepthGuard depth;
  if (ConstantFlag() == kConstant) return SymScalar(0);
  return SymScalar(MapOperands(
      [&variable](const SymScalar& operand) { return operand.Node()->Derivative(variable); }));
}

SymScalar NaryRValue::DerivativeWithRespectTo(const SymScalar& expression) const {
  const WalkDepthGuard depth;
  return SymScalar(MapOperands([&expression](const SymScalar& operand) {
    return operand.Node()->DerivativeWithRespectTo(expression);
  }));
}

SymScalar NaryRValue::Substitute(const SymScalar& variable, const SymScalar& replacement,
                                 bool flag) const {
  const WalkDepthGuard depth;
  if (ConstantFlag() == kConstant) return Self();
  return SymScalar(MapOperands([&](const SymScalar& operand) {
    return operand.Node()->Substitute(variable, replacement, flag);
  }));
}

ZQReal NaryRValue::Evaluate(const SymScalar& variable, const ZQReal& value) const {
  const WalkDepthGuard depth;
  ZQReal result = Identity().Node()->ComputeValue();
  SymScalarListIterator walk(operands_);
  for (SymScalar* operand = walk.First(); operand; operand = walk.Next())
    result = CombineValues(result, operand->Node()->Evaluate(variable, value));
  return result;
}

SymScalar NaryRValue::NormalizeOperands() const {
  const WalkDepthGuard depth;
  return SymScalar(
      MapOperands([](const SymScalar& operand) { return operand.Node()->NormalizeDeep(); }));
}

void NaryRValue::ForEachOperand(SymScalarFunctional& functional) {
  SymScalarListIterator walk(operands_);
  for (SymScalar* operand = walk.First(); operand; operand = walk.Next()) {
    AlgebraCancel::CheckCancel();
    functional.Visit(*operand);
  }
}

CompareResult NaryRValue::CompareSameKind(const RValue& other,
                                          const SymScalarComparison& comparison) const {
  const WalkDepthGuard depth;
  const NaryRValue* them = AsSameFamily<NaryRValue, RValue>(*this, other);
  QUIRELLE_ASSERT(them != nullptr);
  if (!them) return CompareResult::Equal;
  // The lexicographic walk of CompareOperandLists over the list links themselves: the canonical
  // sorts of sums and products spend most of their time here.
  const ZQListNode* x = operands_.FirstNode();
  const ZQListNode* y = them->operands_.FirstNode();
  std::int32_t left = operands_.Count();
  std::int32_t right = them->operands_.Count();
  for (; left > 0; --left, --right, x = x->next, y = y->next) {
    if (right == 0) return CompareResult::After;
    const CompareResult r = static_cast<const SymScalar*>(x->item)->Compare(
        *static_cast<const SymScalar*>(y->item), comparison);
    if (r != CompareResult::Equal) return r;
  }
  return right > 0 ? CompareResult::Before : CompareResult::Equal;
}

SymScalar NaryRValue::Operand1() const {
  return operands_.ItemAt(0);
}
SymScalar NaryRValue::Operand2() const {
  return operands_.ItemAt(1);
}
SymScalar NaryRValue::Operand3() const {
  return operands_.ItemAt(2);
}
SymScalar NaryRValue::Operand4() const {
  return operands_.ItemAt(3);
}

SymScalar* NaryRValue::Operand1Handle() {
  return operands_.First();
}

SymScalar* NaryRValue::Operand2Handle() {
  return static_cast<SymScalar*>(operands_.SecondItem());
}

SymScalar NaryRValue::LastOperand() const {
  const SymScalar* last = operands_.Last();
  return last ? *last : SymScalar(0);
}

SymScalar* NaryRValue::LastOperandHandle() {
  return operands_.Last();
}

SymScalar NaryRValue::AllButLastOperand() const {
  const std::int32_t count = operands_.Count();
  if (count < 2) return Identity();
  if (count == 2) return Operand1();
  const SymScalar* last = operands_.Last();
  SymScalarList front;
  SymScalarListIterator walk(operands_);
  for (SymScalar* operand = walk.First(); operand; operand = walk.Next())
    if (operand != last) front.Append(*operand);
  return MakeSameKindTaking(front);
}

int NaryRValue::OperandCount() const {
  return operands_.Count();
}

void NaryRValue::SortOperands(const SymScalarComparison& comparison) {
  operands_.Sort(comparison);
}

SymScalar NaryRValue::CopyTree() const {
  const WalkDepthGuard depth;
  SymScalarList copy(operands_);
  copy.CopyTreeAll();
  return MakeSameKind(copy);
}

SymScalar NaryRValue::DeepCopy() const {
  const WalkDepthGuard depth;
  SymScalarList copy(operands_);
  copy.DeepCopyAll();
  return MakeSameKind(copy);
}

bool NaryRValue::IsConstantExpression() const {
  const WalkDepthGuard depth;
  SymScalarListIterator walk(operands_);
  for (SymScalar* operand = walk.First(); operand; operand = walk.Next())
    if (!operand->Node()->IsConstantExpression()) return false;
  return true;
}

void NaryRValue::UpdateConstantFlag(const SymScalar& variable) const {
  const WalkDepthGuard depth;
  // A set flag stays until it is cleared, so a shared subtree is classified once.
  if (ConstantFlag() != kConstantUnknown) return;
  SymScalarListIterator walk(operands_);
  for (SymScalar* operand = walk.First(); operand; operand = walk.Next()) {
    RValue* node = operand->Node();
    node->UpdateConstantFlag(variable);
    if (node->ConstantFlag() == kDependsOnVariable) SetConstantFlag(kDependsOnVariable);
  }
  if (ConstantFlag() == kConstantUnknown) SetConstantFlag(kConstant);
}

ZQReal NaryRValue::CombineValues(const ZQReal&, const ZQReal&) const {
  return ZQReal(0.0);
}

void NaryRValue::AppendOperand(const SymScalar& operand) {
  operands_.Append(operand);
}

void NaryRValue::Flatten() {
  const std::int32_t code = TypeCode();
  SymScalarListIterator walk(operands_);
  std::int32_t index = 0;
  SymScalar* current = walk.First();
  std::uint32_t polls = 0;
  while (current) {
    if ((polls++ & 1023u) == 0) AlgebraCancel::CheckCancel();
    // Fetched first: the iterator then stands on the next item, and the current one may be
    // unlinked.
    SymScalar* next = walk.Next();
    NaryRValue* nested =
        current->Node()->TypeCode() == code ? dynamic_cast<NaryRValue*>(current->Node()) : nullptr;
    if (nested) {
      // The copies are taken while the item still holds the nested node.
      operands_.AppendAll(nested->operands_);
      operands_.RemoveAt(index);
    } else {
      ++index;
    }
    current = next;
  }
}

SymScalar NaryRValue::MakeSameKindTaking(SymScalarList& operands) const {
  SymScalar node = MakeSameKind(SymScalarList());
  QUIRELLE_ASSERT(dynamic_cast<NaryRValue*>(node.Node()) != nullptr);
  auto* nary = static_cast<NaryRValue*>(node.Node());
  nary->operands_.Splice(operands);
  // The handle's value was that of the empty node.
  node.SetCachedValue(nary->ComputeValue());
  return node;
}

void NaryRValue::MergeSortOperands(const SymScalarComparison& comparison) {
  const std::int32_t count = operands_.Count();
  if (count < 2 || operands_.IsSorted(comparison)) return;
  std::vector<void*> items;
  items.reserve(static_cast<std::size_t>(count));
  ZQListNode* node = operands_.FirstNode();
  for (std::int32_t k = 0; k < count; ++k, node = node->next) items.push_back(node->item);
  // The sort of a long sum can take seconds: it stops on a cancel like any computation.
  std::uint32_t polls = 0;
  auto after = [&comparison, &polls](void* a, void* b) {
    if ((polls++ & 1023u) == 0) AlgebraCancel::CheckCancel();
    return static_cast<SymScalar*>(a)->Compare(*static_cast<SymScalar*>(b), comparison) ==
           CompareResult::After;
  };
  // The run boundaries: each run ends where a neighbour compares after the next.
  std::vector<std::size_t> bounds{0};
  for (std::size_t i = 1; i < items.size(); ++i)
    if (after(items[i - 1], items[i])) bounds.push_back(i);
  bounds.push_back(items.size());
  std::vector<void*> merged(items.size());
  while (bounds.size() > 2) {
    std::vector<std::size_t> next{0};
    for (std::size_t r = 0; r + 1 < bounds.size(); r += 2) {
      const std::size_t lo = bounds[r];
      const std::size_t mid = bounds[r + 1];
      const std::size_t hi = r + 2 < bounds.size() ? bounds[r + 2] : mid;
      std::size_t i = lo, j = mid, out = lo;
      // Taking from the left on ties keeps equal operands in their order.
      while (i < mid && j < hi) merged[out++] = after(items[i], items[j]) ? items[j++] : items[i++];
      while (i < mid) merged[out++] = items[i++];
      while (j < hi) merged[out++] = items[j++];
      next.push_back(hi);
    }
    if (next.back() != items.size()) next.push_back(items.size());
    items.swap(merged);
    bounds.swap(next);
  }
  WriteStamp::Note(this);
  node = operands_.FirstNode();
  for (std::int32_t k = 0; k < count; ++k, node = node->next)
    node->item = items[static_cast<std::size_t>(k)];
}

SymScalar NaryRValue::FoldNumbers() const {
  if (operands_.Count() < 2) return SymScalar(MakeSameKind(operands_));
  SymScalar accumulator = Identity();
  SymScalarList rest;
  SymScalarListIterator walk(operands_);
  std::uint32_t polls = 0;
  for (SymScalar* operand = walk.First(); operand; operand = walk.Next()) {
    if ((polls++ & 1023u) == 0) AlgebraCancel::CheckCancel();
    if (operand->Node()->IsNumber())
      accumulator = CombineNumbers(accumulator, *operand);
    else
      rest.Append(*operand);
  }
  if (IsAbsorbing(accumulator)) return SymScalar(0);
  if (accumulator.Node()->IsInfinite()) return accumulator;
  if (rest.IsEmpty()) return accumulator;
  if (!IsIdentity(accumulator)) {
    if (IsAdditive()) {
      SymScalarList withNumber;
      withNumber.Append(accumulator);
      withNumber.AppendAll(rest);
      rest = withNumber;
    } else {
      rest.Append(accumulator);
    }
  }
  if (rest.Count() == 1) return *rest.First();
  return MakeSameKindTaking(rest);
}

SymScalar NaryRValue::CombineRuns(TermDecomposer& decomposer, bool& changed) const {
  changed = false;
  if (operands_.IsEmpty()) return SymScalar(0);
  SymScalarList out;
  bool inRun = false;
  // A run's coefficients: the numbers added exactly as they come, the others kept for one sum
  // at the end, so that a long run costs linear time (adding handle by handle would copy the
  // growing sum each time).
  SymScalar numbers(0);
  SymScalarList symbolic;
  SymScalar common(0);
  auto addCoefficient = [&](const SymScalar& coefficient) {
    const RVNumeric* number = AsNumeric(coefficient);
    if (number && AsNumeric(numbers))
      numbers = number->AddNumber(numbers);
    else
      symbolic.Append(coefficient);
  };
  auto finishRun = [&]() {
    SymScalar coefficient = numbers;
    if (!symbolic.IsEmpty()) {
      if (!numbers.IsZero()) symbolic.Append(numbers);
      coefficient = symbolic.Count() == 1 ? *symbolic.First() : SymScalar(new SumRValue(symbolic));
    }
    SymScalar merged = Combine(coefficient, common);
    merged = merged.Node()->NormalizeDeep();
    changed = true;
    if (!merged.IsZero()) out.Append(merged);
    inRun = false;
    numbers = SymScalar(0);
    symbolic.DeleteAll();
  };

  SymScalarListIterator walk(operands_);
  SymScalar* current = walk.First();
  SymScalar* next = walk.Next();
  std::uint32_t polls = 0;
  while (next) {
    if ((polls++ & 1023u) == 0) AlgebraCancel::CheckCancel();
    if (decomposer.Matches(*current, *next)) {
      // The common part is the run's first operand's; the coefficients of all are added.
      if (!inRun) {
        addCoefficient(decomposer.Split(common, *current));
        inRun = true;
      }
      addCoefficient(decomposer.Coefficient(*next));
    } else if (inRun) {
      finishRun();
    } else {
      out.Append(*current);
    }
    current = next;
    next = walk.Next();
  }
  if (inRun)
    finishRun();
  else
    out.Append(*current);

  if (out.IsEmpty()) return SymScalar(0);
  if (out.Count() == 1) return *out.First();
  return MakeSameKindTaking(out);
}

CompareResult NaryRValue::CompareOperandLists(const SymScalarComparison& comparison,
                                              SymScalarListIterator& a, SymScalarListIterator& b) {
  SymScalar* x = a.First();
  SymScalar* y = b.First();
  while (x) {
    if (!y) return CompareResult::After;
    const CompareResult r = x->Compare(*y, comparison);
    if (r != CompareResult::Equal) return r;
    x = a.Next();
    y = b.Next();
  }
  return y ? CompareResult::Before : CompareResult::Equal;
}

CompareResult NaryRValue::CompareIgnoringNumbers(const RValue& other,
                                                 const SymScalarComparison& comparison) const {
  if (other.TypeCode() == TypeCode()) {
    const NaryRValue* them = AsSameFamily<NaryRValue, RValue>(*this, other);
    if (them) {
      IgnoreNumbersListIterator mine(operands_);
      IgnoreNumbersListIterator theirs(them->operands_);
      return CompareOperandLists(comparison, mine, theirs);
    }
  }
  if (operands_.Count() == 2) {
    const SymScalar second = Operand2();
    if (second.Node()->IsNumber()) return Operand1().Node()->Compare(other, comparison);
  }
  return Compare(other, comparison);
}
