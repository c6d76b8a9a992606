// The writer's elements of the relation constraints: incidence, tangency, perpendicular lines,
// midpoints, bisectors, and the groups of congruent items and of parallel lines.
#include <vector>

#include "document/items/znAngleBisectorConstraint.h"
#include "document/items/znCongruenceConstraint.h"
#include "document/items/znIncidence.h"
#include "document/items/znMidpointConstraint.h"
#include "document/items/znParallelConstraint.h"
#include "document/items/znPerpendicularBisectorConstraint.h"
#include "document/items/znPerpendicularConstraint.h"
#include "document/items/znTangency.h"
#include "document/znDoc.h"
#include "fileformat/xml/znDocXmlVocabulary.h"
#include "fileformat/znDocXmlOutputVisitor.h"
#include "toolkit/wxXmlOutputStream.h"

// The counterpart of MarksOrWrites for relations. While marking, it returns false so that the
// caller writes nothing. The callers pass the geometry objects that the relation ties together,
// and when just the selection is written these can take the mark away again. In a writing pass it
// needs a document, since the elements name their objects through the document's items.
bool znDocXmlOutputVisitor::MarksOrWritesRelation(znItem& item, const znItemHandle& self,
                                                  const std::vector<const gobject*>& objects,
                                                  int phase) {
  if (phase_ == kMarking) {
    // The item's own answer comes first; the check below can turn a yes into a no, not the
    // reverse.
    bool mark = MarkItem(item, self);
    // A copy takes a relation only with every item it relates.
    if (mark && selectionOnly_ && document_) {
      // For a line and a point of which only the line is selected, the incidence between them
      // loses its mark, so the copy does not refer to a point it lacks.
      for (const gobject* object : objects) {
        // A relation may have an empty place, for instance a line that has gone; it does not block
        // the mark.
        if (!object) continue;
        // The lookup gives a weak handle. If it does not lock, the object has no item in the
        // document, which counts the same as an unselected one.
        const auto related = document_->FindItem(object, false).lock();
        if (!related || !related->IsSelected()) mark = false;
      }
      // Replaces the mark that MarkItem has set, with the result of the check over all related
      // objects.
      SetMark(self, mark, true);
    }
    return false;
  }
  return document_ && Writes(self, phase);
}

void znDocXmlOutputVisitor::VisitIncidence(znIncidence& item, const znItemHandle& self) {
  // Both objects are fetched before the test, because the marking pass needs them as well, and are
  // then used again for the ids.
  const gobject_ptr point = item.GetPoint(), curve = item.GetCurve();
  if (!MarksOrWritesRelation(item, self, {point.Get(), curve.Get()})) return;
  using e = znDocXml::incidence;
  stream_.BeginElement(e::tag);
  stream_.WriteAttribute(e::id, GetItemId(self));
  stream_.WriteAttribute(e::draw_index, GetDrawIndex(self));
  stream_.WriteAttribute(e::index, GetEngineIndex(self));
  stream_.WriteAttribute(e::point, GetObjectItemId(point.Get()));
  stream_.WriteAttribute(e::curve, GetObjectItemId(curve.Get()));
  WriteDisplayProperties(item.displayProperties, item.GetDisplayCategory());
  stream_.EndElement();
}

// Marking depends on the two touching objects alone; the tangency point is not in the list, so an
// unselected point does not keep the relation out of a copy.
void znDocXmlOutputVisitor::VisitTangency(znTangency& item, const znItemHandle& self) {
  const gobject_ptr first = item.GetFirstObject(), second = item.GetSecondObject();
  if (!MarksOrWritesRelation(item, self, {first.Get(), second.Get()})) return;
  using e = znDocXml::tangency;
  stream_.BeginElement(e::tag);
  stream_.WriteAttribute(e::id, GetItemId(self));
  stream_.WriteAttribute(e::draw_index, GetDrawIndex(self));
  stream_.WriteAttribute(e::index, GetEngineIndex(self));
  stream_.WriteAttribute(e::object1, GetObjectItemId(first.Get()));
  stream_.WriteAttribute(e::object2, GetObjectItemId(second.Get()));
  unsigned point = GetObjectItemId(item.GetTangencyPoint().Get());
  // An id of 0 means that no item stands for the tangency point itself. The item's extra parent is
  // then named instead: 0 from the object and 12 from the parent writes 12.
  if (point == 0) point = GetItemId(item.extraParent);
  stream_.WriteAttribute(e::point, point);
  WriteDisplayProperties(item.displayProperties, item.GetDisplayCategory());
  stream_.EndElement();
}

void znDocXmlOutputVisitor::VisitPerpendicularConstraint(znPerpendicularConstraint& item,
                                                         const znItemHandle& self) {
  // This relation holds its lines as item handles, not as geometry. A handle that no longer locks
  // gives an empty geometry pointer, which MarksOrWritesRelation passes over.
  const auto line1 = item.GetLine1().lock(), line2 = item.GetLine2().lock();
  const gobject_ptr a = line1 ? line1->GetGeometry() : gobject_ptr();
  const gobject_ptr b = line2 ? line2->GetGeometry() : gobject_ptr();
  if (!MarksOrWritesRelation(item, self, {a.Get(), b.Get()})) return;
  using e = znDocXml::perpendicular;
  stream_.BeginElement(e::tag);
  stream_.WriteAttribute(e::id, GetItemId(self));
  stream_.WriteAttribute(e::draw_index, GetDrawIndex(self));
  stream_.WriteAttribute(e::index, GetEngineIndex(self));
  // The ids come straight from the handles, so the lookup from geometry to item that the other
  // relations use is not needed.
  stream_.WriteAttribute(e::line1, GetItemId(item.GetLine1()));
  stream_.WriteAttribute(e::line2, GetItemId(item.GetLine2()));
  WriteDisplayProperties(item.displayProperties, item.GetDisplayCategory());
  stream_.EndElement();
}

void znDocXmlOutputVisitor::VisitMidpointConstraint(znMidpointConstraint& item,
                                                    const znItemHandle& self) {
  // All three points count for the mark: a midpoint relation is copied when both end points and
  // the midpoint are selected.
  const gobject_ptr a = item.GetFirstPoint(), b = item.GetSecondPoint(), m = item.GetMidpoint();
  if (!MarksOrWritesRelation(item, self, {a.Get(), b.Get(), m.Get()})) return;
  using e = znDocXml::midpoint_constraint;
  stream_.BeginElement(e::tag);
  stream_.WriteAttribute(e::id, GetItemId(self));
  stream_.WriteAttribute(e::index, GetEngineIndex(self));
  // Kept although older files lack it: the reread figure is drawn, and numbered, as made.
  stream_.WriteAttribute(znDocXml::incidence::draw_index, GetDrawIndex(self));
  stream_.WriteAttribute(e::pt1, GetObjectItemId(a.Get()));
  stream_.WriteAttribute(e::pt2, GetObjectItemId(b.Get()));
  stream_.WriteAttribute(e::midpoint, GetObjectItemId(m.Get()));
  WriteDisplayProperties(item.displayProperties, item.GetDisplayCategory());
  stream_.EndElement();
}

void znDocXmlOutputVisitor::VisitAngleBisectorConstraint(znAngleBisectorConstraint& item,
                                                         const znItemHandle& self) {
  // The third object is the bisector; it is checked with the two lines and written under its own
  // name below.
  const gobject_ptr a = item.GetFirstLine(), b = item.GetSecondLine(), c = item.GetThirdObject();
  if (!MarksOrWritesRelation(item, self, {a.Get(), b.Get(), c.Get()})) return;
  using e = znDocXml::angle_bisector_constraint;
  const tqAngleQuadrant quadrant = item.GetQuadrant();
  stream_.BeginElement(e::tag);
  stream_.WriteAttribute(e::id, GetItemId(self));
  stream_.WriteAttribute(e::index, GetEngineIndex(self));
  // Kept although older files lack it: the reread figure is drawn, and numbered, as made.
  stream_.WriteAttribute(znDocXml::incidence::draw_index, GetDrawIndex(self));
  stream_.WriteAttribute(e::line1, GetObjectItemId(a.Get()));
  stream_.WriteAttribute(e::line2, GetObjectItemId(b.Get()));
  stream_.WriteAttribute(e::bisector, GetObjectItemId(c.Get()));
  // The same code as for an angle, with the first side worth 1 and the second 2, so both sides
  // together give 3. The quadrant picks the angle between the lines that is bisected.
  stream_.WriteAttribute(e::quadrant, (quadrant.secondSide ? 2 : 0) + (quadrant.firstSide ? 1 : 0));
  WriteDisplayProperties(item.displayProperties, item.GetDisplayCategory());
  stream_.EndElement();
}

void znDocXmlOutputVisitor::VisitPerpendicularBisectorConstraint(
    znPerpendicularBisectorConstraint& item, const znItemHandle& self) {
  // Two points and the bisector make up this relation, and as with the midpoint each of them has
  // to be selected for a copy to include it.
  const gobject_ptr a = item.GetFirstPoint(), b = item.GetSecondPoint(), c = item.GetBisector();
  if (!MarksOrWritesRelation(item, self, {a.Get(), b.Get(), c.Get()})) return;
  using e = znDocXml::perpendicular_bisector_constraint;
  stream_.BeginElement(e::tag);
  stream_.WriteAttribute(e::id, GetItemId(self));
  stream_.WriteAttribute(e::index, GetEngineIndex(self));
  // Kept although older files lack it: the reread figure is drawn, and numbered, as made.
  stream_.WriteAttribute(znDocXml::incidence::draw_index, GetDrawIndex(self));
  stream_.WriteAttribute(e::pt1, GetObjectItemId(a.Get()));
  stream_.WriteAttribute(e::pt2, GetObjectItemId(b.Get()));
  stream_.WriteAttribute(e::bisector, GetObjectItemId(c.Get()));
  WriteDisplayProperties(item.displayProperties, item.GetDisplayCategory());
  stream_.EndElement();
}

// Writes a relation with any number of members as one element with a child element for each. It
// does its own marking and phase test, so the visits that call it just choose the tag. The
// attribute names of the congruence element serve for parallel lines too.
void znDocXmlOutputVisitor::WriteGroup(const wchar_t* tag, znMultiConstraintBase& item,
                                       const znItemHandle& self) {
  if (phase_ == kMarking) {
    // The mark rests on the item alone; the members are not checked for selection here, unlike in
    // MarksOrWritesRelation.
    MarkItem(item, self);
    return;
  }
  if (!document_ || !Writes(self, kConstraints)) return;
  stream_.BeginElement(tag);
  stream_.WriteAttribute(znDocXml::congruence_constraint::id, GetItemId(self));
  stream_.WriteAttribute(znDocXml::congruence_constraint::draw_index, GetDrawIndex(self));
  // The index of a group is its mark number, where the single relations write their engine index.
  stream_.WriteAttribute(znDocXml::congruence_constraint::index, static_cast<int>(item.markNumber));
  std::vector<gobject_ptr> members;
  item.CollectEndObjects(members, false);
  // One child for each collected object, in the order of the list: three congruent segments give
  // three children. An empty list leaves the group element with its attributes and display
  // properties. The loop comes after the last attribute because it opens child elements.
  for (const gobject_ptr& member : members) {
    stream_.BeginElement(znDocXml::child::tag);
    stream_.WriteAttribute(znDocXml::child::id, GetObjectItemId(member.Get()));
    stream_.EndElement();
  }
  WriteDisplayProperties(item.displayProperties, item.GetDisplayCategory());
  stream_.EndElement();
}

void znDocXmlOutputVisitor::VisitCongruenceConstraint(znCongruenceConstraint& item,
                                                      const znItemHandle& self) {
  // The tag goes first and the item second, so the group's type is visible in the file by the
  // element name alone.
  WriteGroup(znDocXml::congruence_constraint::tag, item, self);
}

void znDocXmlOutputVisitor::VisitParallelConstraint(znParallelConstraint& item,
                                                    const znItemHandle& self) {
  WriteGroup(znDocXml::parallel_constraint::tag, item, self);
}
