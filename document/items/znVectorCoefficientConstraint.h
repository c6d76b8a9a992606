// The vector-coefficient constraint: a vector's two components equal a value, through the
// engine's vector-difference relation between its ends.
#pragma once

#include "document/items/znVectorCoefficient.h"
#include "document/results/znValueObject.h"

class znVectorCoefficientConstraint : public znVectorCoefficient {
 public:
  // A given value that holds an expression replaces the one read from the relation.
  znVectorCoefficientConstraint(const gobject_ptr& relation, const znItemHandle& vector,
                                const znValuePtr& value = nullptr);
  ~znVectorCoefficientConstraint() override;

  void Accept(znItemVisitor& visitor, const znItemHandle& self) override;
  int GetDisplayCategory() const override { return 3; }
  znItemClass GetItemClass() const override { return znItemClass::constraint; }
  // A vector-difference relation is taken with its vector; anything else changes nothing.
  // Always true.
  bool ReplaceGeometry(const gobject_ptr& object) override;
  gobject_ptr GetGeometry() const override { return relation_; }
  wxString GetTypeName() const override;
  znConstraintKind GetConstraintKind() const override { return znConstraintKind::valued; }
  bool IsFreed() const override { return freed; }
  void SetFreed(bool free) override { freed = free; }
  bool HasValue() const override { return true; }
  SymExpression GetValueExpression(int index) const override;

  znResult GetValueResult() const { return znResult(value_, znResult::kComplete); }
  znValuePtr GetValueObject() const { return value_; }
  wxString GetValueText() const;

  bool freed = false;

 private:
  gobject_ptr relation_;
  znValuePtr value_;
};
