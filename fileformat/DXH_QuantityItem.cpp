// The shared start and finish of the readers that build their item at the element's end.
#include "fileformat/DXH_QuantityItem.h"

#include "document/items/znAngle.h"
#include "document/items/znItemCast.h"
#include "document/znDoc.h"
#include "engine/nodes/SymScalarList.h"
#include "engine/simplify/SymExpressionObject.h"
#include "fileformat/xml/znDocXmlVocabulary.h"
#include "geometry/solver/figure_engine.h"

// Only gathers state; the item is made in EndElement, once the children have delivered their
// references, expressions and properties.
void DXH_QuantityItem::StartElement(const std::wstring&, znXMLAttributeMap& attributes) {
  if (!Document()) return;
  id_ = attributes[L"id"];
  index_ = ParseInt(attributes[L"index"]);
  place_ = ParsePoint(attributes[PlaceX()], attributes[PlaceY()]);
  attachMode = ReadAttachMode(attributes);
  // Only the number 1 sets the mark, so the -1 of a malformed text leaves it clear.
  firstPlacePending_ = ParseInt(attributes[znDocXml::kFirstPlacePending]) == 1;
  // Called once index_ and the place are set, because a kind may take them over:
  // DXH_GroupConstraint moves index_ into its group number here.
  ReadKind(attributes);
  // A fresh context: no item is current, and nothing collected for an earlier element is left.
  Reader().RegisterItem(std::wstring(), nullptr, -1);
  drawIndex_ = ParseInt(attributes[L"draw_index"]);
  Reader().ClearReferences();
  Reader().ClearExpressions();
  Reader().ClearAnnotations();
}

void DXH_QuantityItem::EndElement(const std::wstring& name, std::wstring) {
  znDoc* document = Document();
  if (!document) return;
  std::shared_ptr<znItem> item;
  const int wanted = ParentCount();
  // Build is not called on a wrong parent count, so a kind with a fixed count can ask for each
  // Parent position without checking the count again. The parents themselves may still be empty.
  if (wanted < 0 || Reader().CountReferences(znDocXml::kParentReference) == wanted)
    item = Build(*document);
  if (item) {
    ApplyAttachMode(item);
    AfterBuild(item);
    if (HasPlace()) PlaceAttachedItem(item, place_);
    // The property children found no current item, so their values waited in the pending record
    // and reach the item here.
    ApplyDisplayProperties(item, Reader().CurrentProperties());
    ApplyResultSettings(item);
    if (firstPlacePending_) document->AwaitFirstPlace(item);
  } else {
    Reader().CountDropped(name);
  }
  // Done for a dropped element too, with an empty item, so that later references to its id find
  // nothing.
  Reader().RegisterItem(id_, item, index_);
  Reader().SetDrawIndex(drawIndex_, item);
  Reader().ClearReferences();
  Reader().ClearExpressions();
  Reader().ClearAnnotations();
}

// "2" and "-1" are set, while "0" and "abc" are clear.
bool DXH_QuantityItem::ParseFlag(const std::wstring& text) {
  const int value = ParseInt(text);
  // ParseInt answers -1 for a malformed text as well as for "-1".
  return value != 0 && (value != -1 || text.find(L"-1") != std::wstring::npos);
}

std::shared_ptr<znItem> DXH_QuantityItem::Parent(int position) const {
  return Reader().FindItemById(Reader().GetReference(znDocXml::kParentReference, position));
}

znValuePtr DXH_QuantityItem::CollectedValue(const std::wstring& name, bool angle) const {
  const auto [radian, degree] = Reader().GetValueExpressions(name);
  if (radian.IsEmpty() && degree.IsEmpty()) return nullptr;
  auto value = std::make_shared<znValueObject>(radian, degree);
  value->SetMode(angle);
  return value;
}

namespace {

// The expression over the engine's variables and functions of the same names, re-evaluated.
SymExpression OverKnownVariables(figure_engine& engine, const SymExpression& read) {
  // A value may have only one of its radian and degree forms; the empty one passes through
  // unchanged.
  if (read.IsEmpty()) return read;
  SymExpression value = read;
  // Precedes both branches, so that consolidating and re-evaluating work on the copied tree and
  // not on the expression the reader collected.
  value.Object()->CopyTree();
  if (value.HoldsScalar()) {
    SymScalar scalar = value.Object()->AsScalar();
    engine.consolidate_expression(scalar);
    scalar.Reevaluate();
    return SymExpression(scalar);
  }
  // An expression that is no scalar is handled through its two components; one without components
  // is returned as read.
  SymScalar x, y;
  if (!value.Object()->Components(x, y)) return value;
  engine.consolidate_expression(x);
  engine.consolidate_expression(y);
  // One list gathers the variables of both components. x and y are local, so the object itself
  // still has to be given each instance before it is re-evaluated.
  OrderedSymScalarList instances;
  x.CollectDeepVariables(instances, false);
  y.CollectDeepVariables(instances, false);
  for (const SymScalar* v = instances.Rewind(); v; v = instances.Next())
    value.Object()->UseVariableInstance(*v);
  value.Object()->Reevaluate();
  return value;
}

}  // namespace

znValuePtr DXH_QuantityItem::RelationValue(const std::wstring& name, bool angle) const {
  znDoc* document = Document();
  figure_engine* engine = document ? document->GetEngine() : nullptr;
  // Without an engine there are no known variables to join, so the parsed value is used as it is.
  if (!engine) return CollectedValue(name, angle);
  const auto [radian, degree] = Reader().GetValueExpressions(name);
  if (radian.IsEmpty() && degree.IsEmpty()) return nullptr;
  auto value = std::make_shared<znValueObject>(OverKnownVariables(*engine, radian),
                                               OverKnownVariables(*engine, degree));
  value->SetMode(angle);
  return value;
}

void DXH_QuantityItem::AngleArc::Read(znXMLAttributeMap& attributes) {
  const int code = ParseInt(attributes[L"quadrant"]);
  // Only the two low bits count: 6 gives 2, and the -1 of a malformed text gives 0.
  quadrant = code < 0 ? 0 : code & 3;
  reflex = ParseFlag(attributes[L"reflex"]);
  const std::wstring& text = attributes[L"radius"];
  // The indeterminate default makes unreadable text fail the finite test, so it counts as no
  // radius instead of a radius of 0.
  const ZQReal read = ParseReal(text, ZQReal(ZQReal::Indeterminate));
  hasRadius = !text.empty() && read.kind == ZQReal::Finite;
  radius = hasRadius ? read : ZQReal(0);
}

tqAngleQuadrant DXH_QuantityItem::AngleArc::Quadrant() const {
  // Quadrant 2 sets the second side only, and 3 sets both.
  return tqAngleQuadrant((quadrant & 1) != 0, (quadrant & 2) != 0, reflex);
}

void DXH_QuantityItem::AngleArc::ApplyRadius(const std::shared_ptr<znItem>& item) const {
  auto* angle = AsPtr<znAngle>(item.get());
  // An item that is no angle, or an element without a readable radius, keeps the radius the add
  // chose.
  if (!angle || !hasRadius) return;
  angle->arcRadius = radius;
  angle->arcRadiusSet = true;
}
