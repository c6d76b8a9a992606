// The readers of the valued constraints.
#include "fileformat/DXH_ValuedConstraint.h"

#include <cmath>

#include "document/items/tqAngleQuadrant.h"
#include "document/items/znAngle.h"
#include "document/items/znDirection.h"
#include "document/items/znItemCast.h"
#include "document/znDoc.h"
#include "fileformat/xml/znDocXmlVocabulary.h"
#include "geometry/solver/gangle.h"
#include "geometry/solver/gobject_cast.h"

namespace {
namespace DXH_ValuedConstraintParts {

// -1 (keep) for an absent, malformed or negative number; else whether it is non-zero.
int KeepOrBit(const std::wstring& text) {
  // The reader's -1 for an unusable number falls under the same test as a written "-1", so both
  // keep. "0" gives 0, and "1" or "2" gives 1.
  const int value = znDocXmlHandler::ParseInt(text);
  return value < 0 ? -1 : (value != 0 ? 1 : 0);
}

}  // namespace DXH_ValuedConstraintParts
}  // namespace

using namespace DXH_ValuedConstraintParts;

std::shared_ptr<znItem> DXH_DistanceConstraint::Build(znDoc& document) {
  return document.AddDistanceConstraint(Parent(0), Parent(1), RelationValue(kValue, false));
}

std::shared_ptr<znItem> DXH_CircleRadiusConstraint::Build(znDoc& document) {
  return document.AddCircleRadiusConstraint(Parent(0), RelationValue(kValue, false));
}

std::shared_ptr<znItem> DXH_CoordinateConstraint::Build(znDoc& document) {
  // The single value wins. The two separate coordinates are consulted only when it is absent, so a
  // file holding both forms takes the single one.
  znValuePtr value = RelationValue(kValue, false);
  if (!value) {
    const SymExpression x =
        Reader().GetValueExpression(znDocXml::coordinate_constraint::values::value_x);
    const SymExpression y =
        Reader().GetValueExpression(znDocXml::coordinate_constraint::values::value_y);
    // Both coordinates are needed for a vector. With only value_x in the file, value stays null
    // and goes to the document as null.
    if (x.HoldsScalar() && y.HoldsScalar())
      value = MakeValueObject(SymExpression::MakeVector(x, y));
  }
  return document.AddCoordinateConstraint(Parent(0), value);
}

void DXH_DirectionConstraint::ReadKind(znXMLAttributeMap& attributes) {
  using e = znDocXml::direction_constraint;
  // Build and AfterBuild both depend on what is read here, so this has to run before them.
  form_ = attributes[e::direction_type] == L"slope" ? znDirection::slope : znDirection::angle;
  slide_ = ParseReal(attributes[e::angle_slide]);
}

std::shared_ptr<znItem> DXH_DirectionConstraint::Build(znDoc& document) {
  // The form serves twice: it tells the document which constraint to add, and it decides whether
  // the value is read as an angle. A slope is read as a plain number.
  return document.AddDirectionConstraint(Parent(0), form_,
                                         RelationValue(kValue, form_ == znDirection::angle));
}

void DXH_DirectionConstraint::AfterBuild(const std::shared_ptr<znItem>& item) {
  // The shift belongs to the item, not to the relation, so it can be set only once the add has
  // returned one. An item of another kind gets no shift.
  if (auto* direction = AsPtr<znDirection>(item.get())) direction->SetShift(slide_);
}

void DXH_AngleConstraint::ReadKind(znXMLAttributeMap& attributes) {
  using e = znDocXml::angle_constraint;
  arc_.Read(attributes);
  // Both flags have three states: 0 and 1 are orders from the file, and -1 leaves that flag as the
  // add chose it.
  counterClockwise_ = KeepOrBit(attributes[e::counter_clockwise]);
  addPi_ = KeepOrBit(attributes[e::add_pi]);
}

std::shared_ptr<znItem> DXH_AngleConstraint::Build(znDoc& document) {
  return document.AddAngleConstraint(RelationValue(kValue, true), Parent(0), Parent(1),
                                     arc_.Quadrant());
}

// Corrects the orientation the add chose, then the mark drawn for it. The item must not be null,
// as its geometry is asked for without a test.
void DXH_AngleConstraint::AfterBuild(const std::shared_ptr<znItem>& item) {
  const gobject_ptr relation = item->GetGeometry();
  if (auto* angle = As<gangle>(relation.Get())) {
    // A flag of -1 is replaced by the relation's current one, so it can't cause a difference. With
    // add_pi absent, counter_clockwise "1" and a relation at half turn 1, sense 0, this gives 1
    // and 1: the orientation is set and the figure solved again. With both absent nothing is
    // touched.
    const int halfTurn = addPi_ < 0 ? (angle->half_turn() ? 1 : 0) : addPi_;
    const int sense = counterClockwise_ < 0 ? (angle->sense() ? 1 : 0) : counterClockwise_;
    if (halfTurn != (angle->half_turn() ? 1 : 0) || sense != (angle->sense() ? 1 : 0)) {
      angle->set_orientation(halfTurn, sense);
      // The figure was solved for the add's orientation.
      if (znDoc* document = Document()) document->Resolve();
    }
  }
  arc_.ApplyRadius(item);
  // The arms stand in the sector the relation's flags give, as the mark's drawing would set them.
  if (auto* angle = AsPtr<znAngle>(item.get())) {
    // Read after the relation's flags are final, since the sector follows from them; taken
    // earlier, the mark could stand in the sector of the add's orientation.
    const bool orientation = !angle->IsOppositeSector();
    if (angle->GetOrientation() != orientation) angle->SetOrientation(orientation);
  }
}

std::shared_ptr<znItem> DXH_VectorCoefficientConstraint::Build(znDoc& document) {
  return document.AddCoefficientConstraint(Parent(0), RelationValue(kValue, false));
}

void DXH_PointProportionalConstraint::ReadKind(znXMLAttributeMap& attributes) {
  using e = znDocXml::point_proportional_constraint;
  // Only the ids are kept here; Build looks the items up.
  point_ = attributes[e::pt];
  path_ = attributes[e::curve];
}

std::shared_ptr<znItem> DXH_PointProportionalConstraint::Build(znDoc& document) {
  // The document takes the path first and the point second.
  return document.AddPointProportionality(
      Reader().FindItemById(path_), Reader().FindItemById(point_), RelationValue(kValue, false));
}

void DXH_EquationConstraint::ReadKind(znXMLAttributeMap& attributes) {
  // The form the writer always gives; an absent one reads as the implicit equation.
  const std::wstring& text = attributes[znDocXml::equation_constraint::type];
  // The empty text is tested apart because ParseInt would turn it into -1 rather than the default
  // form 1.
  form_ = text.empty() ? 1 : ParseInt(text);
}

std::shared_ptr<znItem> DXH_EquationConstraint::Build(znDoc& document) {
  // An equation holding a real is built as written: normalised it may have lost a term.
  if (const SymExpression written = Reader().GetWrittenEquation(kValue); !written.IsEmpty())
    return document.AddEquationConstraint(Parent(0), form_, MakeValueObject(written));
  // A collected value that holds no expression counts as missing too, and value_x then replaces
  // it.
  znValuePtr value = CollectedValue(kValue, false);
  if (!value || !value->HoldsExpression())
    value = CollectedValue(znDocXml::equation_constraint::values::value_x, false);
  return document.AddEquationConstraint(Parent(0), form_, value);
}
