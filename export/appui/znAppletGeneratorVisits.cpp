// The app generator's item visits: the drawable kinds through the object creator, labels, axes,
// regular polygons, the drag handles of coordinate constraints, and the mechanics symbols and
// controls built here.
#include <wx/font.h>

#include "document/items/znAppliedForce.h"
#include "document/items/znAppliedTorque.h"
#include "document/items/znArc.h"
#include "document/items/znCartesianFunction.h"
#include "document/items/znCircle.h"
#include "document/items/znConic.h"
#include "document/items/znCoordinateConstraint.h"
#include "document/items/znEnvelope.h"
#include "document/items/znExpressionAnnotation.h"
#include "document/items/znLabel.h"
#include "document/items/znLine.h"
#include "document/items/znLocus.h"
#include "document/items/znMass.h"
#include "document/items/znNgon.h"
#include "document/items/znParametricCurve.h"
#include "document/items/znPoint.h"
#include "document/items/znPointTrace.h"
#include "document/items/znPolarFunction.h"
#include "document/items/znPolygon.h"
#include "document/items/znResultantAcceleration.h"
#include "document/items/znSpringDamperActuator.h"
#include "document/items/znVelocityAcceleration.h"
#include "document/znDoc.h"
#include "engine/layout/MUIObject.h"
#include "engine/nodes/CanonicalComparison.h"
#include "engine/nodes/SymMUIObject.h"
#include "export/appmodel/AppletGeometryLines.h"
#include "export/appmodel/AppletGeometryPoint.h"
#include "export/appmodel/AppletGeometryPolygon.h"
#include "export/appmodel/AppletMathExpression.h"
#include "export/appmodel/AppletMechanicsObjects.h"
#include "export/appmodel/AppletModelBuilder.h"
#include "export/appui/znAppletGeneratorVisitor.h"
#include "export/appui/znAppletObjectCreator.h"
#include "geometry/mechanics/AppliedForceAlongVector.h"
#include "geometry/mechanics/AppliedVelocity.h"
#include "geometry/mechanics/FreeConstraint.h"
#include "geometry/mechanics/MechanicsModel.h"
#include "geometry/mechanics/Motor.h"
#include "geometry/mechanics/PointForce.h"
#include "geometry/mechanics/SpringDamperActuator.h"
#include "geometry/solver/gobject_kind.h"
#include "geometry/solver/gsegment.h"
#include "geometry/symbolic/QuantitativeSymEdge.h"
#include "geometry/symbolic/SymVector.h"
#include "geometry/symbolic/VectorSymEdge.h"

namespace {

// Visibility is kept by display category, so an item is asked with its own category.
bool IsVisible(znItem& item) {
  return item.GetDisplayProperties()->GetVisible(item.GetDisplayCategory());
}

// The point item behind the handle with its live point object, or null.
znPoint* LivePoint(const std::shared_ptr<znItem>& item, gobject*& point) {
  // An expired handle gives a null item, for which the cast is null too. The point argument is
  // written in every case and may hold an object of another kind when the answer is null, so
  // callers use it only after a non-null answer.
  auto* found = dynamic_cast<znPoint*>(item.get());
  point = found ? znAppletObjectCreator::LiveGeometry(*found) : nullptr;
  return point && point->kind() == gk_point ? found : nullptr;
}

}  // namespace

void znAppletGeneratorVisitor::CopyStyle(const znDisplayProperties& properties, int category,
                                         AppletGeometryObject& object) {
  znAppletObjectCreator::CopyStyle(properties, category, object);
}

// An invalid font gives a usable record all the same: it keeps the record's own default size,
// takes the default family, and returns before style and weight are read.
MathCanvasFont znAppletGeneratorVisitor::MakeAppletFont(const wxFont& font) {
  MathCanvasFont record;
  record.size = font.IsOk() ? font.GetPointSize() : record.size;
  switch (font.IsOk() ? font.GetFamily() : wxFONTFAMILY_DEFAULT) {
    case wxFONTFAMILY_DECORATIVE: record.family = MathCanvasFont::kDecorative; break;
    case wxFONTFAMILY_ROMAN: record.family = MathCanvasFont::kRoman; break;
    case wxFONTFAMILY_SCRIPT: record.family = MathCanvasFont::kScript; break;
    case wxFONTFAMILY_SWISS: record.family = MathCanvasFont::kSwiss; break;
    case wxFONTFAMILY_MODERN:
    case wxFONTFAMILY_TELETYPE: record.family = MathCanvasFont::kModern; break;
    default: record.family = MathCanvasFont::kDefault; break;
  }
  if (!font.IsOk()) return record;
  const wxFontStyle style = font.GetStyle();
  // The record has one flag for slope, so slanted and italic faces are treated alike.
  record.italic = style == wxFONTSTYLE_ITALIC || style == wxFONTSTYLE_SLANT ? 1 : 0;
  const wxFontWeight weight = font.GetWeight();
  // The weights are compared exactly: any weight other than light or bold, a medium or an extra
  // bold one for instance, is recorded as normal.
  record.weight = weight == wxFONTWEIGHT_LIGHT  ? MathCanvasFont::kLight
                  : weight == wxFONTWEIGHT_BOLD ? MathCanvasFont::kBold
                                                : MathCanvasFont::kNormal;
  return record;
}

// Dispatches twice: the document's walk reached this generator by the item's kind, and Accept now
// leads the same item to the creator's visit for that kind, which leaves its result in created.
// The creator is new for each item, so no result carries over from an earlier one.
void znAppletGeneratorVisitor::VisitWithCreator(znItem& item, const znItemHandle& self) {
  if (!model || !IsVisible(item)) return;
  znAppletObjectCreator creator(*model);
  item.Accept(creator, self);
  model->AddItemObject(creator.created);
}

// This visit and the one-line visits after it, down to VisitVector, differ only in the item's
// type. A kind that needs more than the creator's object gets a full body instead, as the label
// and the axis do.
void znAppletGeneratorVisitor::VisitArc(znArc& item, const znItemHandle& self) {
  VisitWithCreator(item, self);
}
void znAppletGeneratorVisitor::VisitCartesianFunction(znCartesianFunction& item,
                                                      const znItemHandle& self) {
  VisitWithCreator(item, self);
}
void znAppletGeneratorVisitor::VisitConic(znConic& item, const znItemHandle& self) {
  VisitWithCreator(item, self);
}
void znAppletGeneratorVisitor::VisitCircle(znCircle& item, const znItemHandle& self) {
  VisitWithCreator(item, self);
}
void znAppletGeneratorVisitor::VisitEnvelope(znEnvelope& item, const znItemHandle& self) {
  VisitWithCreator(item, self);
}
void znAppletGeneratorVisitor::VisitLineInfinite(znLineInfinite& item, const znItemHandle& self) {
  VisitWithCreator(item, self);
}
void znAppletGeneratorVisitor::VisitLineSegment(znLineSegment& item, const znItemHandle& self) {
  VisitWithCreator(item, self);
}
void znAppletGeneratorVisitor::VisitLocus(znLocus& item, const znItemHandle& self) {
  VisitWithCreator(item, self);
}
void znAppletGeneratorVisitor::VisitParametricCurve(znParametricCurve& item,
                                                    const znItemHandle& self) {
  VisitWithCreator(item, self);
}
void znAppletGeneratorVisitor::VisitPoint(znPoint& item, const znItemHandle& self) {
  VisitWithCreator(item, self);
}
void znAppletGeneratorVisitor::VisitPointTrace(znPointTrace& item, const znItemHandle& self) {
  VisitWithCreator(item, self);
}
void znAppletGeneratorVisitor::VisitPolarFunction(znPolarFunction& item, const znItemHandle& self) {
  VisitWithCreator(item, self);
}
void znAppletGeneratorVisitor::VisitPolygon(znPolygon& item, const znItemHandle& self) {
  VisitWithCreator(item, self);
}
void znAppletGeneratorVisitor::VisitVector(znVector& item, const znItemHandle& self) {
  VisitWithCreator(item, self);
}

// The label is written onto the point's own object, which is not put in the draw list here.
// Whether the point itself is drawn is left to VisitPoint, so a visible label on a hidden point
// does not make this visit draw the point.
void znAppletGeneratorVisitor::VisitLabel(znLabel& item, const znItemHandle&) {
  if (!model || !IsVisible(item)) return;
  gobject* point = nullptr;
  // The locked parent lives only until the end of this condition. That is enough, because the
  // returned item is not kept and the code below uses just the engine's point.
  if (!LivePoint(item.GetParent(0).lock(), point)) return;
  AppletGeometryPoint* object =
      AppletModelBuilder(*model).AddLabeledPoint(point, item.GetParentName().ToStdWstring());
  if (!object) return;
  const znDisplayProperties& properties = *item.GetDisplayProperties();
  const int category = item.GetDisplayCategory();
  // Colour and font come from the label item's properties, not from those of the point it names.
  const wxColour colour = properties.GetTextColour(category);
  object->labelRed = colour.Red();
  object->labelGreen = colour.Green();
  object->labelBlue = colour.Blue();
  object->labelFont = MakeAppletFont(properties.GetTextFont(category));
}

// An axis can lie on an infinite line, a segment or a vector; a line item whose object is of any
// other kind adds nothing.
void znAppletGeneratorVisitor::VisitLineAxis(znLineAxis& item, const znItemHandle&) {
  if (!model || !IsVisible(item)) return;
  gobject* line = znAppletObjectCreator::LiveGeometry(item);
  // A missing object is given the kind gk_abstract, so the one test below turns away both a null
  // object and a wrong kind.
  const std::int32_t kind = line ? line->kind() : gk_abstract;
  if (kind != gk_line && kind != gk_segment && kind != gk_vector) return;
  SymScalarAppletGeometryAxis* axis = AppletModelBuilder(*model).AddAxis(line);
  if (!axis) return;
  const znDisplayProperties& properties = *item.GetDisplayProperties();
  const int category = item.GetDisplayCategory();
  CopyStyle(properties, category, *axis);
  // The text colour is set apart from the style copied above, so the axis can show its labels in a
  // colour other than its line's.
  const wxColour text = properties.GetTextColour(category);
  axis->textRed = text.Red();
  axis->textGreen = text.Green();
  axis->textBlue = text.Blue();
  axis->axisIndex = item.GetAxis();
  axis->units = properties.GetAxisUnits(category);
  axis->labels = properties.GetAxisLabels(category);
  model->AddItemObject(axis);
}

// The regular polygon goes into the model as an ordinary polygon object, styled and drawn like
// one; the engine kind is tested first because AddNgon is meant for gk_ngon objects.
void znAppletGeneratorVisitor::VisitNgon(znNgon& item, const znItemHandle&) {
  if (!model || !IsVisible(item)) return;
  gobject* ngon = znAppletObjectCreator::LiveGeometry(item);
  if (!ngon || ngon->kind() != gk_ngon) return;
  SymScalarAppletGeometryPolygon* polygon = AppletModelBuilder(*model).AddNgon(ngon);
  if (!polygon) return;
  CopyStyle(*item.GetDisplayProperties(), item.GetDisplayCategory(), *polygon);
  model->AddItemObject(polygon);
}

void znAppletGeneratorVisitor::VisitExpressionAnnotation(znExpressionAnnotation& item,
                                                         const znItemHandle&) {
  // Without an anchor the formula has only a page position, which the export cannot map into
  // the figure.
  if (!model || !IsVisible(item) || !item.anchored || !item.GetFormula().Get()) return;
  gobject* holder = znAppletObjectCreator::LiveGeometry(item);
  // Unlike the kind tests of the other visits, a holder of another kind does not end this one: the
  // formula is still added, just without a holder. The same goes for an item that has no live
  // object.
  if (holder && holder->kind() != gk_null_object) holder = nullptr;
  // The anchor is given in figure coordinates, so no page map is needed here, and the formula is
  // passed as its symbolic layout.
  AppletMathExpression* formula = AppletModelBuilder(*model).AddMathExpression(
      item.modelAnchor.x.value, item.modelAnchor.y.value, item.GetFormula()->ToSymbolicLayout(),
      holder);
  const znDisplayProperties& properties = *item.GetDisplayProperties();
  const int category = item.GetDisplayCategory();
  CopyStyle(properties, category, *formula);
  const wxColour text = properties.GetTextColour(category);
  // Set after CopyStyle, so that the text colour replaces whatever line colour the style brought.
  // With the order reversed the formula could appear in the line colour.
  formula->lineRed = text.Red();
  formula->lineGreen = text.Green();
  formula->lineBlue = text.Blue();
  formula->font = MakeAppletFont(properties.GetTextFont(category));
  // Where the program's renderer draws it: left edge at the anchor, middle level with it.
  formula->middleAtAnchor = true;
  model->AddItemObject(formula);
}

// Makes a handle only when dragging can set both coordinates freely, which takes two different
// bare variables. A point held at (a, b) gets one; points at (a, a), (a, 2) or (a + 1, b) get
// none.
void znAppletGeneratorVisitor::VisitCoordinateConstraint(znCoordinateConstraint& item,
                                                         const znItemHandle&) {
  if (!model) return;
  gobject* relation = znAppletObjectCreator::LiveGeometry(item);
  VectorSymEdge* value = relation && relation->kind() == gk_coordinates
                             ? VectorSymEdge::ForRelation(relation)
                             : nullptr;
  // Both components are read by index below, so a value with fewer than two ends the visit here.
  if (!value || value->ComponentCount() < 2) return;
  const SymScalar x = value->Component(0), y = value->Component(1);
  // The node tests come first because IsVariable is called through the node. The comparison
  // rejects one variable used twice, which a handle could not set to two values at once.
  if (!x.Node() || !y.Node() || !x.Node()->IsVariable() || !y.Node()->IsVariable() ||
      x.Compare(y, CanonicalComparison()) == CompareResult::Equal)
    return;
  // Kept in a local variable so that the point item stays alive while its visibility and point
  // size are read below.
  const std::shared_ptr<znItem> parent = item.GetParent(0).lock();
  gobject* point = nullptr;
  znPoint* constrained = LivePoint(parent, point);
  // The constrained point's visibility decides, not the constraint's: a hidden constraint on a
  // visible point still gives a handle, and a visible one on a hidden point gives none.
  if (!constrained || !IsVisible(*constrained)) return;
  // The handle takes the size at which the point itself is displayed.
  const int size =
      constrained->GetDisplayProperties()->GetPointSize(constrained->GetDisplayCategory());
  model->AddDragHandleInput(SymVector(x, y, false), ZQReal(static_cast<double>(size)),
                            gobject_ptr(point));
}

namespace {

// The item's live mechanics object when it is of the kind; null otherwise.
MechanicsObject* LiveMechanics(const znItem& item, std::int32_t kind) {
  // The kind is compared before the cast, and callers rely on it: VisitResultantAcceleration casts
  // the result statically to the class that goes with the kind it asked for.
  gobject* object = znAppletObjectCreator::LiveGeometry(item);
  return object && object->kind() == kind ? dynamic_cast<MechanicsObject*>(object) : nullptr;
}

// The live engine object of the item's parent, or null when the parent or its object is gone.
gobject* ParentGeometry(const znAttachedItem& item, int index) {
  // The parent item is held only during the lookup. What comes back is its engine object, not the
  // item.
  const std::shared_ptr<znItem> parent = item.GetParent(index).lock();
  return parent ? znAppletObjectCreator::LiveGeometry(*parent) : nullptr;
}

// Accepts null and answers false, so callers can test a looked-up parent in one step.
bool IsKind(const gobject* object, std::int32_t kind) {
  return object && object->kind() == kind;
}

// Null counts as gk_abstract and so as not linear. VisitAppliedTorque depends on this before it
// reads the line's kind.
bool IsLinear(const gobject* object) {
  const std::int32_t kind = object ? object->kind() : gk_abstract;
  return kind == gk_line || kind == gk_segment || kind == gk_vector;
}

// A number or a compound expression is no variable; neither is a value without a node.
bool IsVariable(const SymScalar& value) {
  return value.Node() && value.Node()->IsVariable();
}

// The symbol's name as the Java printer writes it, or an empty name when the symbol has no node.
CEString ProgramName(const SymScalar& symbol) {
  return symbol.Node() ? symbol.Node()->PrintJava(1) : CEString();
}

// The relation a free coordinate, motor or prescribed velocity acts on, while the figure has it.
gobject* LiveTarget(gobject* target) {
  // Free coordinates, motors and prescribed velocities hold a pointer to their relation, which may
  // since have been removed from the figure. A removed one is treated like a missing one.
  return target && !target->is_removed() ? target : nullptr;
}

}  // namespace

// Accepts null, so the visits can pass on a builder's result untested. The model must exist, which
// the visits check before they build a symbol.
void znAppletGeneratorVisitor::AppendMechanicsSymbol(znItem& item, AppletGeometryObject* symbol) {
  if (!symbol) return;
  CopyStyle(*item.GetDisplayProperties(), item.GetDisplayCategory(), *symbol);
  model->AddItemObject(symbol);
}

// Handles three kinds of force. They differ in where the symbol's vector comes from and in whether
// the symbol is tied to the force object.
void znAppletGeneratorVisitor::VisitAppliedForce(znAppliedForce& item, const znItemHandle&) {
  if (!model || !IsVisible(item) || !document->GetMechanicsModel()) return;
  gobject* object = znAppletObjectCreator::LiveGeometry(item);
  const std::int32_t kind = object ? object->kind() : gk_abstract;
  auto* force = dynamic_cast<PointForce*>(object);
  // Both tests are needed: the cast gives access to the force's methods, and the kind limits the
  // visit to the forces that the choices below cover.
  if (!force || (kind != gk_applied_force && kind != gk_applied_force_along_vector &&
                 kind != gk_friction_force))
    return;
  gobject* point = ParentGeometry(item, 0);
  // A force attached to a vector is shown at the vector's end point, end2, so from here on the
  // point is that end and no longer the parent.
  if (IsKind(point, gk_vector)) point = static_cast<gsegment*>(point)->end2.Get();
  // The end point was read straight from the vector and not through LiveGeometry, so its removal
  // has to be tested here.
  if (!IsKind(point, gk_point) || point->is_removed()) return;
  // A force along a vector supplies its own direction. The other two kinds work theirs out from
  // the mechanics model's parameters, which is why the visit ends early when there is no mechanics
  // model.
  const SymVector vector = kind == gk_applied_force_along_vector
                               ? static_cast<AppliedForceAlongVector*>(force)->Direction()
                               : force->SymbolicForce(document->GetMechanicsModel()->Parameters());
  // A friction force is passed as null, so its symbol gets the point and the vector but no force
  // object.
  AppendMechanicsSymbol(item, AppletModelBuilder(*model).AddAppliedForce(
                                  kind == gk_friction_force ? nullptr : force, point, vector));
}

void znAppletGeneratorVisitor::VisitAppliedTorque(znAppliedTorque& item, const znItemHandle&) {
  if (!model || !IsVisible(item)) return;
  MechanicsObject* torque = LiveMechanics(item, gk_applied_torque);
  gobject* line = ParentGeometry(item, 0);
  if (!torque || !IsLinear(line)) return;
  AppletModelBuilder build(*model);
  // An infinite line has a builder of its own, while segments and vectors share the other. The
  // cast gives both branches of the choice one pointer type.
  AppletGeometryObject* symbol =
      line->kind() == gk_line
          ? static_cast<AppletGeometryObject*>(build.AddInfiniteLineAppliedTorque(torque, line))
          : build.AddAppliedTorque(torque, line);
  AppendMechanicsSymbol(item, symbol);
}

// The mass needs both its live engine object and a parent that is a point; if either is gone, no
// symbol is made.
void znAppletGeneratorVisitor::VisitMass(znMass& item, const znItemHandle&) {
  if (!model || !IsVisible(item)) return;
  MechanicsObject* mass = LiveMechanics(item, gk_mass);
  gobject* point = ParentGeometry(item, 0);
  if (!mass || !IsKind(point, gk_point)) return;
  AppendMechanicsSymbol(item, AppletModelBuilder(*model).AddMass(mass, point));
}

void znAppletGeneratorVisitor::VisitSpringDamperActuatorLinear(znSpringDamperActuatorLinear& item,
                                                               const znItemHandle&) {
  if (!model || !IsVisible(item)) return;
  MechanicsObject* force = LiveMechanics(item, gk_spring_damper_actuator_force);
  gobject* first = ParentGeometry(item, 0);
  gobject* second = ParentGeometry(item, 1);
  // Both attachment points must still be there, since the symbol is drawn between them.
  if (!force || !IsKind(first, gk_point) || !IsKind(second, gk_point)) return;
  // The element tells which of the three parts the symbol shows. Without one all three flags are
  // false, and the symbol is still added.
  const SpringDamperActuator* element = item.GetElement();
  AppendMechanicsSymbol(
      item, AppletModelBuilder(*model).AddSpringDamperActuator(
                force, first, second, element && element->SpringEnabled(),
                element && element->DamperEnabled(), element && element->ActuatorEnabled()));
}

// No parent is looked up here: the builder gets only the torque. When it cannot make a symbol it
// answers null, which AppendMechanicsSymbol ignores.
void znAppletGeneratorVisitor::VisitSpringDamperActuatorRotational(
    znSpringDamperActuatorRotational& item, const znItemHandle&) {
  if (!model || !IsVisible(item)) return;
  MechanicsObject* torque = LiveMechanics(item, gk_rotational_spring_damper_actuator_force);
  if (!torque) return;
  AppendMechanicsSymbol(item, AppletModelBuilder(*model).AddRotationalSpringDamperActuator(torque));
}

// Gives the accelerations of a free coordinate as read-outs. A vector relation, such as a point's
// coordinates, gives two, one per component; a scalar quantity gives one. There is no visibility
// test, as the read-outs do not depend on the symbol being shown.
void znAppletGeneratorVisitor::VisitResultantAcceleration(znResultantAcceleration& item,
                                                          const znItemHandle&) {
  MechanicsModel* mechanics = document->GetMechanicsModel();
  auto* free = static_cast<FreeConstraint*>(LiveMechanics(item, gk_free_constraint));
  gobject* relation = free ? LiveTarget(free->Target()) : nullptr;
  if (!model || !mechanics || !relation) return;
  // The quantity test comes first: a relation that has a quantitative part is handled as a scalar
  // below, and its vector part is not asked for.
  if (VectorSymEdge* vector = QuantitativeSymEdge::ForRelation(relation)
                                  ? nullptr
                                  : VectorSymEdge::ForRelation(relation)) {
    if (vector->ComponentCount() < 2) return;
    const SymScalar x = vector->Component(0), y = vector->Component(1);
    // Both or nothing: with coordinates (a, 3) there is no read-out for a either.
    if (!IsVariable(x) || !IsVariable(y)) return;
    const SymVector rates = mechanics->SymbolicAccelerationVector(*free);
    const SymVector& speeds = free->VelocityVector();
    // The components stay paired: the x variable goes with the x acceleration and the name of the
    // x speed, and likewise for y. Coordinates are no angles, so the degree flag is false.
    model->AddFreeAccelerationOutput(x, rates.GetX(), ProgramName(speeds.GetX()), false);
    model->AddFreeAccelerationOutput(y, rates.GetY(), ProgramName(speeds.GetY()), false);
    return;
  }
  bool inDegrees = false;
  // Also ends the visit for a relation with neither a vector nor a quantitative part. After a true
  // answer the symbolic part below is known to exist.
  if (!IsVariableQuantity(relation, inDegrees)) return;
  // The value goes in as the relation holds it, in radians for an angle; inDegrees tells the model
  // that it was judged in degrees.
  model->AddFreeAccelerationOutput(SymEdge::ForRelation(relation)->Value(),
                                   mechanics->SymbolicAcceleration(*free),
                                   ProgramName(free->VelocitySymbol()), inDegrees);
}

// Makes inputs for velocities the user prescribes: a motor drives one scalar quantity and gives
// one input, an applied velocity drives a vector relation and gives two. Visibility is not tested.
void znAppletGeneratorVisitor::VisitVelocityAcceleration(znVelocityAcceleration& item,
                                                         const znItemHandle&) {
  if (!model) return;
  gobject* object = znAppletObjectCreator::LiveGeometry(item);
  // A motor is settled inside this branch: if its relation is gone or its quantity is no single
  // variable, the visit ends without trying the vector case.
  if (auto* motor = IsKind(object, gk_motor) ? static_cast<Motor*>(object) : nullptr) {
    gobject* relation = LiveTarget(motor->Target());
    bool inDegrees = false;
    if (!relation || !IsVariableQuantity(relation, inDegrees)) return;
    model->AddDefinedVelocityInput(SymEdge::ForRelation(relation)->Value(), motor->VelocitySymbol(),
                                   motor->Velocity(), motor->AccelerationValue(), inDegrees);
    return;
  }
  auto* prescribed =
      IsKind(object, gk_applied_velocity) ? static_cast<AppliedVelocity*>(object) : nullptr;
  gobject* relation = prescribed ? LiveTarget(prescribed->Target()) : nullptr;
  // The relation must be an edge before its vector part is asked for. A null result here covers a
  // missing velocity, a removed relation and a relation of the wrong sort alike.
  VectorSymEdge* part =
      relation && relation->is_edge() ? VectorSymEdge::ForRelation(relation) : nullptr;
  if (!part || part->ComponentCount() < 2) return;
  const SymScalar x = part->Component(0), y = part->Component(1);
  // As with the free coordinates, one component that is no variable drops both inputs.
  if (!IsVariable(x) || !IsVariable(y)) return;
  const SymVector &speed = prescribed->Velocity(), &rate = prescribed->Acceleration(),
                  &symbols = prescribed->VelocitySymbols();
  // Symbol, speed and acceleration are taken from the same component as the variable; mixing them
  // would tie the x input to the y motion.
  model->AddDefinedVelocityInput(x, symbols.GetX(), speed.GetX(), rate.GetX(), false);
  model->AddDefinedVelocityInput(y, symbols.GetY(), speed.GetY(), rate.GetY(), false);
}
