// The readers of the relation constraints.
#include "fileformat/DXH_Relation.h"

#include "document/items/tqAngleQuadrant.h"
#include "document/items/znItemCast.h"
#include "document/items/znMultiConstraintBase.h"
#include "document/znDoc.h"
#include "fileformat/xml/znDocXmlVocabulary.h"

// Build runs before the item is registered, so the element cannot refer to itself. A refused
// relation is still passed on, as an empty item, and RegisterStartItem deals with it.
void DXH_StartBuiltRelation::StartElement(const std::wstring& name, znXMLAttributeMap& attributes) {
  znDoc* document = Document();
  if (!document) return;
  RegisterStartItem(name, attributes, Build(*document, attributes));
}

// The attribute holds another item's id. An unknown id gives an empty handle, which the Build
// methods hand to the document's add without checking, leaving the refusal to it.
std::shared_ptr<znItem> DXH_StartBuiltRelation::Item(znXMLAttributeMap& attributes,
                                                     const wchar_t* name) const {
  return Reader().FindItemById(attributes[name]);
}

std::shared_ptr<znItem> DXH_Incidence::Build(znDoc& document, znXMLAttributeMap& attributes) {
  using e = znDocXml::incidence;
  return document.AddIncidence(Item(attributes, e::point), Item(attributes, e::curve));
}

std::shared_ptr<znItem> DXH_Tangency::Build(znDoc& document, znXMLAttributeMap& attributes) {
  using e = znDocXml::tangency;
  // The two objects come first and the optional point last; swapping the arguments would still
  // compile, since all three have the same type.
  return document.AddTangency(Item(attributes, e::object1), Item(attributes, e::object2),
                              Item(attributes, e::point));
}

std::shared_ptr<znItem> DXH_Perpendicular::Build(znDoc& document, znXMLAttributeMap& attributes) {
  using e = znDocXml::perpendicular;
  return document.AddPerpendicularConstraint(Item(attributes, e::line1),
                                             Item(attributes, e::line2));
}

std::shared_ptr<znItem> DXH_MidpointConstraint::Build(znDoc& document,
                                                      znXMLAttributeMap& attributes) {
  using e = znDocXml::midpoint_constraint;
  return document.AddMidpointConstraint(Item(attributes, e::pt1), Item(attributes, e::pt2),
                                        Item(attributes, e::midpoint));
}

std::shared_ptr<znItem> DXH_AngleBisectorConstraint::Build(znDoc& document,
                                                           znXMLAttributeMap& attributes) {
  using e = znDocXml::angle_bisector_constraint;
  const int code = ParseInt(attributes[e::quadrant]);
  // Uses the same coding as DXH_QuantityItem::AngleArc: bit 0 is the first side and bit 1 the
  // second. Code 1 gives (true, false), 7 is cut to 3 and gives both, and a negative code gives
  // neither. This element reads no reflex flag, so that argument is fixed at false.
  const int bits = code < 0 ? 0 : code & 3;
  return document.AddAngleBisectorConstraint(
      Item(attributes, e::line1), Item(attributes, e::line2), Item(attributes, e::bisector),
      tqAngleQuadrant((bits & 1) != 0, (bits & 2) != 0, false));
}

std::shared_ptr<znItem> DXH_PerpendicularBisectorConstraint::Build(znDoc& document,
                                                                   znXMLAttributeMap& attributes) {
  using e = znDocXml::perpendicular_bisector_constraint;
  return document.AddPerpendicularBisectorConstraint(
      Item(attributes, e::pt1), Item(attributes, e::pt2), Item(attributes, e::bisector));
}

void DXH_GroupConstraint::ReadKind(znXMLAttributeMap&) {
  // The index is the group's number, not an engine place.
  groupNumber_ = index_;
  // The base's EndElement passes index_ to RegisterItem, so leaving the group's number there would
  // have it taken for the item's index.
  index_ = -1;
}

// Children A, B and C give the pairs (A, B) and (B, C), always in document order. The item of the
// last pair stands for the whole element: it gets the id, the attach mode and the display
// properties.
std::shared_ptr<znItem> DXH_GroupConstraint::Build(znDoc& document) {
  const int count = Reader().CountReferences(znDocXml::kParentReference);
  // ParentCount accepts any number of members, so the lower bound is kept here. The empty result
  // makes EndElement count the element as dropped.
  if (count < 2) return nullptr;
  std::shared_ptr<znItem> last;
  std::shared_ptr<znItem> previous = Parent(0);
  for (int i = 1; i < count; ++i) {
    const std::shared_ptr<znItem> member = Parent(i);
    last = AddPair(document, previous, member);
    // Each member is the second of one pair and the first of the next, which links the pairs into
    // one chain.
    previous = member;
  }
  return last;
}

void DXH_GroupConstraint::AfterBuild(const std::shared_ptr<znItem>& item) {
  auto* group = AsPtr<znMultiConstraintBase>(item.get());
  // Set after all pairs are added, so the file's number replaces the one the group got while it
  // was built. A negative number, as from a malformed index, keeps the group's own.
  if (group && groupNumber_ >= 0) group->markNumber = groupNumber_;
}

std::shared_ptr<znItem> DXH_CongruenceConstraint::AddPair(znDoc& document, const znItemHandle& a,
                                                          const znItemHandle& b) {
  // Called once per neighbouring pair, so a group of three members comes here twice.
  return document.AddCongruenceConstraint(a, b, false);
}

std::shared_ptr<znItem> DXH_ParallelConstraint::AddPair(znDoc& document, const znItemHandle& a,
                                                        const znItemHandle& b) {
  return document.AddParallelConstraint(a, b, false);
}
