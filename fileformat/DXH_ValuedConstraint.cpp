// The readers of the valued constraints.
#include "fileformat/DXH_ValuedConstraint.h"

#include <cmath>

#include "document/tqAngleQuadrant.h"
#include "document/znAngle.h"
#include "document/znDirection.h"
#include "document/znDoc.h"
#include "fileformat/xml/znDocXmlVocabulary.h"
#include "geometry/solver/gangle.h"
#include "geometry/solver/gobject_cast.h"

namespace {
namespace DXH_ValuedConstraintParts {

// -1 (keep) for an absent, malformed or negative number; else whether it is non-zero.
int KeepOrBit(const std::wstring& text) {
  const int value = znDocXmlParser::znDocXmlHandler::ParseInt(text);
  return value < 0 ? -1 : (value != 0 ? 1 : 0);
}

}  // namespace DXH_ValuedConstraintParts
}  // namespace

using namespace DXH_ValuedConstraintParts;

std::shared_ptr<znItem> DXH_DistanceConstraint::Build(znDoc& document) {
  return document.AddDistanceConstraint(Parent(0), Parent(1), CollectedValue(kValue, false));
}

std::shared_ptr<znItem> DXH_CircleRadiusConstraint::Build(znDoc& document) {
  return document.AddCircleRadiusConstraint(Parent(0), CollectedValue(kValue, false));
}

std::shared_ptr<znItem> DXH_CoordinateConstraint::Build(znDoc& document) {
  znValuePtr value = CollectedValue(kValue, false);
  if (!value) {
    const SymExpression x =
        Reader().GetValueExpression(znDocXml::coordinate_constraint::values::value_x);
    const SymExpression y =
        Reader().GetValueExpression(znDocXml::coordinate_constraint::values::value_y);
    if (x.HoldsScalar() && y.HoldsScalar())
      value = MakeValueObject(SymExpression::MakeVector(x, y));
  }
  return document.AddCoordinateConstraint(Parent(0), value);
}

void DXH_DirectionConstraint::ReadKind(znXMLAttributeMap& attributes) {
  using e = znDocXml::direction_constraint;
  form_ = attributes[e::direction_type] == L"slope" ? znDirection::slope : znDirection::angle;
  slide_ = ParseReal(attributes[e::angle_slide]);
}

std::shared_ptr<znItem> DXH_DirectionConstraint::Build(znDoc& document) {
  return document.AddDirectionConstraint(Parent(0), form_,
                                         CollectedValue(kValue, form_ == znDirection::angle));
}

void DXH_DirectionConstraint::AfterBuild(const std::shared_ptr<znItem>& item) {
  if (auto* direction = dynamic_cast<znDirection*>(item.get())) direction->SetShift(slide_);
}

void DXH_AngleConstraint::ReadKind(znXMLAttributeMap& attributes) {
  using e = znDocXml::angle_constraint;
  const std::wstring& radius = attributes[e::radius];
  const ZQReal read = ParseReal(radius, ZQReal(ZQReal::Indeterminate));
  hasRadius_ = !radius.empty() && read.kind == ZQReal::Finite;
  radius_ = hasRadius_ ? read : ZQReal(0);
  const int quadrant = ParseInt(attributes[e::quadrant]);
  quadrant_ = quadrant < 0 ? 0 : quadrant & 3;
  reflex_ = ParseFlag(attributes[e::reflex]);
  counterClockwise_ = KeepOrBit(attributes[e::counter_clockwise]);
  addPi_ = KeepOrBit(attributes[e::add_pi]);
}

std::shared_ptr<znItem> DXH_AngleConstraint::Build(znDoc& document) {
  const tqAngleQuadrant quadrant((quadrant_ & 1) != 0, (quadrant_ & 2) != 0, reflex_);
  return document.AddAngleConstraint(CollectedValue(kValue, true), Parent(0), Parent(1), quadrant);
}

void DXH_AngleConstraint::AfterBuild(const std::shared_ptr<znItem>& item) {
  const gobject_ptr relation = item->GetGeometry();
  if (auto* angle = As<gangle>(relation.Get())) {
    const int halfTurn = addPi_ < 0 ? (angle->half_turn() ? 1 : 0) : addPi_;
    const int sense = counterClockwise_ < 0 ? (angle->sense() ? 1 : 0) : counterClockwise_;
    if (halfTurn != (angle->half_turn() ? 1 : 0) || sense != (angle->sense() ? 1 : 0)) {
      angle->set_orientation(halfTurn, sense);
      // The figure was solved for the add's orientation.
      if (znDoc* document = Document()) document->Resolve();
    }
  }
  if (auto* angle = dynamic_cast<znAngle*>(item.get()); angle && hasRadius_) {
    angle->arcRadius = radius_;
    angle->arcRadiusSet = true;
  }
}
