// The app generator's item visits: the drawable kinds through the object creator, labels, axes,
// regular polygons and the drag handles of coordinate constraints built here.
#include <wx/font.h>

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
#include "document/items/znNgon.h"
#include "document/items/znParametricCurve.h"
#include "document/items/znPoint.h"
#include "document/items/znPointTrace.h"
#include "document/items/znPolarFunction.h"
#include "document/items/znPolygon.h"
#include "engine/layout/MUIObject.h"
#include "engine/nodes/CanonicalComparison.h"
#include "engine/nodes/SymMUIObject.h"
#include "export/appmodel/AppletGeometryLines.h"
#include "export/appmodel/AppletGeometryPoint.h"
#include "export/appmodel/AppletGeometryPolygon.h"
#include "export/appmodel/AppletMathExpression.h"
#include "export/appmodel/AppletModelBuilder.h"
#include "export/appui/znAppletGeneratorVisitor.h"
#include "export/appui/znAppletObjectCreator.h"
#include "geometry/solver/gobject_kind.h"
#include "geometry/symbolic/SymVector.h"
#include "geometry/symbolic/VectorSymEdge.h"

namespace {

bool IsVisible(znItem& item) {
  return item.GetDisplayProperties()->GetVisible(item.GetDisplayCategory());
}

// The point item behind the handle with its live point object, or null.
znPoint* LivePoint(const std::shared_ptr<znItem>& item, gobject*& point) {
  auto* found = dynamic_cast<znPoint*>(item.get());
  point = found ? znAppletObjectCreator::LiveGeometry(*found) : nullptr;
  return point && point->kind() == gk_point ? found : nullptr;
}

}  // namespace

void znAppletGeneratorVisitor::CopyStyle(const znDisplayProperties& properties, int category,
                                         AppletGeometryObject& object) {
  znAppletObjectCreator::CopyStyle(properties, category, object);
}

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
  record.italic = style == wxFONTSTYLE_ITALIC || style == wxFONTSTYLE_SLANT ? 1 : 0;
  const wxFontWeight weight = font.GetWeight();
  record.weight = weight == wxFONTWEIGHT_LIGHT  ? MathCanvasFont::kLight
                  : weight == wxFONTWEIGHT_BOLD ? MathCanvasFont::kBold
                                                : MathCanvasFont::kNormal;
  return record;
}

void znAppletGeneratorVisitor::VisitWithCreator(znItem& item, const znItemHandle& self) {
  if (!model || !IsVisible(item)) return;
  znAppletObjectCreator creator(*model);
  item.Accept(creator, self);
  model->AddItemObject(creator.created);
}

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

void znAppletGeneratorVisitor::VisitLabel(znLabel& item, const znItemHandle&) {
  if (!model || !IsVisible(item)) return;
  gobject* point = nullptr;
  if (!LivePoint(item.GetParent(0).lock(), point)) return;
  AppletGeometryPoint* object =
      AppletModelBuilder(*model).AddLabeledPoint(point, item.GetParentName().ToStdWstring());
  if (!object) return;
  const znDisplayProperties& properties = *item.GetDisplayProperties();
  const int category = item.GetDisplayCategory();
  const wxColour colour = properties.GetTextColour(category);
  object->labelRed = colour.Red();
  object->labelGreen = colour.Green();
  object->labelBlue = colour.Blue();
  object->labelFont = MakeAppletFont(properties.GetTextFont(category));
}

void znAppletGeneratorVisitor::VisitLineAxis(znLineAxis& item, const znItemHandle&) {
  if (!model || !IsVisible(item)) return;
  gobject* line = znAppletObjectCreator::LiveGeometry(item);
  const std::int32_t kind = line ? line->kind() : gk_abstract;
  if (kind != gk_line && kind != gk_segment && kind != gk_vector) return;
  SymScalarAppletGeometryAxis* axis = AppletModelBuilder(*model).AddAxis(line);
  if (!axis) return;
  const znDisplayProperties& properties = *item.GetDisplayProperties();
  const int category = item.GetDisplayCategory();
  CopyStyle(properties, category, *axis);
  const wxColour text = properties.GetTextColour(category);
  axis->textRed = text.Red();
  axis->textGreen = text.Green();
  axis->textBlue = text.Blue();
  axis->axisIndex = item.GetAxis();
  axis->units = properties.GetAxisUnits(category);
  axis->labels = properties.GetAxisLabels(category);
  model->AddItemObject(axis);
}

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
  if (holder && holder->kind() != gk_null_object) holder = nullptr;
  AppletMathExpression* formula = AppletModelBuilder(*model).AddMathExpression(
      item.modelAnchor.x.value, item.modelAnchor.y.value, item.GetFormula()->ToSymbolicLayout(),
      holder);
  const znDisplayProperties& properties = *item.GetDisplayProperties();
  const int category = item.GetDisplayCategory();
  CopyStyle(properties, category, *formula);
  const wxColour text = properties.GetTextColour(category);
  formula->lineRed = text.Red();
  formula->lineGreen = text.Green();
  formula->lineBlue = text.Blue();
  formula->font = MakeAppletFont(properties.GetTextFont(category));
  // Where the program's renderer draws it: left edge at the anchor, middle level with it.
  formula->middleAtAnchor = true;
  model->AddItemObject(formula);
}

void znAppletGeneratorVisitor::VisitCoordinateConstraint(znCoordinateConstraint& item,
                                                         const znItemHandle&) {
  if (!model) return;
  gobject* relation = znAppletObjectCreator::LiveGeometry(item);
  VectorSymEdge* value = relation && relation->kind() == gk_coordinates
                             ? VectorSymEdge::ForRelation(relation)
                             : nullptr;
  if (!value || value->ComponentCount() < 2) return;
  const SymScalar x = value->Component(0), y = value->Component(1);
  if (!x.Node() || !y.Node() || !x.Node()->IsVariable() || !y.Node()->IsVariable() ||
      x.Compare(y, CanonicalComparison()) == CompareResult::Equal)
    return;
  const std::shared_ptr<znItem> parent = item.GetParent(0).lock();
  gobject* point = nullptr;
  znPoint* constrained = LivePoint(parent, point);
  if (!constrained || !IsVisible(*constrained)) return;
  const int size =
      constrained->GetDisplayProperties()->GetPointSize(constrained->GetDisplayCategory());
  model->AddDragHandleInput(SymVector(x, y, false), ZQReal(static_cast<double>(size)),
                            gobject_ptr(point));
}

void znAppletGeneratorVisitor::VisitAppliedForce(znAppliedForce&, const znItemHandle&) {}
void znAppletGeneratorVisitor::VisitAppliedTorque(znAppliedTorque&, const znItemHandle&) {}
void znAppletGeneratorVisitor::VisitMass(znMass&, const znItemHandle&) {}
void znAppletGeneratorVisitor::VisitSpringDamperActuatorLinear(znSpringDamperActuatorLinear&,
                                                               const znItemHandle&) {}
void znAppletGeneratorVisitor::VisitSpringDamperActuatorRotational(
    znSpringDamperActuatorRotational&, const znItemHandle&) {}
void znAppletGeneratorVisitor::VisitResultantAcceleration(znResultantAcceleration&,
                                                          const znItemHandle&) {}
void znAppletGeneratorVisitor::VisitVelocityAcceleration(znVelocityAcceleration&,
                                                         const znItemHandle&) {}
