// The constant pi: its value and its spelling in every target.
#include "engine/nodes/RVPi.h"

#include "engine/nodes/CodeGenerator.h"
#include "engine/nodes/NodeKind.h"
#include "engine/nodes/NodePrinting.h"

std::int32_t RVPi::TypeCode() const {
  return CodeOf(NodeKind::Pi);
}

int RVPi::Precedence() const {
  return PrecedenceOf(NodeKind::Pi);
}

ZQReal RVPi::ComputeValue() const {
  return ZQReal(3.141592653589793);
}

CEString RVPi::PrintLinear(int) const {
  return L"\u03C0";
}

CEString RVPi::PrintMathematica(int) const {
  return L"Pi";
}

CEString RVPi::PrintJava(int) const {
  return L"Math.PI";
}

CEString RVPi::PrintC() const {
  return L"3.1415926535897932";
}

CEString RVPi::PrintWith(CodeGenerator& generator) const {
  return generator.PiConstant();
}

CEString RVPi::PrintCSharp() const {
  return L"Math.PI";
}

CEString RVPi::PrintVB(int dialect) const {
  return dialect == 1 ? PrintC() : L"Math.PI";
}

CEString RVPi::PrintMaple(int) const {
  return L"Pi";
}

CEString RVPi::PrintMuPAD(int) const {
  return L"PI";
}

CEString RVPi::PrintDerive(int) const {
  return L"PI";
}

CEString RVPi::PrintMaxima(int) const {
  return L"%pi";
}

CEString RVPi::PrintNSpire(int) const {
  return L"pi";
}

CEString RVPi::PrintMathMLContent(const MathMLContentOptions&) const {
  return ContentMathMLNumber(L"constant", L"&pi;");
}

bool RVPi::AsRationalMultipleOfPi(std::int16_t& numerator, std::int16_t& denominator) const {
  numerator = 1;
  denominator = 1;
  return true;
}

bool RVPi::IsConstantExpression() const {
  return true;
}

int RVPi::SignAssumption() const {
  return kSignNonNegative;
}
