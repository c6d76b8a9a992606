// Piecewise definitions: the branch that gives the value, linear texts, extension operations.
#include "engine/nodes/PiecewiseRValue.h"

#include "engine/core/AlgebraException.h"
#include "engine/nodes/NodeKind.h"
#include "engine/nodes/NodePrinter.h"

namespace {

// A condition holds when its value is above 0 (values only).
bool Holds(const ZQReal& condition) {
  return condition > ZQReal(0.0);
}

}  // namespace

std::int32_t PiecewiseRValue::TypeCode() const {
  return CodeOf(NodeKind::Piecewise);
}

int PiecewiseRValue::Precedence() const {
  return PrecedenceOf(NodeKind::Piecewise);
}

ZQReal PiecewiseRValue::ComputeValue() const {
  SymScalarListIterator walk(operands_);
  for (SymScalar* branch = walk.First(); branch; branch = walk.Next()) {
    RValue* node = branch->Node();
    const std::int32_t code = node->TypeCode();
    if (code == CodeOf(NodeKind::Piece)) {
      if (Holds(node->Operand2Handle()->Value())) return node->Operand1Handle()->Value();
    } else if (code == CodeOf(NodeKind::Otherwise)) {
      return node->Operand1Handle()->Value();
    }
  }
  return ZQReal(ZQReal::Indeterminate);
}

void PiecewiseRValue::RefreshCachedValue() const {
  SymScalarListIterator walk(operands_);
  for (SymScalar* branch = walk.First(); branch; branch = walk.Next()) {
    RValue* node = branch->Node();
    const std::int32_t code = node->TypeCode();
    if (code == CodeOf(NodeKind::Piece)) {
      if (!Holds(node->Operand2Handle()->Node()->CurrentValue())) continue;
    } else if (code != CodeOf(NodeKind::Otherwise)) {
      continue;
    }
    SetCachedValue(node->Operand1Handle()->Node()->CurrentValue());
    return;
  }
  SetCachedValue(ZQReal(ZQReal::Indeterminate));
}

ZQReal PiecewiseRValue::Evaluate(const SymScalar& variable, const ZQReal& value) const {
  SymScalarListIterator walk(operands_);
  for (SymScalar* branch = walk.First(); branch; branch = walk.Next()) {
    RValue* node = branch->Node();
    const std::int32_t code = node->TypeCode();
    if (code == CodeOf(NodeKind::Piece)) {
      if (!Holds(node->Operand2Handle()->Node()->Evaluate(variable, value))) continue;
    } else if (code != CodeOf(NodeKind::Otherwise)) {
      continue;
    }
    return node->Operand1Handle()->Node()->Evaluate(variable, value);
  }
  return ZQReal(0.0);
}

CEString PiecewiseRValue::PrintThrough(const NodePrinter& printer) const {
  return printer.PrintPiecewise(*this);
}

SymScalar PiecewiseRValue::DerivativeWithRespectTo(const SymScalar& expression) const {
  return RValue::DerivativeWithRespectTo(expression);
}

SymScalar PiecewiseRValue::AllButLastOperand() const {
  return RValue::AllButLastOperand();
}

SymScalar PiecewiseRValue::MakeSameKind(const SymScalarList& branches) const {
  return SymScalar(new PiecewiseRValue(branches));
}

SymScalar PiecewiseRValue::CombineNumbers(const SymScalar&, const SymScalar&) const {
  return Self();
}

SymScalar PiecewiseRValue::Combine(const SymScalar&, const SymScalar&) const {
  return Self();
}

bool PiecewiseRValue::IsIdentity(const SymScalar&) const {
  return false;
}

bool PiecewiseRValue::IsAbsorbing(const SymScalar&) const {
  return false;
}

bool PiecewiseRValue::IsAdditive() const {
  return true;
}

SymScalar PiecewiseRValue::Identity() const {
  return SymScalar(0);
}

std::int32_t PieceRValue::TypeCode() const {
  return CodeOf(NodeKind::Piece);
}

CEString PieceRValue::PrintThrough(const NodePrinter& printer) const {
  return printer.PrintPiece(*this);
}

SymScalar PieceRValue::MakeSameKind(const SymScalar& value, const SymScalar& condition) const {
  return SymScalar(new PieceRValue(value, condition));
}

ZQReal PieceRValue::ApplyNumeric(const ZQReal& value, const ZQReal&) const {
  return value;
}

std::int32_t OtherwiseRValue::TypeCode() const {
  return CodeOf(NodeKind::Otherwise);
}

CEString OtherwiseRValue::PrintThrough(const NodePrinter& printer) const {
  return printer.PrintOtherwise(*this);
}

SymScalar OtherwiseRValue::MakeSameKind(const SymScalar& value) const {
  return SymScalar(new OtherwiseRValue(value));
}

ZQReal OtherwiseRValue::ApplyNumeric(const ZQReal& value) const {
  return value;
}
