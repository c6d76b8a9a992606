// The scalar as a held value: a SymScalar handle behind the held-value interface.
#pragma once

#include <memory>

#include "engine/nodes/SymScalar.h"
#include "engine/simplify/SymExpressionObject.h"

// Kind 1. The handle stays a plain value type (no table of virtual operations in every operand
// of every node); the holder wraps it here instead. Copies share the node, as handles do.
class SymExpressionScalar : public SymExpressionObject {
 public:
  explicit SymExpressionScalar(const SymScalar& scalar) : scalar_(scalar) {}

  const SymScalar& Scalar() const { return scalar_; }
  // The handle itself, for the in-place list append of the holder.
  SymScalar& Scalar() { return scalar_; }

  // The node through the printer.
  CEString PrintThrough(const NodePrinter& printer) const override;
  // The language's text of the expression, as its generator writes one scalar.
  CEString WriteCode(CodeGenerator& generator, const CEString& name) const override;
  // One "eq" element per intermediate variable (variable, then its definition) after the text,
  // all in a "list" element; the text unchanged when the expression uses none.
  CEString DecorateMathMLContent(const CEString& content,
                                 const MathMLContentOptions& options) const override;
  MUIObjectPtr ToMUIObject(const MathLayoutOptions& options) const override;
  SymExpressionKind Kind() const override;
  void CollectVariables(OrderedSymScalarList& list) const override;
  SymExpression RadianTrigsToDegreeTrigs() const override;
  SymExpression DegreeTrigsToRadianTrigs() const override;
  SymExpression NormalizeDeep() const override;
  SymExpression FullSubstituteAndSimplify(const SimplifyOptions& options) const override;
  SymExpression Substitute(const SymScalar& what, const SymScalar& with, bool flag) const override;
  SymExpression NumericValue() const override;
  SymScalar AsScalar() const override;
  std::unique_ptr<SymExpressionObject> Clone() const override;
  void CopyTree() override;
  void Read(ZQReadFile& in) override;
  void Write(ZQWriteFile& out) const override;
  void ZeroIndexes() const override;
  void UseVariableInstance(const SymScalar& variable) override;

 private:
  SymScalar scalar_;
};
