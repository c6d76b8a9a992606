// The walk of a content MathML tree that builds its value, one builder per open operand list.
#include "engine/parser/SymScalarVisitor.h"

#include <xercesc/dom/DOM.hpp>

#include <charconv>
#include <cmath>
#include <system_error>

#include "engine/core/ZQBigInteger.h"
#include "engine/core/ZQReal.h"
#include "engine/nodes/RVInfiniteNumber.h"
#include "engine/nodes/RVInteger.h"
#include "engine/nodes/SymScalarArithmetic.h"
#include "engine/parser/Apply.h"
#include "engine/parser/ApplyEq.h"
#include "engine/parser/ApplyList.h"
#include "engine/parser/ApplyOperators.h"
#include "fileformat/xml/XMLChToWString.h"

using xercesc::DOMElement;
using xercesc::DOMNode;

namespace {

// Exact integers are read to any length a value plausibly has; a longer text is refused rather
// than handed to the quadratic digit conversion.
constexpr std::size_t kMaxNumberLength = 5000;

std::wstring NameOf(const DOMNode& node) {
  return XMLChToWString(node.getNodeName());
}

std::wstring ValueOf(const DOMNode* node) {
  return node ? XMLChToWString(node->getNodeValue()) : std::wstring();
}

bool HasAttribute(const DOMElement& element, const char16_t* name) {
  return element.getAttributeNode(name) != nullptr;
}

std::wstring Attribute(const DOMElement& element, const char16_t* name) {
  return XMLChToWString(element.getAttribute(name));
}

std::wstring WithoutParentheses(std::wstring text) {
  std::erase(text, L'(');
  std::erase(text, L')');
  return text;
}

std::wstring TrimSpaces(const std::wstring& text) {
  const std::size_t first = text.find_first_not_of(L' ');
  if (first == std::wstring::npos) return std::wstring();
  const std::size_t last = text.find_last_not_of(L' ');
  return text.substr(first, last - first + 1);
}

// A base-10 integer, exactly: surrounding spaces and a sign are accepted, any length up to the
// limit; beyond the 32-bit range it becomes a big integer node rather than a wrong value.
bool ReadInteger(const std::wstring& raw, SymScalar& out) {
  std::wstring text = TrimSpaces(WithoutParentheses(raw));
  if (!text.empty() && text[0] == L'+') text.erase(0, 1);
  if (text.empty() || text.size() > kMaxNumberLength) return false;
  const std::size_t digitsFrom = text[0] == L'-' ? 1 : 0;
  if (digitsFrom == text.size()) return false;
  for (std::size_t i = digitsFrom; i < text.size(); ++i)
    if (text[i] < L'0' || text[i] > L'9') return false;
  ZQBigInteger value;
  if (!value.FromString(text)) return false;
  bool fits = false;
  const int small = value.ToInt(&fits);
  out = fits ? SymScalar(small) : SymScalar(new RVInteger(value));
  return true;
}

// A finite floating-point number in the C syntax, the whole text, independent of the locale.
bool ReadReal(const std::wstring& raw, double& out) {
  std::wstring text = TrimSpaces(WithoutParentheses(raw));
  if (!text.empty() && text[0] == L'+') text.erase(0, 1);
  if (text.empty() || text.size() > kMaxNumberLength) return false;
  std::string narrow;
  for (wchar_t c : text) {
    if (c > 0x7f) return false;
    narrow.push_back(static_cast<char>(c));
  }
  double value = 0.0;
  const auto [end, error] = std::from_chars(narrow.data(), narrow.data() + narrow.size(), value);
  if (error != std::errc() || end != narrow.data() + narrow.size() || !std::isfinite(value))
    return false;
  out = value;
  return true;
}

std::wstring Quoted(const std::wstring& text) {
  constexpr std::size_t kShown = 40;
  if (text.size() <= kShown) return L"\"" + text + L"\"";
  return L"\"" + text.substr(0, kShown) + L"...\"";
}

template <class Builder>
std::unique_ptr<Apply> Make(std::int32_t) {
  return std::make_unique<Builder>();
}

struct BuilderEntry {
  const wchar_t* name;
  std::unique_ptr<Apply> (*make)(std::int32_t listDepth);
};

std::unique_ptr<Apply> MakeEq(std::int32_t listDepth) {
  return std::make_unique<ApplyEq>(listDepth > 0);
}
std::unique_ptr<Apply> MakeList(std::int32_t) {
  return std::make_unique<ApplyList>(false);
}
std::unique_ptr<Apply> MakeODEList(std::int32_t) {
  return std::make_unique<ApplyList>(true);
}

// Element names to builders; every other name (and no element) gets the plain builder.
const BuilderEntry kBuilders[] = {
    {L"abs", Make<ApplyAbs>},
    {L"annotation", Make<ApplyAnnotation>},
    {L"apply", Make<ApplyApply>},
    {L"arccos", Make<ApplyArcCos>},
    {L"arcsin", Make<ApplyArcSin>},
    {L"arctan", Make<ApplyArcTan>},
    {L"arccosh", Make<ApplyArcCosh>},
    {L"arcsinh", Make<ApplyArcSinh>},
    {L"arctanh", Make<ApplyArcTanh>},
    {L"bvar", Make<ApplyBvar>},
    {L"lowlimit", Make<ApplyLowLimit>},
    {L"uplimit", Make<ApplyUpLimit>},
    {L"ceiling", Make<ApplyCeiling>},
    {L"floor", Make<ApplyFloor>},
    {L"signum", Make<ApplySignum>},
    {L"exp", Make<ApplyExp>},
    {L"ln", Make<ApplyLn>},
    {L"log", Make<ApplyLn>},
    {L"ci", Make<ApplyCi>},
    {L"msub", Make<ApplyMsub>},
    {L"fn", Make<ApplyFn>},
    {L"cos", Make<ApplyCos>},
    {L"cosh", Make<ApplyCosh>},
    {L"sin", Make<ApplySin>},
    {L"sinh", Make<ApplySinh>},
    {L"tan", Make<ApplyTan>},
    {L"tanh", Make<ApplyTanh>},
    {L"plus", Make<ApplyPlus>},
    {L"times", Make<ApplyTimes>},
    {L"minus", Make<ApplyMinus>},
    {L"divide", Make<ApplyDivide>},
    {L"power", Make<ApplyPower>},
    {L"root", Make<ApplyRoot>},
    {L"lt", Make<ApplyLt>},
    {L"leq", Make<ApplyLe>},
    {L"geq", Make<ApplyGe>},
    {L"gt", Make<ApplyGt>},
    {L"eq", MakeEq},
    {L"list", MakeList},
    {L"odelist", MakeODEList},
    {L"piece", Make<ApplyPiece>},
    {L"piecewise", Make<ApplyPiecewise>},
    {L"otherwise", Make<ApplyOtherwise>},
    {L"diff", Make<ApplyDiff>},
    {L"partialdiff", Make<ApplyPartialDiff>},
    {L"interpolate", Make<ApplyInterpolate>},
    {L"and", Make<ApplyAnd>},
    {L"or", Make<ApplyOr>},
    {L"not", Make<ApplyNot>},
    {L"int", Make<ApplyInt>},
    {L"sum", Make<ApplySum>},
    {L"implicitize", Make<ApplyImplicitize>},
    {L"Implicitize", Make<ApplyImplicitize>},
    {L"vector", Make<ApplyVector>},
    {L"matrix", Make<ApplyMatrix>},
    {L"matrixrow", Make<ApplyMatrixRow>},
};

bool HasBuilder(const std::wstring& name) {
  for (const BuilderEntry& entry : kBuilders)
    if (name == entry.name) return true;
  return false;
}

// The elements that push a builder at their start and pop it at their end.
bool OpensBuilder(const std::wstring& name) {
  static const wchar_t* const kOpeners[] = {L"apply",    L"ci",        L"list",      L"odelist",
                                            L"vector",   L"matrix",    L"matrixrow", L"msub",
                                            L"piece",    L"piecewise", L"otherwise", L"bvar",
                                            L"lowlimit", L"uplimit",   L"annotation"};
  for (const wchar_t* opener : kOpeners)
    if (name == opener) return true;
  return false;
}

bool IsContainer(const std::wstring& name) {
  return name == L"list" || name == L"odelist" || name == L"vector" || name == L"matrix" ||
         name == L"matrixrow" || name == L"piece" || name == L"piecewise" || name == L"otherwise" ||
         name == L"bvar" || name == L"lowlimit" || name == L"uplimit" || name == L"annotation";
}

}  // namespace

SymScalarVisitor::SymScalarVisitor() {
  PushBuilder(nullptr);
}

SymScalarVisitor::~SymScalarVisitor() = default;

std::unique_ptr<Apply> SymScalarVisitor::MakeBuilder(const DOMElement* element) const {
  std::unique_ptr<Apply> builder;
  if (element) {
    const std::wstring name = NameOf(*element);
    for (const BuilderEntry& entry : kBuilders)
      if (name == entry.name) builder = entry.make(listDepth_);
  }
  if (!builder) builder = std::make_unique<Apply>();
  return builder;
}

void SymScalarVisitor::PushBuilder(const DOMElement* element) {
  std::unique_ptr<Apply> builder = MakeBuilder(element);
  builder->SetErrorSink(&errorText_);
  if (element) elementSeen_ = true;
  if (dynamic_cast<const ApplyList*>(builder.get())) ++listDepth_;
  builders_.push_back(std::move(builder));
}

void SymScalarVisitor::PopBuilder() {
  if (builders_.empty()) return;
  if (dynamic_cast<const ApplyList*>(builders_.back().get())) --listDepth_;
  builders_.pop_back();
}

bool SymScalarVisitor::AddChild(const SymExpression& value) {
  if (builders_.empty()) return false;
  if (!value.IsEmpty()) builders_.back()->AppendChild(value);
  return true;
}

const DOMElement* SymScalarVisitor::FirstChildElement(const DOMNode& node) {
  for (const DOMNode* child = node.getFirstChild(); child; child = child->getNextSibling())
    if (child->getNodeType() == DOMNode::ELEMENT_NODE) return static_cast<const DOMElement*>(child);
  return nullptr;
}

bool SymScalarVisitor::GetResult(SymExpression& out) const {
  if (builders_.empty()) return false;
  out = builders_.back()->Build();
  return true;
}

void SymScalarVisitor::Fail(const std::wstring& message) {
  if (errorText_.empty()) errorText_ = message;
}

void SymScalarVisitor::BeginElement(const DOMElement& element) {
  const std::wstring name = NameOf(element);
  if (name == L"apply") {
    const DOMElement* head = FirstChildElement(element);
    // An operator without a builder would stand for its first operand: 5! + gcd(6, 4) would
    // read as 11. The expression is refused instead.
    if (head && !HasBuilder(NameOf(*head)))
      Fail(L"The operator " + Quoted(NameOf(*head)) + L" is not known.");
    PushBuilder(head);
  } else if (name == L"ci") {
    PushBuilder(&element);
    AddIdentifier(element);
  } else if (name == L"cn") {
    AddNumber(element);
  } else if (name == L"degree") {
    // A number written as a cn inside the degree is added by the cn; the own text is empty then.
    const std::wstring text = ValueOf(element.getFirstChild());
    SymScalar degree;
    if (TrimSpaces(text).empty()) return;
    if (ReadInteger(text, degree))
      AddChild(SymExpression(degree));
    else
      Fail(L"The degree " + Quoted(text) + L" is not an integer.");
  } else if (name == L"exponentiale") {
    AddChild(SymExpression(exp(SymScalar(1))));
  } else if (name == L"imaginaryi") {
    AddChild(SymExpression(sqrt(SymScalar(-1))));
  } else if (name == L"pi") {
    AddChild(SymExpression(Pi()));
  } else if (IsContainer(name)) {
    PushBuilder(&element);
  } else if (name == L"msub") {
    PushBuilder(elementSeen_ ? &element : nullptr);
  } else if (name == L"mi" || name == L"mn" || name == L"mo") {
    if (elementSeen_ && element.getFirstChild())
      AddChild(SymExpression(SymScalar(ValueOf(element.getFirstChild()), ZQReal(0.0), false)));
  }
}

void SymScalarVisitor::AddIdentifier(const DOMElement& element) {
  const DOMNode* child = element.getFirstChild();
  if (!child || child->getNodeType() != DOMNode::TEXT_NODE) return;
  ZQReal value(0.0);
  if (HasAttribute(element, u"variable-value"))
    value = ZQReal(Attribute(element, u"variable-value"));
  const std::wstring name = TrimSpaces(ValueOf(child));
  if (!name.empty()) AddChild(SymExpression(SymScalar(name, value, false)));
}

void SymScalarVisitor::AddNumber(const DOMElement& element) {
  const std::wstring type =
      HasAttribute(element, u"type") ? Attribute(element, u"type") : std::wstring(L"integer");
  const DOMNode* first = element.getFirstChild();
  if (!first) return;
  const std::wstring text = ValueOf(first);
  SymScalar value;
  if (type == L"integer") {
    if (!ReadInteger(text, value))
      return Fail(L"The number " + Quoted(text) + L" is not an integer.");
  } else if (type == L"real") {
    double real = 0.0;
    if (!ReadReal(text, real))
      return Fail(L"The number " + Quoted(text) + L" is not a real number.");
    value = SymScalar(ZQReal(real));
  } else if (type == L"rational") {
    const xercesc::DOMNodeList* children = element.getChildNodes();
    SymScalar numerator, denominator;
    if (children->getLength() != 3 || !ReadInteger(ValueOf(children->item(0)), numerator) ||
        !ReadInteger(ValueOf(children->item(2)), denominator))
      return Fail(L"The rational number " + Quoted(text) + L" is not two integers.");
    if (denominator.IsZero()) return Fail(L"The rational number has the denominator 0.");
    value = numerator / denominator;
  } else if (type == L"constant") {
    const std::wstring constant = TrimSpaces(text);
    if (constant == L"\x03c0")
      value = Pi();
    else if (constant == L"\x221e")
      value = SymScalar(new RVInfiniteNumber(1));
    else
      return Fail(L"The constant " + Quoted(text) + L" is not known.");
  } else {
    return Fail(L"Numbers of the type " + Quoted(type) + L" are not read.");
  }
  AddChild(SymExpression(value));
}

void SymScalarVisitor::EndElement(const DOMElement& element) {
  const std::wstring name = NameOf(element);
  if (!OpensBuilder(name)) return;
  SymExpression result;
  if (!builders_.empty()) result = builders_.back()->Build();
  if (HasAttribute(element, u"variable-value") && result.HoldsScalar()) {
    SymScalar scalar = result.Object()->AsScalar();
    scalar.SetValue(ZQReal(Attribute(element, u"variable-value")));
    result = SymExpression(scalar);
  }
  PopBuilder();
  if (!result.IsEmpty() && !builders_.empty()) builders_.back()->AppendChild(result);
}
