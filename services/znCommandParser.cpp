// The interpreter of the XML command language: its engine stack, its named values and the
// lookups its command handlers share.
#include "services/znCommandParser.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <system_error>

#include "engine/core/AlgebraException.h"
#include "engine/core/QuirelleAssert.h"
#include "engine/core/ZQBigInteger.h"
#include "engine/nodes/RVInteger.h"
#include "engine/nodes/ZQName.h"
#include "geometry/solver/gobject.h"
#include "geometry/solver/gobject_kind.h"
#include "geometry/symbolic/SymFigureEngine.h"
#include "services/CH_Algebra.h"
#include "services/CH_Geometry.h"
#include "services/CH_Measures.h"
#include "services/CH_Print.h"
#include "services/CH_Relations.h"

namespace {

// Each instance is a plain function with the same signature, whatever the handler's type, so its
// address fits the command table. The handler keeps the raw parser pointer and does not own it.
template <class Handler>
std::shared_ptr<znXMLHandler> MakeCommand(znCommandParser* parser) {
  return std::make_shared<Handler>(parser);
}

// To add a command, write its handler class and give it a row; the constructor registers whatever
// the table holds.
struct CommandRow {
  const wchar_t* element;
  std::shared_ptr<znXMLHandler> (*make)(znCommandParser*);
};

// The command elements in the order they are registered.
const CommandRow kCommands[] = {
    {L"Add", MakeCommand<CH_Add>},
    {L"Angle", MakeCommand<CH_Angle>},
    {L"Congruence", MakeCommand<CH_Congruence>},
    {L"Cos", MakeCommand<CH_Cos>},
    {L"Distance", MakeCommand<CH_Distance>},
    {L"Div", MakeCommand<CH_Div>},
    {L"FullSubstituteAndSimplifyMorpher", MakeCommand<CH_FullSubstituteAndSimplifyMorpher>},
    {L"Incidence", MakeCommand<CH_Incidence>},
    {L"MakePolygonFromSelection", MakeCommand<CH_MakePolygonFromSelection>},
    {L"MeasureArea", MakeCommand<CH_MeasureArea>},
    {L"MeasureDistance", MakeCommand<CH_MeasureDistance>},
    {L"Mult", MakeCommand<CH_Mult>},
    {L"NewDocument", MakeCommand<CH_NewDocument>},
    {L"PerpendicularConstraint", MakeCommand<CH_PerpendicularConstraint>},
    {L"Point", MakeCommand<CH_Point>},
    {L"Print", MakeCommand<CH_Print>},
    {L"ResolveConstraints", MakeCommand<CH_ResolveConstraints>},
    {L"Segment", MakeCommand<CH_Segment>},
    {L"SelectObject", MakeCommand<CH_SelectObject>},
    {L"SimplifyExpressionComparison", MakeCommand<CH_SimplifyExpressionComparison>},
    {L"Sin", MakeCommand<CH_Sin>},
    {L"Sqrt", MakeCommand<CH_Sqrt>},
    {L"Sub", MakeCommand<CH_Sub>},
    {L"SymScalar", MakeCommand<CH_SymScalar>},
};

// Only the ASCII digits count, so digits of other scripts are refused and the later narrowing to
// char loses nothing.
bool IsDigit(wchar_t c) {
  return c >= L'0' && c <= L'9';
}

// The white space of the "C" locale.
bool IsSpace(wchar_t c) {
  // The range from tab to carriage return also takes in line feed, vertical tab and form feed.
  return c == L' ' || (c >= L'\t' && c <= L'\r');
}

// Skips a run of digits; answers how many there were.
std::size_t SkipDigits(const std::wstring& text, std::size_t& at) {
  // The position is left on the first character that is no digit, or at the end of the text.
  const std::size_t start = at;
  while (at < text.size() && IsDigit(text[at])) ++at;
  return at - start;
}

}  // namespace

// Beyond 64 bits the whole double is its mantissa times a power of two, which the big integers
// take exactly.
SymScalar TruncatedInteger(double number) {
  // The number must be finite, which ReadCommandNumber ensures for parsed text. 3.9 becomes 3 and
  // -3.9 becomes -3.
  const double whole = std::trunc(number);
  // Strictly below 2^31 in size, so the cast to int cannot overflow. The next step does the same
  // with 2^63 for 64 bits.
  if (std::fabs(whole) < 2147483648.0) return SymScalar(static_cast<int>(whole));
  if (std::fabs(whole) < 9223372036854775808.0)
    return SymScalar(new RVInteger(ZQBigInteger::FromInt64(static_cast<std::int64_t>(whole))));
  int exponent = 0;
  // The fraction lies between 0.5 and 1 in size, so scaling it by 2^53 gives an exact integer. For
  // 2^63 it is 0.5 with exponent 64: the mantissa is 2^52, and 2^(64-53) = 2^11 restores 2^63.
  // From here on the exponent is 64 to 1024, so the power is 11 to 971 and fits 16 bits.
  const double fraction = std::frexp(whole, &exponent);
  // 53 bits of mantissa as an integer, then the rest of the exponent as a power of two.
  const auto mantissa = static_cast<std::int64_t>(std::ldexp(fraction, 53));
  ZQBigInteger value = ZQBigInteger::FromInt64(mantissa);
  value.Multiply(ZQBigInteger(2).Power(static_cast<std::uint16_t>(exponent - 53)));
  return SymScalar(new RVInteger(value));
}

// The output is written only on success, so a caller's value survives a refused text.
bool ReadCommandNumber(const std::wstring& text, double& out) {
  std::size_t at = 0;
  while (at < text.size() && IsSpace(text[at])) ++at;
  // Checked here, then handed to a converter that knows no locale and no leading "+".
  std::string ascii;
  // A leading minus is copied and a leading plus dropped, since std::from_chars accepts only the
  // minus there.
  if (at < text.size() && (text[at] == L'+' || text[at] == L'-')) {
    if (text[at] == L'-') ascii.push_back('-');
    ++at;
  }
  const std::size_t begin = at;
  const std::size_t whole = SkipDigits(text, at);
  std::size_t fraction = 0;
  if (at < text.size() && text[at] == L'.') {
    ++at;
    fraction = SkipDigits(text, at);
  }
  // One digit on either side of the point is enough: "5." and ".5" pass, while "." and a lone sign
  // do not.
  if (whole + fraction == 0) return false;
  if (at < text.size() && (text[at] == L'e' || text[at] == L'E')) {
    ++at;
    if (at < text.size() && (text[at] == L'+' || text[at] == L'-')) ++at;
    // An exponent mark needs digits after it, so "1e" and "1e+" are refused.
    if (SkipDigits(text, at) == 0) return false;
  }
  // Anything left over refuses the text, trailing white space included.
  if (at != text.size()) return false;
  // The scan has let through only digits, a point, an exponent mark and its sign, all ASCII. A
  // plus found here belongs to the exponent, where std::from_chars does accept it.
  for (std::size_t i = begin; i < at; ++i)
    ascii.push_back(text[i] == L'+' ? '+' : static_cast<char>(text[i]));
  double value = 0;
  const auto [end, error] = std::from_chars(ascii.data(), ascii.data() + ascii.size(), value);
  // A text of the right form can still be too large: "1e999" is reported as out of range and
  // refused.
  if (error != std::errc() || end != ascii.data() + ascii.size() || !std::isfinite(value))
    return false;
  out = value;
  return true;
}

void znCommandParser::znCommandHandler::StartElement(const std::wstring&,
                                                     znXMLAttributeMap& attributes) {
  if (!parser) return;
  try {
    // Only the algebra engine's exception is swallowed; any other passes on to the caller. Nothing
    // is rolled back here, so what a command did before the exception stays done.
    Run(attributes);
  } catch (const AlgebraException&) {
  }
}

void znCommandParser::znCommandHandler::StoreResult(znXMLAttributeMap& attributes,
                                                    const SymScalar& value) const {
  const std::wstring& dest = attributes[L"dest"];
  // StartElement has already turned away a null parser before it calls Run, so a command may store
  // its result without testing again.
  if (!dest.empty()) parser->SetVariable(dest, value);
}

void znCommandParser::FindObjectVisitor::visit(gobject& object) {
  // The engine goes on calling after a match, so this test is what keeps the first object rather
  // than the last.
  if (found) return;
  if (useKind && object.kind() != kind) return;
  if (object.name().ToString() == name) found = &object;
}

znCommandParser::znCommandParser() {
  // Each handler holds this parser's address, so the parser has to stay where it was built.
  for (const CommandRow& row : kCommands) RegisterHandler(row.element, row.make(this));
}

znCommandParser::~znCommandParser() {
  // TearDown may already have run at shut-down; with both containers empty a second call does
  // nothing.
  TearDown();
}

// The engines are popped one at a time because clearing the vector would not guarantee the order
// in which they are destroyed.
void znCommandParser::TearDown() {
  variables_.clear();
  // The newest first, as their elements would have closed.
  while (!engines_.empty()) engines_.pop_back();
}

SymFigureEngine* znCommandParser::CurrentEngine() const {
  return engines_.empty() ? nullptr : engines_.back().get();
}

SymFigureEngine* znCommandParser::PushEngine() {
  // The vector owns each engine through a pointer, so growing the stack does not move the engines
  // and pointers to them stay valid.
  engines_.push_back(std::make_unique<SymFigureEngine>());
  return engines_.back().get();
}

SymFigureEngine* znCommandParser::PopEngine() {
  // A pointer to the popped engine that a caller still holds is dangling from here on.
  if (!engines_.empty()) engines_.pop_back();
  return CurrentEngine();
}

gobject* znCommandParser::FindObject(const std::wstring& name) const {
  // The kind passed here is a mere filler; with the last argument false it is never compared.
  return FindObjectOfKind(name, gk_abstract, false);
}

gobject* znCommandParser::FindObjectOfKind(const std::wstring& name, std::int32_t kind) const {
  return FindObjectOfKind(name, kind, true);
}

gobject* znCommandParser::FindObjectOfKind(const std::wstring& name, std::int32_t kind,
                                           bool useKind) const {
  SymFigureEngine* engine = CurrentEngine();
  // Relations and other unnamed objects bear the empty name, which names nothing here.
  if (!engine || name.empty()) return nullptr;
  FindObjectVisitor visitor(name, kind, useKind);
  // Only the top engine is searched, so objects of the engines below it are not found.
  engine->find_objects(visitor);
  QUIRELLE_ASSERT(!visitor.found || !useKind || visitor.found->kind() == kind);
  return visitor.found;
}

bool znCommandParser::LookupVariable(const std::wstring& name, SymScalar& out) const {
  const auto found = variables_.find(name);
  if (found == variables_.end()) return false;
  out = found->second;
  return true;
}

bool znCommandParser::ResolveValue(const std::wstring& text, SymScalar& out) const {
  // Variables come first, so one named "5" hides the number 5. Otherwise "2.7" gives 2 and "-2.7"
  // gives -2, and a text that is neither leaves the output alone.
  if (LookupVariable(text, out)) return true;
  double number = 0;
  if (!ReadCommandNumber(text, number)) return false;
  out = TruncatedInteger(number);
  return true;
}

void znCommandParser::SetVariable(const std::wstring& name, const SymScalar& value) {
  // A second value under the same name replaces the first.
  variables_.insert_or_assign(name, value);
}
