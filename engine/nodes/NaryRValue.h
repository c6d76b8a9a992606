// The n-ary family base: the operand list, its walks, and the fold steps of sums and products.
#pragma once

#include <cstdint>
#include <string>

#include "engine/nodes/RValue.h"
#include "engine/nodes/SymScalarList.h"

class TermDecomposer;

// Lists, ODE lists, sums, products and piecewise definitions. The operands are owned heap
// handles in operand order; an operand list may be empty, and every accessor has an answer for
// that case. Only sums and products reorder their own list, and only through the in-place
// operations that say so (Flatten, SortOperands).
class NaryRValue : public RValue {
 public:
  NaryRValue() = default;
  // A copy of each item, in order.
  explicit NaryRValue(const SymScalarList& operands);
  // The items themselves, in order; the list is left empty.
  explicit NaryRValue(SymScalarList&& operands);
  // Two operands in the order given; nothing is flattened, sorted or folded.
  NaryRValue(const SymScalar& first, const SymScalar& second);
  // Real constants read from a comma-separated text: every piece cut at a comma, and the rest
  // after the last one, becomes one real; pieces are not trimmed and unreadable ones read as 0.
  explicit NaryRValue(const std::wstring& commaSeparatedReals);
  ~NaryRValue() override;

  // The operation table, as the family shares it.
  void Write(ZQWriteFile& out) const override;
  void Read(ZQReadFile& in) override;
  SymScalar Derivative(const SymScalar& variable) const override;
  SymScalar DerivativeWithRespectTo(const SymScalar& expression) const override;
  SymScalar Substitute(const SymScalar& variable, const SymScalar& replacement,
                       bool flag) const override;
  ZQReal Evaluate(const SymScalar& variable, const ZQReal& value) const override;
  SymScalar NormalizeOperands() const override;
  void ForEachOperand(SymScalarFunctional& functional) override;
  CompareResult CompareSameKind(const RValue& other,
                                const SymScalarComparison& comparison) const override;
  // Fixed indexes wrap around on a shorter list; an empty list gives the integer 0.
  SymScalar Operand1() const override;
  SymScalar Operand2() const override;
  SymScalar Operand3() const override;
  SymScalar Operand4() const override;
  // Null for an empty list; the second is the first itself in a one-item list.
  SymScalar* Operand1Handle() override;
  SymScalar* Operand2Handle() override;
  SymScalar LastOperand() const override;
  SymScalar* LastOperandHandle() override;
  // Fewer than two operands: the identity; two: the first; more: a node of the kind over all
  // but the last.
  SymScalar AllButLastOperand() const override;
  int OperandCount() const override;
  void SortOperands(const SymScalarComparison& comparison) override;
  SymScalar CopyTree() const override;
  SymScalar DeepCopy() const override;
  bool IsConstantExpression() const override;
  void UpdateConstantFlag(const SymScalar& variable) const override;

  // Extension operations of the n-ary kinds.
  // The numeric fold step; the base (lists) answers finite 0 whatever a and b are.
  virtual ZQReal CombineValues(const ZQReal& a, const ZQReal& b) const;
  // A new node of this kind over a copy of the list.
  virtual SymScalar MakeSameKind(const SymScalarList& operands) const = 0;
  // The exact fold step of an accumulator and one numeric operand.
  virtual SymScalar CombineNumbers(const SymScalar& accumulator, const SymScalar& number) const = 0;
  // One operand rebuilt from a run's summed coefficient and its common part.
  virtual SymScalar Combine(const SymScalar& coefficient, const SymScalar& common) const = 0;
  // The kind's content MathML element name, from the content MathML printer's table.
  CEString MathMLName() const;
  virtual bool IsIdentity(const SymScalar& value) const = 0;
  virtual bool IsAbsorbing(const SymScalar& value) const = 0;
  // Whether a folded number goes in front (sums) rather than at the end (products).
  virtual bool IsAdditive() const = 0;
  virtual SymScalar Identity() const = 0;

  const SymScalarList& Operands() const { return operands_; }
  // Appends a copy in place, without any normalisation. Every holder of a shared node sees it.
  void AppendOperand(const SymScalar& operand);

  // In place: operands of this node's own kind are replaced by their operands, appended at the
  // end. The walk looks one item ahead and ends with the item that was last when it was
  // fetched, so operands appended while one of the last two is examined stay unexamined.
  void Flatten();
  // In place, the order of SortOperands (operands that compare equal may end up in another
  // order): a natural merge sort, which takes the sorted runs it finds as they are and costs at
  // most n log n comparisons. Long sums are sorted this way; they are mostly runs of sorted
  // terms spliced in.
  void MergeSortOperands(const SymScalarComparison& comparison);
  // All numeric operands folded exactly into one number: dropped when it is the identity, first
  // for sums and last for products; an absorbing number gives the integer 0, an infinite one
  // absorbs everything; a single remaining operand stands alone.
  SymScalar FoldNumbers() const;
  // Neighbouring operands that the decomposer matches merged into one, each merged operand
  // deep-normalised and dropped when zero; changed tells whether any run was merged.
  SymScalar CombineRuns(TermDecomposer& decomposer, bool& changed) const;
  // Lexicographic: the first unequal pair decides, and the shorter of two sequences with equal
  // beginnings comes first. The iterators are walked from their first item.
  static CompareResult CompareOperandLists(const SymScalarComparison& comparison,
                                           SymScalarListIterator& a, SymScalarListIterator& b);
  // Called on a product: the comparison with the other node disregarding numeric factors.
  CompareResult CompareIgnoringNumbers(const RValue& other,
                                       const SymScalarComparison& comparison) const;

 protected:
  // This node for the in-place representation changes that normalisation and collection make
  // on a node that may be shared (flattening and sorting its own list), which leave its
  // meaning as it is.
  NaryRValue& Representation() const { return const_cast<NaryRValue&>(*this); }
  // A new node of this kind that takes over the list's items, which is left empty: building a
  // node from a list made for it costs no copy.
  SymScalar MakeSameKindTaking(SymScalarList& operands) const;

  SymScalarList operands_;

 private:
  // A new node of this kind over the results of one operation on every operand, in order.
  template <class Operation>
  SymScalar MapOperands(Operation operation) const;
};
