// Inequality nodes: the relation's texts, its stream body, its linear text and its numeric value.
#include "engine/nodes/InequalityRValue.h"

#include "engine/core/AlgebraException.h"
#include "engine/core/ZQReadFile.h"
#include "engine/core/ZQWriteFile.h"
#include "engine/nodes/NodeKind.h"
#include "engine/nodes/NodePrinter.h"

namespace {

CEString ByRelation(std::int32_t relation, const wchar_t* less, const wchar_t* lessOrEqual,
                    const wchar_t* greaterOrEqual, const wchar_t* greater) {
  switch (relation) {
    case 0: return less;
    case 1: return lessOrEqual;
    case 2: return greaterOrEqual;
    case 3: return greater;
    default: return CEString();
  }
}

}  // namespace

CEString InequalityRValue::OperatorText() const {
  return ByRelation(relation_, L"<", L"<=", L">=", L">");
}

CEString InequalityRValue::SymbolText() const {
  return ByRelation(relation_, L"<", L"\x2264", L"\x2265", L">");
}

void InequalityRValue::Write(ZQWriteFile& out) const {
  BinaryRValue::Write(out);
  out.WriteInt(relation_);
}

void InequalityRValue::Read(ZQReadFile& in) {
  BinaryRValue::Read(in);
  relation_ = in.ReadInt();
}

std::int32_t InequalityRValue::TypeCode() const {
  return CodeOf(NodeKind::Inequality);
}

int InequalityRValue::Precedence() const {
  return PrecedenceOf(NodeKind::Inequality);
}

CEString InequalityRValue::PrintThrough(const NodePrinter& printer) const {
  return printer.PrintInequality(*this);
}

SymScalar InequalityRValue::MakeSameKind(const SymScalar& left, const SymScalar& right) const {
  return SymScalar(new InequalityRValue(left, right, relation_));
}

ZQReal InequalityRValue::ApplyNumeric(const ZQReal& left, const ZQReal& right) const {
  bool holds = false;
  switch (relation_) {
    case 0: holds = left < right; break;
    case 1: holds = left <= right; break;
    // The extended order for the greater relations too: ZQReal's > and >= compare the value
    // fields only, which would make plus infinity >= 5 false (an infinity carries 1.0) and an
    // indeterminate value >= -1 true (it carries 0.0).
    case 2: holds = right <= left; break;
    case 3: holds = right < left; break;
    default: break;
  }
  return ZQReal(holds ? 1.0 : 0.0);
}

CEString InequalityRValue::MathMLName() const {
  return ContentMathMLPrinter::RelationName(relation_);
}
