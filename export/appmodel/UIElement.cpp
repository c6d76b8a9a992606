// The controls' and read-outs' shared fields: labels, identifiers and number formats.
#include "export/appmodel/UIElement.h"

#include "engine/nodes/RValue.h"

namespace {

// An expression without a node prints as empty text, so the constructors below can build a label
// and an identifier from it without a null check of their own.
CEString JavaText(const SymScalar& value) {
  return value.Node() ? value.Node()->PrintJava(1) : CEString();
}

CEString LinearText(const SymScalar& value) {
  return value.Node() ? value.Node()->PrintLinear(15) : CEString();
}

constexpr std::int32_t kDigitsMask = 31;
constexpr std::int32_t kDecimalsFlag = 0x20;

}  // namespace

UIElement::~UIElement() = default;

CEString UIElement::DigitsText() const {
  CEString text;
  FormatString(text, L"%d", static_cast<int>(numberFormat & kDigitsMask));
  return text;
}

// The default format 5 gives toPrecision(5); 0x23 has bit 5 set and 3 in the low bits, so it gives
// toFixed(3). The parentheses round the choice are needed because + binds tighter than ?:.
CEString UIElement::JavaScriptFormatSuffix() const {
  return ((numberFormat & kDecimalsFlag) ? L"toFixed(" : L"toPrecision(") + DigitsText() + L")";
}

CEString UIElement::PrintfFormat() const {
  return L"%." + DigitsText() + ((numberFormat & kDecimalsFlag) ? L"f" : L"g");
}

ScalarUIElement::ScalarUIElement(const SymScalar& value) : UIElement(kScalar), variable(value) {
  label = LinearText(variable);
  identifier = L"UI" + DefaultProgramName();
}

CEString ScalarUIElement::ProgramName() const {
  return DefaultProgramName();
}

CEString ScalarUIElement::MathematicaName() const {
  return variable.Node() ? variable.Node()->PrintMathematica(0) : CEString();
}

CEString ScalarUIElement::DefaultProgramName() const {
  return JavaText(variable);
}

// The base constructor has already set the name a control would have. It is replaced so that a
// read-out of a gets UIOUTa and does not share UIa with a control of a.
OutputScalarUIElement::OutputScalarUIElement(const SymScalar& value) : ScalarUIElement(value) {
  identifier = L"UIOUT" + DefaultProgramName();
}

void OutputScalarUIElement::WriteJavaUpdateOutput(const CEString& owner, CodeIndent& writer) {
  writer.WriteLine(identifier + L".SetValue(" + owner + L"." + ProgramName() + L");");
}

// Components x and y give the label "x, y" and the identifier UIvecx_y.
VectorUIElement::VectorUIElement(const SymVector& value) : UIElement(kVector), vector(value) {
  label = LinearText(vector.GetX()) + L", " + LinearText(vector.GetY());
  identifier = L"UIvec" + XProgramName() + L"_" + YProgramName();
}

CEString VectorUIElement::XProgramName() const {
  return JavaText(vector.GetX());
}

CEString VectorUIElement::YProgramName() const {
  return JavaText(vector.GetY());
}
