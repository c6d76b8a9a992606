// The writer's elements of the annotations: those with a formula label (distances, radii,
// coordinates, directions, angles, vector coefficients), each with its formula as presentation
// MathML, and the perpendicular, congruence and parallel marks.
#include <wx/string.h>

#include "document/items/znAngleAnnotation.h"
#include "document/items/znCircleRadiusAnnotation.h"
#include "document/items/znCongruenceAnnotation.h"
#include "document/items/znCoordinateAnnotation.h"
#include "document/items/znDirectionAnnotation.h"
#include "document/items/znDistanceAnnotation.h"
#include "document/items/znParallelAnnotation.h"
#include "document/items/znPerpendicularAnnotation.h"
#include "document/items/znVectorCoefficientAnnotation.h"
#include "document/znAngleMode.h"
#include "engine/layout/MUIObject.h"
#include "fileformat/xml/znDocXmlVocabulary.h"
#include "fileformat/znDocXmlOutputVisitor.h"
#include "toolkit/wxXmlOutputStream.h"

// Adds a formula as a child of the element that is open on the stream, so the caller must have
// written all its own attributes and must end that element itself. Only the inner annotation
// element is opened and closed here.
void znDocXmlOutputVisitor::WriteFormula(const wxString& name, const MUIObjectPtr& formula) {
  // Checked before anything is opened: an item without a formula gets no annotation child at all,
  // not an empty one.
  if (!formula) return;
  using e = znDocXml::annotation;
  stream_.BeginElement(e::tag);
  stream_.WriteAttribute(e::name, name);
  // GetAngleMode takes no item, so every formula of a write carries the mode in force at that
  // moment, not one kept per annotation.
  stream_.WriteAttribute(e::angle_mode, GetAngleMode());
  stream_.CloseStartTag();
  // The formula goes in as character data: its own XML declaration and math root are text inside
  // the CDATA section, not nodes of the surrounding document. The declared encoding therefore
  // belongs to this inner text and says nothing about the outer stream.
  stream_.WriteCData(wxString(L"<?xml version=\"1.0\" encoding=\"UTF-16\"?><math>") +
                     wxString(formula->PresentationMathML()) + wxString(L"</math>"));
  stream_.EndElement();
}

// The common tail of the six formula annotations. It writes children, so each attribute of the
// item must already be on the stream, and the caller still has to call EndElement.
void znDocXmlOutputVisitor::WriteAnnotationChildren(znAttachedItem& item,
                                                    const MUIObjectPtr& formula) {
  WriteParents(item);
  // The name comes from the distance vocabulary for all six kinds, so changing that one constant
  // changes the output of radius, coordinate, direction, angle and vector annotations too.
  WriteFormula(znDocXml::distance_annotation::values::value, formula);
  WriteDisplayProperties(item.displayProperties, item.GetDisplayCategory());
}

// The pattern the other formula annotations follow: ask, begin the element, write id and indexes,
// place the label, then hand over to WriteAnnotationChildren for everything nested.
void znDocXmlOutputVisitor::VisitDistanceAnnotation(znDistanceAnnotation& item,
                                                    const znItemHandle& self) {
  // The same visit runs in the marking pass and in the writing groups. The call must come first,
  // since it applies the marking rule in pass 0 and lets the code below run only when the item is
  // due in the annotation group.
  if (!MarksOrWrites(item, self, kAnnotation)) return;
  using e = znDocXml::distance_annotation;
  stream_.BeginElement(e::tag);
  stream_.WriteAttribute(e::id, GetItemId(self));
  stream_.WriteAttribute(e::index, GetEngineIndex(self));
  // Adds attributes rather than children, so it has to stay ahead of WriteAnnotationChildren.
  WriteAttachMode(item);
  stream_.WriteAttribute(e::draw_index, GetDrawIndex(self));
  WriteAnnotationChildren(item, item.GetExpression());
  stream_.EndElement();
}

void znDocXmlOutputVisitor::VisitCircleRadiusAnnotation(znCircleRadiusAnnotation& item,
                                                        const znItemHandle& self) {
  if (!MarksOrWrites(item, self, kAnnotation)) return;
  using e = znDocXml::radius_annotation;
  stream_.BeginElement(e::tag);
  stream_.WriteAttribute(e::id, GetItemId(self));
  stream_.WriteAttribute(e::index, GetEngineIndex(self));
  WriteAttachMode(item);
  stream_.WriteAttribute(e::draw_index, GetDrawIndex(self));
  WriteAnnotationChildren(item, item.GetExpression());
  stream_.EndElement();
}

void znDocXmlOutputVisitor::VisitCoordinateAnnotation(znCoordinateAnnotation& item,
                                                      const znItemHandle& self) {
  if (!MarksOrWrites(item, self, kAnnotation)) return;
  using e = znDocXml::coordinate_annotation;
  stream_.BeginElement(e::tag);
  stream_.WriteAttribute(e::id, GetItemId(self));
  stream_.WriteAttribute(e::index, GetEngineIndex(self));
  WriteAttachMode(item);
  stream_.WriteAttribute(e::draw_index, GetDrawIndex(self));
  WriteAnnotationChildren(item, item.GetExpression());
  stream_.EndElement();
}

void znDocXmlOutputVisitor::VisitDirectionAnnotation(znDirectionAnnotation& item,
                                                     const znItemHandle& self) {
  if (!MarksOrWrites(item, self, kAnnotation)) return;
  using e = znDocXml::direction_annotation;
  stream_.BeginElement(e::tag);
  stream_.WriteAttribute(e::id, GetItemId(self));
  stream_.WriteAttribute(e::index, GetEngineIndex(self));
  WriteAttachMode(item);
  stream_.WriteAttribute(e::draw_index, GetDrawIndex(self));
  stream_.WriteAttribute(e::angle_slide, RealNumber(item.GetShift()));
  // Any other mode leaves the attribute out altogether, so the inner choice needs only two words:
  // slope gives "slope", and what remains is angle.
  if (item.mode == znDirection::slope || item.mode == znDirection::angle)
    stream_.WriteAttribute(e::direction_type,
                           item.mode == znDirection::slope ? L"slope" : L"angle");
  WriteAnnotationChildren(item, item.GetExpression());
  stream_.EndElement();
}

void znDocXmlOutputVisitor::VisitAngleAnnotation(znAngleAnnotation& item,
                                                 const znItemHandle& self) {
  if (!MarksOrWrites(item, self, kAnnotation)) return;
  using e = znDocXml::angle_annotation;
  stream_.BeginElement(e::tag);
  stream_.WriteAttribute(e::id, GetItemId(self));
  stream_.WriteAttribute(e::index, GetEngineIndex(self));
  WriteAttachMode(item);
  stream_.WriteAttribute(e::draw_index, GetDrawIndex(self));
  // Written only when a radius was set, so a missing attribute stays distinct from a stored
  // number, zero included.
  if (item.arcRadiusSet) stream_.WriteAttribute(e::radius, RealNumber(item.arcRadius));
  const tqAngleQuadrant quadrant = item.GetQuadrant();
  // Packs two flags into 0 to 3: the second side counts 2, the first side 1. Second side alone
  // gives 2, both give 3. The parentheses matter: without them the sum would fall into the else
  // branch of the first choice, and both sides set would give 2.
  stream_.WriteAttribute(e::quadrant, (quadrant.secondSide ? 2 : 0) + (quadrant.firstSide ? 1 : 0));
  // The swap flag is kept apart from the quadrant number, as 0 or 1, and so does not widen its
  // range.
  stream_.WriteAttribute(e::reflex, quadrant.swap ? 1 : 0);
  WriteAnnotationChildren(item, item.GetExpression());
  stream_.EndElement();
}

void znDocXmlOutputVisitor::VisitVectorCoefficientAnnotation(znVectorCoefficientAnnotation& item,
                                                             const znItemHandle& self) {
  if (!MarksOrWrites(item, self, kAnnotation)) return;
  using e = znDocXml::vector_annotation;
  stream_.BeginElement(e::tag);
  stream_.WriteAttribute(e::id, GetItemId(self));
  stream_.WriteAttribute(e::index, GetEngineIndex(self));
  // No attach mode: the reader places the item in the default one.
  const s_point place = item.GetStoredPosition();
  // The stored position is written directly, where the other formula annotations let
  // WriteAttachMode supply the place.
  stream_.WriteAttribute(e::x, RealNumber(place.x));
  stream_.WriteAttribute(e::y, RealNumber(place.y));
  stream_.WriteAttribute(e::draw_index, GetDrawIndex(self));
  WriteAnnotationChildren(item, item.GetExpression());
  stream_.EndElement();
}

void znDocXmlOutputVisitor::VisitPerpendicularAnnotation(znPerpendicularAnnotation& item,
                                                         const znItemHandle& self) {
  // The lines are held weakly, so either lock can come back empty. Its geometry is then a null
  // pointer, which still takes its place in the list passed on below.
  const auto line1 = item.GetLine1().lock(), line2 = item.GetLine2().lock();
  const gobject_ptr a = line1 ? line1->GetGeometry() : gobject_ptr();
  const gobject_ptr b = line2 ? line2->GetGeometry() : gobject_ptr();
  // The group must be named here, because the default of MarksOrWritesRelation is the constraints
  // group and the mark would otherwise be asked for there.
  if (!MarksOrWritesRelation(item, self, {a.Get(), b.Get()}, kAnnotation)) return;
  using e = znDocXml::perpendicular_annotation;
  stream_.BeginElement(e::tag);
  stream_.WriteAttribute(e::id, GetItemId(self));
  stream_.WriteAttribute(e::draw_index, GetDrawIndex(self));
  stream_.WriteAttribute(e::index, GetEngineIndex(self));
  stream_.WriteAttribute(e::line1, GetItemId(item.GetLine1()));
  stream_.WriteAttribute(e::line2, GetItemId(item.GetLine2()));
  WriteDisplayProperties(item.displayProperties, item.GetDisplayCategory());
  stream_.EndElement();
}

// Shared by the congruence and parallel marks, which differ only in tag. The attribute names are
// the congruence ones for both, so renaming one there also alters the parallel element.
void znDocXmlOutputVisitor::WriteMarkAnnotation(const wchar_t* tag, znItem& item,
                                                const znItemHandle& marked,
                                                const znItemHandle& self) {
  const auto target = marked.lock();
  const gobject_ptr object = target ? target->GetGeometry() : gobject_ptr();
  if (!MarksOrWritesRelation(item, self, {object.Get()}, kAnnotation)) return;
  using e = znDocXml::congruence_annotation;
  stream_.BeginElement(tag);
  stream_.WriteAttribute(e::id, GetItemId(self));
  stream_.WriteAttribute(e::draw_index, GetDrawIndex(self));
  stream_.WriteAttribute(e::index, GetEngineIndex(self));
  stream_.WriteAttribute(e::parent, GetItemId(marked));
  WriteDisplayProperties(item.displayProperties, item.GetDisplayCategory());
  stream_.EndElement();
}

void znDocXmlOutputVisitor::VisitCongruenceAnnotation(znCongruenceAnnotation& item,
                                                      const znItemHandle& self) {
  // The marked item comes before the mark itself. Both parameters are item handles, so exchanging
  // them would still compile but would write the mark's id as parent and the marked item's as id.
  WriteMarkAnnotation(znDocXml::congruence_annotation::tag, item, item.GetItem(), self);
}

void znDocXmlOutputVisitor::VisitParallelAnnotation(znParallelAnnotation& item,
                                                    const znItemHandle& self) {
  WriteMarkAnnotation(znDocXml::parallel_annotation::tag, item, item.GetItem(), self);
}
