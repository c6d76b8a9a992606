// The interface of held symbolic values: its own behaviour, the forwards of the targets to the
// printers and generators, and the MathML and LaTeX wrappers.
#include "engine/simplify/SymExpressionObject.h"

#include "engine/core/AlgebraException.h"
#include "engine/core/MarkupCharacterTables.h"
#include "engine/core/ZQWriteFile.h"
#include "engine/layout/MUIObject.h"
#include "engine/nodes/CodeGenerator.h"
#include "engine/nodes/CodeGeneratorFactory.h"
#include "engine/nodes/MathLayoutOptions.h"
#include "engine/nodes/NodeKind.h"
#include "engine/nodes/NodePrinter.h"
#include "engine/nodes/SymScalar.h"
#include "engine/simplify/SymExpression.h"

SymExpressionObject::~SymExpressionObject() = default;

CEString SymExpressionObject::DecorateMathMLContent(const CEString& content,
                                                    const MathMLContentOptions&) const {
  return content;
}

void SymExpressionObject::Reevaluate() {}

bool SymExpressionObject::Components(SymScalar&, SymScalar&) const {
  return false;
}

SymScalar SymExpressionObject::AsScalar() const {
  return SymScalar(0);
}

void SymExpressionObject::ZeroIndexes() const {}

CEString SymExpressionObject::ToMathMLSemantics(bool presentation, bool content,
                                                const MathLayoutOptions& options) const {
  CEString result;
  MathMLContentOptions contentOptions;
  contentOptions.digits = options.digits;
  contentOptions.variableValues = options.variableValues;
  contentOptions.furtherFlag = false;
  if (presentation) {
    result += MarkupCharacterTables::EncodeEntities(ToMUIObject(options)->PresentationMathML());
  }
  if (content) {
    if (presentation) result += L"<annotation-xml encoding='MathML-Content'>";
    const CEString text = ToMathMLContent(contentOptions);
    result += MarkupCharacterTables::EncodeEntities(DecorateMathMLContent(text, contentOptions));
    if (presentation) result += L"</annotation-xml>";
  }
  if (presentation && content) result = XmlElement(L"semantics", result);
  return XmlElement(L"math", result);
}

CEString SymExpressionObject::ToLaTeX(const MathLayoutOptions& options, int style) const {
  const CEString text = MarkupCharacterTables::EncodeTeX(ToMUIObject(options)->LaTeX());
  switch (style) {
    case 0: return XmlElement(L"math", text);
    case 1: return L"$" + text + L"$";
    case 2: return L"$$" + text + L"$$";
    default: return text;
  }
}

void SymExpressionObject::WriteScalar(ZQWriteFile& out, const SymScalar& scalar) {
  if (!scalar.Node()) {
    out.Fail(ZQWriteError::Unwritable);
    return;
  }
  scalar.Write(out);
}

CEString SymExpressionObject::WriteCode(CodeGenerator&, const CEString&) const {
  throw AlgebraException(AlgebraException::kUnsupportedTarget);
}

namespace {

// The argument the scalar printers of the algebra systems pass.
constexpr int kSystemPrintArgument = 1;

CEString LanguageCode(const SymExpressionObject& value, CodeTarget target, const CEString& name) {
  const std::unique_ptr<CodeGenerator> generator = CodeGenerators().Make(target);
  return value.WriteCode(*generator, name);
}

bool HoldsIntermediate(const SymScalar& scalar) {
  return scalar.ContainsType(CodeOf(NodeKind::IntermediateVariable));
}

// A scalar with an intermediate variable as the system's anonymous function, which defines the
// variable first; a vector or point with one as the system's anonymous program, which defines
// the variables and hands back the list of the components; any other value as the system's
// printer writes it.
CEString SystemText(const SymExpressionObject& value, CodeTarget target,
                    const NodePrinter& printer) {
  if (value.Kind() == SymExpressionKind::Scalar && HoldsIntermediate(value.AsScalar()))
    return LanguageCode(value, target, CEString());
  SymScalar x, y;
  if (value.Components(x, y) && (HoldsIntermediate(x) || HoldsIntermediate(y))) {
    const std::unique_ptr<CodeGenerator> generator = CodeGenerators().Make(target);
    CodeIndent writer;
    generator->WriteProgram(CEString(), x, y, writer);
    return writer.text;
  }
  return value.PrintThrough(printer);
}

}  // namespace

CEString SymExpressionObject::ToMathMLContent(const MathMLContentOptions& options) const {
  return PrintThrough(ContentMathMLPrinter(options));
}

CEString SymExpressionObject::ToMathematica() const {
  return SystemText(*this, CodeTarget::Mathematica, MathematicaPrinter(kSystemPrintArgument));
}

CEString SymExpressionObject::ToMaple() const {
  return SystemText(*this, CodeTarget::Maple, MaplePrinter(kSystemPrintArgument));
}

CEString SymExpressionObject::ToMuPAD() const {
  return SystemText(*this, CodeTarget::MuPAD, MuPADPrinter(kSystemPrintArgument));
}

CEString SymExpressionObject::ToDerive() const {
  return SystemText(*this, CodeTarget::Derive, DerivePrinter(kSystemPrintArgument));
}

CEString SymExpressionObject::ToMaxima() const {
  return SystemText(*this, CodeTarget::Maxima, MaximaPrinter(kSystemPrintArgument));
}

CEString SymExpressionObject::ToNSpire() const {
  return SystemText(*this, CodeTarget::NSpire, NSpirePrinter(kSystemPrintArgument));
}

CEString SymExpressionObject::ToC(const CEString& name) const {
  return LanguageCode(*this, CodeTarget::C, name);
}

CEString SymExpressionObject::ToJava(const CEString& name) const {
  return LanguageCode(*this, CodeTarget::Java, name);
}

CEString SymExpressionObject::ToCpp(const CEString& name) const {
  return LanguageCode(*this, CodeTarget::Cpp, name);
}

CEString SymExpressionObject::ToCSharp(const CEString& name) const {
  return LanguageCode(*this, CodeTarget::CSharp, name);
}

CEString SymExpressionObject::ToLua(const CEString& name) const {
  return LanguageCode(*this, CodeTarget::Lua, name);
}

CEString SymExpressionObject::ToVB(const CEString& name, int dialect) const {
  return LanguageCode(*this, dialect == 1 ? CodeTarget::VBA : CodeTarget::VB, name);
}

CEString SymExpressionObject::ToJavaScript(const CEString& name) const {
  return LanguageCode(*this, CodeTarget::JavaScript, name);
}

CEString SymExpressionObject::ToActionScript(const CEString& name) const {
  return LanguageCode(*this, CodeTarget::ActionScript, name);
}

CEString SymExpressionObject::ToMatlab(const CEString& name) const {
  return LanguageCode(*this, CodeTarget::Matlab, name);
}

CEString SymExpressionObject::AsString(int digits) const {
  return PrintThrough(LinearPrinter(digits));
}
