// The comparison objects that define the canonical order of expressions, over nodes and over list
// items.
#pragma once

#include "engine/core/CompareResult.h"
#include "engine/core/EntityComparison.h"

class RValue;

// Three-way comparison of two expression nodes: a CompareResult. The merge walks and the sort
// rely on no other result.
class SymScalarComparison {
 public:
  virtual ~SymScalarComparison() = default;
  virtual CompareResult compare(const RValue& a, const RValue& b) const = 0;
  // A new heap comparison of the same class and settings.
  virtual SymScalarComparison* Clone() const = 0;
  // True when two different nodes of one kind compare as the first one's CompareSameKind says.
  virtual bool DefersWithinAKind() const { return false; }
  // True when the node is ordered against every node of a one-operand kind other than its own
  // by the two kinds alone, either way round: a nest comparison then need not reach the node it
  // stands against.
  virtual bool OrdersByKindsAgainstUnary(const RValue&) const { return false; }
};

// The canonical order: the order across kinds comes from RValue::CompareKinds, the order within
// a kind from RValue::CompareSameKind; an expression sorts next to the products and powers
// whose first factor or base it is. Sums keep their terms in this order.
class CanonicalComparison : public SymScalarComparison {
 public:
  CompareResult compare(const RValue& a, const RValue& b) const override;
  SymScalarComparison* Clone() const override;
  bool DefersWithinAKind() const override { return true; }
  // Except products and powers, which are ordered by their first factor or base.
  bool OrdersByKindsAgainstUnary(const RValue& node) const override;
};

// The order in which products keep their factors, with the numeric coefficient last.
class ReverseCanonicalComparison : public CanonicalComparison {
 public:
  CompareResult compare(const RValue& a, const RValue& b) const override;
  SymScalarComparison* Clone() const override;
};

// Compares two SymScalar items by their nodes with a node comparison, which it does not own.
class SymScalarAsEntityComparison : public EntityComparison {
 public:
  explicit SymScalarAsEntityComparison(const SymScalarComparison* comparison)
      : comparison_(comparison) {}

  CompareResult compare(const void* a, const void* b) const override;
  EntityComparison* Clone() const override;

 private:
  const SymScalarComparison* comparison_;
};
