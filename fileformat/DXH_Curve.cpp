// The readers of the items whose shape is computed from expressions: function graphs, loci and
// curve approximations, each built at its element's end from the values collected inside it.
#include "fileformat/DXH_Curve.h"

#include "document/edit/znFunctionRequest.h"
#include "document/items/znFunction.h"
#include "document/items/znItemCast.h"
#include "document/znDoc.h"
#include "engine/nodes/SymGenericFunction.h"
#include "engine/parser/AlgebraParser.h"
#include "engine/simplify/SymExpressionObject.h"
#include "fileformat/DXH_Shape.h"
#include "fileformat/xml/znDocXmlVocabulary.h"

namespace DXH_CurveLocal {

// The scalar of a collected value; the integer 0 when the value is missing or not a scalar.
SymScalar ScalarOr0(const znDocXmlReader& reader, const wchar_t* name) {
  const SymExpression value = reader.GetValueExpression(name);
  return value.HoldsScalar() ? value.Object()->AsScalar() : SymScalar(0);
}

// Unlike ScalarOr0, this lets the caller tell a missing value from a zero. The out argument is
// written only on success.
bool Scalar(const znDocXmlReader& reader, const wchar_t* name, SymScalar& out) {
  const SymExpression value = reader.GetValueExpression(name);
  if (!value.HoldsScalar()) return false;
  out = value.Object()->AsScalar();
  return true;
}

// Text that reads as one variable's name, a subscripted base[sub] among them.
bool IsSymbolName(const std::wstring& text) {
  if (text.empty()) return false;
  AlgebraParser parser(0);
  const SymExpression parsed = parser.Parse(CEString(text), false);
  // A clean parse is not enough: "x+1" reads without error, but its top node is a sum and not a
  // variable, so it is refused below.
  if (parser.ErrorNumber() != 0 || !parsed.HoldsScalar()) return false;
  const RValue* node = parsed.Object()->AsScalar().Node();
  return node && node->IsVariable();
}

}  // namespace DXH_CurveLocal

void DXH_Function::ReadKind(znXMLAttributeMap& attributes) {
  using e = znDocXml::function;
  // Parts left by an earlier function would otherwise be picked up in Build, so they go before
  // this element's children are read.
  Reader().ClearGenericParts();
  const int type = ParseInt(attributes[e::type]);
  // Negative types become 0; larger ones pass unchanged into the request.
  type_ = type < 0 ? 0 : type;
  transform_ = ParseFlag(attributes[e::transform]);
}

std::shared_ptr<znItem> DXH_Function::Build(znDoc& document) {
  using namespace DXH_CurveLocal;
  using v = znDocXml::function::values;
  znFunctionRequest request;
  request.form = type_;
  request.variable = ScalarOr0(Reader(), v::t);
  SymScalar x = ScalarOr0(Reader(), v::x), y = ScalarOr0(Reader(), v::y);
  // Cartesian (t, f(t)) and polar t, r(t), t keep their formula in y; a parametric curve both.
  const SymExpression genericX = Reader().GetGenericPart(L"EQX");
  const SymExpression genericY = Reader().GetGenericPart(L"EQY");
  // A generic part, when present, replaces the plain value collected for the same coordinate. This
  // has to happen before the request takes x and y below.
  if (genericX.HoldsScalar()) x = genericX.Object()->AsScalar();
  if (genericY.HoldsScalar()) y = genericY.Object()->AsScalar();
  // A parametric curve sends x and y. Any other form sends its formula from y and then the
  // variable: for t squared over t, first is t squared and second is t.
  request.first = type_ == znFunctionRequest::kParametric ? x : y;
  request.second = type_ == znFunctionRequest::kParametric ? y : request.variable;
  SymScalar start, end;
  // A bound that is missing or not a scalar becomes 0.
  request.start = Scalar(Reader(), v::start, start) ? start.Value() : ZQReal(0);
  request.end = Scalar(Reader(), v::end, end) ? end.Value() : ZQReal(0);
  return document.AddFunction(request);
}

void DXH_Function::AfterBuild(const std::shared_ptr<znItem>& item) {
  // The anchor and the transform flag are put on the finished item, and only if it is a
  // znFunction.
  auto* function = AsPtr<znFunction>(item.get());
  if (!function) return;
  function->anchor = place_;
  function->anchorValid = true;
  function->transformFlag = transform_;
}

void DXH_FunctionGeneric::StartElement(const std::wstring&, znXMLAttributeMap& attributes) {
  using e = znDocXml::function_generic;
  // Name and part are kept until the element's end, because the values they belong to are
  // collected in between.
  name_ = attributes[e::Name];
  part_ = attributes[e::part];
}

void DXH_FunctionGeneric::EndElement(const std::wstring& element, std::wstring) {
  if (!Document()) return;
  // A name that does not read as a single variable cannot name the function, so the element is
  // counted as dropped and stores no part.
  if (!DXH_CurveLocal::IsSymbolName(name_)) {
    Reader().CountDropped(element);
    return;
  }
  SymScalar body, argument;
  // Without a part name, a body or an argument nothing is stored, and DXH_Function::Build stays
  // with the plain value.
  if (part_.empty() || !DXH_CurveLocal::Scalar(Reader(), part_.c_str(), body) ||
      !DXH_CurveLocal::Scalar(Reader(), znDocXml::function_generic::values::x0, argument))
    return;
  // X is the formal variable of the definition, so the body is taken as written in X. With the
  // name f and the argument t, the stored part is f applied to t.
  const SymScalar variable(std::wstring(L"X"), ZQReal(0), false);
  const SymFunction definition(new SymFunctionBody(body, variable));
  const SymFunction function(new SymGenericFunction(ZQName(CEString(name_)), definition, true));
  // The part name is the key under which DXH_Function::Build looks, and it asks for EQX and EQY
  // only.
  Reader().SetGenericPart(part_, SymExpression(function->Apply(argument)));
}

void DXH_Locus::ReadKind(znXMLAttributeMap& attributes) {
  using e = znDocXml::locus;
  traced_ = attributes[e::object];
  start_ = ParseReal(attributes[e::start], ZQReal(0));
  end_ = ParseReal(attributes[e::end], ZQReal(1));
  const std::wstring& position = attributes[e::circle_envelope_position];
  // The branch is 0 for "positive" and 1 for "negative". Any other text gives -1, which makes
  // Build add a plain locus instead of a locus curve.
  branch_ = position == L"positive" ? 0 : position == L"negative" ? 1 : -1;
}

std::shared_ptr<znItem> DXH_Locus::Build(znDoc& document) {
  SymScalar t;
  // The parameter t is required: without a scalar for it no locus is made, rather than one over 0.
  if (!DXH_CurveLocal::Scalar(Reader(), znDocXml::locus::values::t, t)) return nullptr;
  const std::shared_ptr<znItem> traced = Reader().FindItemById(traced_);
  if (branch_ < 0) return document.AddLocus(traced, t, start_, end_, false);
  return document.AddLocusCurve(traced, t, branch_, start_, end_, true);
}

void DXH_CurveApproximation::ReadKind(znXMLAttributeMap& attributes) {
  using e = znDocXml::curve_approximation;
  curve_ = attributes[e::curve];
  closed_ = ParseFlag(attributes[e::closed]);
  maxIndex_ = ParseInt(attributes[e::max_index]);
  maxVertex_ = ParseInt(attributes[e::max_vertex]);
}

std::shared_ptr<znItem> DXH_CurveApproximation::Build(znDoc& document) {
  SymScalar count;
  // The count is required too, and it is handed on as an expression, not as the number of
  // vertices.
  if (!DXH_CurveLocal::Scalar(Reader(), znDocXml::curve_approximation::values::n, count))
    return nullptr;
  static constexpr const wchar_t* kVertices = L"point";
  // With a highest vertex of 3, a closed curve must list 4 points and an open one 5. The range
  // checks come before that sum, so it is formed only from a bounded number.
  const int listed = Reader().CountReferences(kVertices);
  // What the element claims must be what it lists, never sized from the attributes alone.
  if (listed > kMaxPolylineVertices + 1 || maxVertex_ < 0 || maxIndex_ < maxVertex_ ||
      maxIndex_ > kMaxPolylineVertices || listed != maxVertex_ + 1 + (closed_ ? 0 : 1))
    return nullptr;
  // Each reference adds one entry in listed order, so vertex i stays at position i, as the indexes
  // passed below expect.
  std::vector<znItemHandle> vertices;
  for (int i = 0; i < listed; ++i)
    vertices.push_back(Reader().FindItemById(Reader().GetReference(kVertices, i)));
  return document.LoadCurveApproximation(Reader().FindItemById(curve_), count, vertices, closed_,
                                         maxVertex_, maxIndex_);
}

void DXH_CurveApproximationItem::StartElement(const std::wstring&, znXMLAttributeMap& attributes) {
  if (!Document()) return;
  using e = znDocXml::curve_approximation_item;
  // The type attribute is the name of the list the id joins; DXH_CurveApproximation::Build reads
  // only the list called "point".
  Reader().AddReference(attributes[e::type], attributes[e::id]);
}
