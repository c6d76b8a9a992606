// The writer's elements of the valued constraints and the measures: distances, angles,
// coordinates, circle radii, directions, areas, perimeters, vector coefficients and equations.
#include <wx/string.h>

#include "document/items/znAngleConstraint.h"
#include "document/items/znAngleMeasure.h"
#include "document/items/znAreaMeasure.h"
#include "document/items/znCircleRadiusConstraint.h"
#include "document/items/znCircleRadiusMeasure.h"
#include "document/items/znCoordinateConstraint.h"
#include "document/items/znCoordinateMeasure.h"
#include "document/items/znDirectionConstraint.h"
#include "document/items/znDirectionMeasure.h"
#include "document/items/znDistanceConstraint.h"
#include "document/items/znDistanceMeasure.h"
#include "document/items/znEquationConstraint.h"
#include "document/items/znEquationMeasure.h"
#include "document/items/znFunctionEquationMeasureAttachment.h"
#include "document/items/znItemSymbolicResult.h"
#include "document/items/znPerimeterMeasure.h"
#include "document/items/znPointProportional.h"
#include "document/items/znVectorCoefficientConstraint.h"
#include "document/items/znVectorCoefficientMeasure.h"
#include "document/results/znResult.h"
#include "document/results/znResultSettings.h"
#include "fileformat/xml/znDocXmlVocabulary.h"
#include "fileformat/znDocXmlOutputVisitor.h"
#include "geometry/solver/gangle.h"
#include "geometry/solver/gobject_cast.h"
#include "toolkit/wxXmlOutputStream.h"

namespace {
namespace znDocXmlOutputVisitorQuantitiesParts {

// The sign of a side becomes a word: 1 is positive, -1 is negative, and whatever else, 0 included,
// is written as invalid, so the attribute is present in each case.
const wchar_t* SideWord(std::int32_t side) {
  if (side == 1) return L"positive";
  if (side == -1) return L"negative";
  return L"invalid";
}

// The quadrant's first side in bit 0, its second in bit 1.
int QuadrantCode(const tqAngleQuadrant& quadrant) {
  return (quadrant.secondSide ? 2 : 0) + (quadrant.firstSide ? 1 : 0);
}

// Only a slope and an angle have words; other forms write none.
const wchar_t* DirectionWord(std::int32_t mode) {
  if (mode == znDirection::slope) return L"slope";
  if (mode == znDirection::angle) return L"angle";
  return nullptr;
}

}  // namespace znDocXmlOutputVisitorQuantitiesParts
}  // namespace

using namespace znDocXmlOutputVisitorQuantitiesParts;

// Lets one visit method serve both the marking pass and the writing passes. While marking, it
// records the item through MarkAttached and returns false, so the caller leaves before it touches
// the stream. In a writing pass the answer comes from Writes for the given phase. Call it before
// BeginElement, or the marking pass would produce output.
bool znDocXmlOutputVisitor::MarksOrWrites(znAttachedItem& item, const znItemHandle& self,
                                          int phase) {
  if (phase_ == kMarking) {
    MarkAttached(item, self);
    return false;
  }
  return Writes(self, phase);
}

// The common tail of a constraint's element: parents, then the value, then the display properties.
// The display properties open child elements, and XML keeps attributes in the start tag, so call
// this after the last attribute and before EndElement.
void znDocXmlOutputVisitor::WriteConstraintChildren(znAttachedItem& item, const znValuePtr& value) {
  WriteParents(item);
  // A null value is allowed and leaves the value element out; VisitPointProportional relies on
  // this when its result is not complete. The element name of the distance constraint serves all
  // constraints that come through here.
  if (value) WriteValue(znDocXml::distance_constraint::values::value, *value, true);
  WriteDisplayProperties(item.displayProperties, item.GetDisplayCategory());
}

// Writes the attributes that measures share: name, attach mode and draw index. The measure comes
// in twice, as attached item and as symbolic result, because the two parts of its interface are
// separate types; callers pass the same object for both. Measures that store their place in
// another way do not use this.
void znDocXmlOutputVisitor::WriteMeasureHead(znAttachedItem& item, znItemSymbolicResult& result,
                                             const znItemHandle& self) {
  using e = znDocXml::distance_measure;
  stream_.WriteAttribute(e::name, result.GetNameString());
  WriteAttachMode(item);
  stream_.WriteAttribute(e::draw_index, GetDrawIndex(self));
}

// Tells the reader whether a value follows. A complete result with a value gives value_is_valid 1
// and value_id -1. Otherwise the flag is 0 and the id is the serial of the result: a pending
// result with serial 7 gives 0 and 7.
void znDocXmlOutputVisitor::WriteMeasureState(const znResult& result) {
  using e = znDocXml::distance_measure;
  // The state alone is not enough: a result marked complete but without a value counts as not
  // valid.
  const bool complete = result.state == znResult::kComplete && HasValue(result.GetValue());
  stream_.WriteAttribute(e::value_is_valid, complete ? 1 : 0);
  stream_.WriteAttribute(e::value_id, complete ? -1 : static_cast<int>(result.serial));
}

// The common tail of a measure's element, to be called after its last attribute. It differs from
// the tail of a constraint in that the value comes from a result and the result settings of the
// measure's generator follow at the end.
void znDocXmlOutputVisitor::WriteMeasureChildren(znAttachedItem& item,
                                                 znItemSymbolicResult& measure,
                                                 const znResult& result) {
  WriteParents(item);
  // The same test as in WriteMeasureState, so that the value element appears exactly when that
  // method wrote a 1. Change both together. The test also protects the dereference of the value
  // below.
  if (result.state == znResult::kComplete && HasValue(result.GetValue()))
    WriteValue(znDocXml::distance_measure::values::value, *result.GetValue(), true);
  WriteDisplayProperties(item.displayProperties, item.GetDisplayCategory());
  WriteResultSettings(measure.generator.settings);
}

// The pattern of the constraint visits: stop unless this pass writes the item, open the element,
// write all attributes, hand the child elements to WriteConstraintChildren, close the element.
// There is no return between BeginElement and EndElement, which keeps the nesting balanced.
void znDocXmlOutputVisitor::VisitDistanceConstraint(znDistanceConstraint& item,
                                                    const znItemHandle& self) {
  if (!MarksOrWrites(item, self, kConstraints)) return;
  using e = znDocXml::distance_constraint;
  stream_.BeginElement(e::tag);
  stream_.WriteAttribute(e::id, GetItemId(self));
  stream_.WriteAttribute(e::index, GetEngineIndex(self));
  WriteAttachMode(item);
  stream_.WriteAttribute(e::draw_index, GetDrawIndex(self));
  WriteConstraintChildren(item, item.GetValueObject());
  stream_.EndElement();
}

void znDocXmlOutputVisitor::VisitCircleRadiusConstraint(znCircleRadiusConstraint& item,
                                                        const znItemHandle& self) {
  if (!MarksOrWrites(item, self, kConstraints)) return;
  using e = znDocXml::radius_constraint;
  stream_.BeginElement(e::tag);
  stream_.WriteAttribute(e::id, GetItemId(self));
  stream_.WriteAttribute(e::index, GetEngineIndex(self));
  WriteAttachMode(item);
  stream_.WriteAttribute(e::draw_index, GetDrawIndex(self));
  // The value is taken from the item's relation, not from the item itself as in the distance
  // constraint; the rest follows the same pattern.
  WriteConstraintChildren(item, item.relation.GetValueObject());
  stream_.EndElement();
}

void znDocXmlOutputVisitor::VisitCoordinateConstraint(znCoordinateConstraint& item,
                                                      const znItemHandle& self) {
  if (!MarksOrWrites(item, self, kConstraints)) return;
  using e = znDocXml::coordinate_constraint;
  stream_.BeginElement(e::tag);
  stream_.WriteAttribute(e::id, GetItemId(self));
  stream_.WriteAttribute(e::draw_index, GetDrawIndex(self));
  stream_.WriteAttribute(e::index, GetEngineIndex(self));
  WriteAttachMode(item);
  WriteConstraintChildren(item, item.GetValueObject());
  stream_.EndElement();
}

void znDocXmlOutputVisitor::VisitDirectionConstraint(znDirectionConstraint& item,
                                                     const znItemHandle& self) {
  if (!MarksOrWrites(item, self, kConstraints)) return;
  using e = znDocXml::direction_constraint;
  stream_.BeginElement(e::tag);
  stream_.WriteAttribute(e::id, GetItemId(self));
  stream_.WriteAttribute(e::index, GetEngineIndex(self));
  WriteAttachMode(item);
  stream_.WriteAttribute(e::draw_index, GetDrawIndex(self));
  // The shift is written for both kinds of direction, independent of the word below.
  stream_.WriteAttribute(e::angle_slide, RealNumber(item.GetShift()));
  // For a mode that is neither slope nor angle the word is null, and the attribute is left out.
  if (const wchar_t* word = DirectionWord(item.mode))
    stream_.WriteAttribute(e::direction_type, word);
  WriteConstraintChildren(item, item.GetValueObject());
  stream_.EndElement();
}

void znDocXmlOutputVisitor::VisitAngleConstraint(znAngleConstraint& item,
                                                 const znItemHandle& self) {
  if (!MarksOrWrites(item, self, kConstraints)) return;
  using e = znDocXml::angle_constraint;
  stream_.BeginElement(e::tag);
  stream_.WriteAttribute(e::id, GetItemId(self));
  stream_.WriteAttribute(e::index, GetEngineIndex(self));
  // The radius goes out if it was set on the item; without the attribute a file does not claim a
  // radius that the item does not have.
  if (item.arcRadiusSet) stream_.WriteAttribute(e::radius, RealNumber(item.arcRadius));
  WriteAttachMode(item);
  stream_.WriteAttribute(e::draw_index, GetDrawIndex(self));
  const tqAngleQuadrant quadrant = item.GetQuadrant();
  // Both sides of the quadrant fit in one number from 0 to 3: first side alone gives 1, second
  // side alone 2, both 3. The swap flag is not part of it and goes out as reflex below.
  stream_.WriteAttribute(e::quadrant, QuadrantCode(quadrant));
  stream_.WriteAttribute(e::reflex, quadrant.swap ? 1 : 0);
  const gobject_ptr relation = item.GetGeometry();
  // Sense and half turn belong to the solver's angle object. If the geometry is missing or is not
  // a gangle, both attributes are left out and the rest of the element is still written.
  if (const gangle* angle = As<gangle>(relation.Get())) {
    stream_.WriteAttribute(e::counter_clockwise, angle->sense() ? 1 : 0);
    stream_.WriteAttribute(e::add_pi, angle->half_turn() ? 1 : 0);
  }
  WriteConstraintChildren(item, item.GetValueObject());
  stream_.EndElement();
}

void znDocXmlOutputVisitor::VisitVectorCoefficientConstraint(znVectorCoefficientConstraint& item,
                                                             const znItemHandle& self) {
  if (!MarksOrWrites(item, self, kConstraints)) return;
  using e = znDocXml::vector_constraint;
  stream_.BeginElement(e::tag);
  stream_.WriteAttribute(e::id, GetItemId(self));
  stream_.WriteAttribute(e::index, GetEngineIndex(self));
  // No attach mode: the reader places the item in the default one.
  const s_point place = item.GetStoredPosition();
  // The stored position is written as plain x and y in place of an attach mode, together with the
  // draw index that the other constraints also have.
  stream_.WriteAttribute(e::x, RealNumber(place.x));
  stream_.WriteAttribute(e::y, RealNumber(place.y));
  stream_.WriteAttribute(e::draw_index, GetDrawIndex(self));
  WriteConstraintChildren(item, item.GetValueObject());
  stream_.EndElement();
}

void znDocXmlOutputVisitor::VisitPointProportional(znPointProportional& item,
                                                   const znItemHandle& self) {
  // The point and the path are named through the document's items.
  if (!document_ || !MarksOrWrites(item, self, kConstraints)) return;
  using e = znDocXml::point_proportional_constraint;
  stream_.BeginElement(e::tag);
  stream_.WriteAttribute(e::id, GetItemId(self));
  stream_.WriteAttribute(e::index, GetEngineIndex(self));
  WriteAttachMode(item);
  stream_.WriteAttribute(e::draw_index, GetDrawIndex(self));
  // The point and the curve are named by the ids of their items, looked up from the geometry
  // objects.
  stream_.WriteAttribute(e::pt, GetObjectItemId(item.GetPointObject().Get()));
  stream_.WriteAttribute(e::curve, GetObjectItemId(item.GetPathObject().Get()));
  stream_.WriteAttribute(e::type, static_cast<int>(item.valueMode));
  const znResult result = item.GetValueResult();
  // The value goes with every mode: without it the reader could not rebuild the item.
  const bool complete = result.state == znResult::kComplete && HasValue(result.GetValue());
  // Value mode 0 also states whether its value is valid. Unlike in WriteMeasureState the id is -1
  // even when the result is not complete, so no serial reaches the file.
  if (item.valueMode == 0) {
    stream_.WriteAttribute(e::value_is_valid, complete ? 1 : 0);
    stream_.WriteAttribute(e::value_id, -1);
  }
  // An incomplete result is passed on as null, and WriteConstraintChildren then writes parents and
  // display properties without a value element.
  WriteConstraintChildren(item, complete ? result.GetValue() : nullptr);
  stream_.EndElement();
}

// The pattern of the measure visits: stop unless this pass writes the item, then id, shared head,
// type, own attributes and state, and last the child elements. Measures go out in the
// kMeasurements phase, constraints in kConstraints.
void znDocXmlOutputVisitor::VisitDistanceMeasure(znDistanceMeasure& item,
                                                 const znItemHandle& self) {
  if (!MarksOrWrites(item, self, kMeasurements)) return;
  using e = znDocXml::distance_measure;
  // The result is taken once and handed to both the state and the children, so that the validity
  // flag and the value element describe the same result.
  const znResult result = item.GetValue();
  stream_.BeginElement(e::tag);
  stream_.WriteAttribute(e::id, GetItemId(self));
  WriteMeasureHead(item, item, self);
  stream_.WriteAttribute(e::type, static_cast<int>(item.resultMode));
  WriteMeasureState(result);
  WriteMeasureChildren(item, item, result);
  stream_.EndElement();
}

void znDocXmlOutputVisitor::VisitCircleRadiusMeasure(znCircleRadiusMeasure& item,
                                                     const znItemHandle& self) {
  if (!MarksOrWrites(item, self, kMeasurements)) return;
  using e = znDocXml::radius_measure;
  const znResult result = item.GetValue();
  stream_.BeginElement(e::tag);
  stream_.WriteAttribute(e::id, GetItemId(self));
  WriteMeasureHead(item, item, self);
  // The result mode is stored as its number, so the numeric values of that mode are part of the
  // file format.
  stream_.WriteAttribute(e::type, static_cast<int>(item.resultMode));
  WriteMeasureState(result);
  WriteMeasureChildren(item, item, result);
  stream_.EndElement();
}

void znDocXmlOutputVisitor::VisitCoordinateMeasure(znCoordinateMeasure& item,
                                                   const znItemHandle& self) {
  if (!MarksOrWrites(item, self, kMeasurements)) return;
  using e = znDocXml::coordinate_measure;
  // A real measure carries no result: its numbers come from the figure.
  const znResult result = item.resultMode == 0 ? item.GetValue() : znResult();
  stream_.BeginElement(e::tag);
  stream_.WriteAttribute(e::id, GetItemId(self));
  WriteMeasureHead(item, item, self);
  stream_.WriteAttribute(e::type, static_cast<int>(item.resultMode));
  // In the other modes neither the validity flag nor the id is written; the children still go out,
  // with the empty result made above.
  if (item.resultMode == 0) WriteMeasureState(result);
  WriteMeasureChildren(item, item, result);
  stream_.EndElement();
}

void znDocXmlOutputVisitor::VisitDirectionMeasure(znDirectionMeasure& item,
                                                  const znItemHandle& self) {
  if (!MarksOrWrites(item, self, kMeasurements)) return;
  using e = znDocXml::direction_measure;
  const znResult result = item.GetValue();
  stream_.BeginElement(e::tag);
  stream_.WriteAttribute(e::id, GetItemId(self));
  WriteMeasureHead(item, item, self);
  // The shift and the direction word follow the same rules as in the direction constraint,
  // including the left out attribute for a mode without a word.
  stream_.WriteAttribute(e::angle_slide, RealNumber(item.GetShift()));
  if (const wchar_t* word = DirectionWord(item.mode))
    stream_.WriteAttribute(e::direction_type, word);
  stream_.WriteAttribute(e::type, static_cast<int>(item.resultMode));
  WriteMeasureState(result);
  WriteMeasureChildren(item, item, result);
  stream_.EndElement();
}

void znDocXmlOutputVisitor::VisitAngleMeasure(znAngleMeasure& item, const znItemHandle& self) {
  if (!MarksOrWrites(item, self, kMeasurements)) return;
  using e = znDocXml::angle_measure;
  const znResult result = item.GetValue();
  stream_.BeginElement(e::tag);
  stream_.WriteAttribute(e::id, GetItemId(self));
  WriteMeasureHead(item, item, self);
  // As in the angle constraint, a radius is written just when the item has one set.
  if (item.arcRadiusSet) stream_.WriteAttribute(e::radius, RealNumber(item.arcRadius));
  stream_.WriteAttribute(e::type, static_cast<int>(item.resultMode));
  const tqAngleQuadrant quadrant = item.GetQuadrant();
  // Uses the same code as the constraint: first side false and second side true gives 2.
  stream_.WriteAttribute(e::quadrant, QuadrantCode(quadrant));
  stream_.WriteAttribute(e::reflex, quadrant.swap ? 1 : 0);
  // The measure records the side signs of its two lines as words, in place of the sense and half
  // turn that the constraint takes from the solver's angle.
  stream_.WriteAttribute(e::line0_side, SideWord(item.sideSign0));
  stream_.WriteAttribute(e::line1_side, SideWord(item.sideSign1));
  WriteMeasureState(result);
  WriteMeasureChildren(item, item, result);
  stream_.EndElement();
}

// Area and perimeter share one form, so this does the whole visit, marking included. The attribute
// names come from the area vocabulary for both; the tag passed in is what tells the two elements
// apart.
void znDocXmlOutputVisitor::WriteShapeMeasure(znAreaPerimeterMeasure& item,
                                              const znItemHandle& self, const wchar_t* tag) {
  if (!MarksOrWrites(item, self, kMeasurements)) return;
  using e = znDocXml::area_measure;
  const znResult result = item.GetValue();
  stream_.BeginElement(tag);
  stream_.WriteAttribute(e::id, GetItemId(self));
  WriteMeasureHead(item, item, self);
  stream_.WriteAttribute(e::type, static_cast<int>(item.resultMode));
  WriteMeasureState(result);
  WriteMeasureChildren(item, item, result);
  stream_.EndElement();
}

void znDocXmlOutputVisitor::VisitAreaMeasure(znAreaMeasure& item, const znItemHandle& self) {
  WriteShapeMeasure(item, self, znDocXml::area_measure::tag);
}

void znDocXmlOutputVisitor::VisitPerimeterMeasure(znPerimeterMeasure& item,
                                                  const znItemHandle& self) {
  // Passes nothing but another tag: an attribute added in WriteShapeMeasure appears on area and
  // perimeter elements alike.
  WriteShapeMeasure(item, self, znDocXml::perimeter_measure::tag);
}

void znDocXmlOutputVisitor::VisitVectorCoefficientMeasure(znVectorCoefficientMeasure& item,
                                                          const znItemHandle& self) {
  if (!MarksOrWrites(item, self, kMeasurements)) return;
  using e = znDocXml::vector_measure;
  // A real measure carries no result: its numbers come from the figure.
  const znResult result = item.valueMode == 0 ? item.GetValue() : znResult();
  stream_.BeginElement(e::tag);
  stream_.WriteAttribute(e::id, GetItemId(self));
  // Name and draw index are written by hand because WriteMeasureHead would add an attach mode as
  // well.
  stream_.WriteAttribute(e::name, item.GetNameString());
  // No attach mode: the reader places the item in the default one.
  const s_point place = item.GetStoredPosition();
  stream_.WriteAttribute(e::x, RealNumber(place.x));
  stream_.WriteAttribute(e::y, RealNumber(place.y));
  stream_.WriteAttribute(e::draw_index, GetDrawIndex(self));
  stream_.WriteAttribute(e::type, static_cast<int>(item.valueMode));
  // The flag and the id belong to value mode 0; a measure in another mode goes out without them.
  if (item.valueMode == 0) WriteMeasureState(result);
  WriteMeasureChildren(item, item, result);
  stream_.EndElement();
}

// Shared by the equation measure and the equation constraint, which both store an attach mode
// together with a position. It writes attributes, so call it while the start tag is still open.
void znDocXmlOutputVisitor::WriteEquationPlace(znAttachedItem& item) {
  using e = znDocXml::equation_measure;
  // Two words cover all modes: whatever is not constant_distance is written as constant_clearance,
  // so a further attach mode would be stored under that word.
  stream_.WriteAttribute(e::attach_mode, item.GetAttachMode() == znAttachMode::constant_distance
                                             ? L"constant_distance"
                                             : L"constant_clearance");
  const s_point place = item.GetStoredPosition();
  stream_.WriteAttribute(e::X, RealNumber(place.x));
  stream_.WriteAttribute(e::Y, RealNumber(place.y));
  WriteFirstPlacePending(item);
}

void znDocXmlOutputVisitor::VisitEquationMeasure(znEquationMeasure& item,
                                                 const znItemHandle& self) {
  if (!MarksOrWrites(item, self, kMeasurements)) return;
  using e = znDocXml::equation_measure;
  const znResult result = item.GetValue();
  stream_.BeginElement(e::tag);
  stream_.WriteAttribute(e::id, GetItemId(self));
  stream_.WriteAttribute(e::name, item.GetNameString());
  // Stands in for the attach mode part of WriteMeasureHead, which is why name and draw index are
  // written singly around it.
  WriteEquationPlace(item);
  stream_.WriteAttribute(e::draw_index, GetDrawIndex(self));
  // Two numbers describe an equation: the form it is written in and the part of it that is the
  // result. The constraint below stores the form alone.
  stream_.WriteAttribute(e::type, static_cast<int>(item.form));
  stream_.WriteAttribute(e::part, static_cast<int>(item.resultType));
  WriteMeasureState(result);
  // A function's label hangs at a parameter of the curve with an offset of its own.
  if (const auto* hang =
          dynamic_cast<const znFunctionEquationMeasureAttachment*>(item.GetAttachment().get())) {
    // Reached when the attachment is of the function kind. The cast gives null for other kinds and
    // for an empty attachment, and these three attributes are then absent. They have to come
    // before the children, like the other attributes.
    stream_.WriteAttribute(e::T, RealNumber(hang->parameter));
    stream_.WriteAttribute(e::x_offset, RealNumber(hang->offset.x));
    stream_.WriteAttribute(e::y_offset, RealNumber(hang->offset.y));
  }
  WriteMeasureChildren(item, item, result);
  stream_.EndElement();
}

void znDocXmlOutputVisitor::VisitEquationConstraint(znEquationConstraint& item,
                                                    const znItemHandle& self) {
  if (!MarksOrWrites(item, self, kConstraints)) return;
  using e = znDocXml::equation_constraint;
  stream_.BeginElement(e::tag);
  stream_.WriteAttribute(e::id, GetItemId(self));
  stream_.WriteAttribute(e::index, GetEngineIndex(self));
  // The same place attributes as the equation measure, so a change in WriteEquationPlace alters
  // both elements.
  WriteEquationPlace(item);
  stream_.WriteAttribute(e::draw_index, GetDrawIndex(self));
  stream_.WriteAttribute(e::type, static_cast<int>(item.form));
  // The value is a field of the item here; if it is null, no value element is written.
  WriteConstraintChildren(item, item.value);
  stream_.EndElement();
}
