// The measure put in a relaxed constraint's place.
#include "document/znDocAddEquivalentMeasurementVisitor.h"

#include "document/items/znAngleConstraint.h"
#include "document/items/znCircleRadiusConstraint.h"
#include "document/items/znCoordinateConstraint.h"
#include "document/items/znDirectionConstraint.h"
#include "document/items/znDistanceConstraint.h"
#include "document/items/znEquationConstraint.h"
#include "document/items/znVectorCoefficientConstraint.h"
#include "document/results/znResultSettings.h"
#include "document/results/znValueObject.h"

// Puts a measure on the parents of a constraint: a visit builds result settings from the
// constraint's value, asks the document for the matching measure in valueMode and hands the answer
// to Finish. The constraint's expression travels in the settings as a name hint. Finish copies the
// look, updates the symbolic result and then sets added and done, so a refused add leaves both as
// they were. The document may answer with an equal measure it already had, and the settings built
// here do not reach that one.
znResultSettings znDoc::AddEquivalentMeasurementVisitor::MakeResultSettings(
    const znResult& result) {
  znResultSettings settings;
  const znValuePtr value = result.GetValue();
  // With no value there is no expression to take a name from, and the hint keeps its default.
  if (HasValue(value)) settings.SetNameHintFromValue(GetValueExpression(value));
  settings.diagram = 1;
  settings.name = 1;
  // There are two output flags, and tooBig tells which one counts; just that one is cleared and
  // the other keeps its default.
  if (settings.tooBig)
    settings.outputIfTooBig = 0;
  else
    settings.output = 0;
  return settings;
}

// Completes the swap. A null measure returns before done is set, so done tells a refused add from
// a finished one.
void znDoc::AddEquivalentMeasurementVisitor::Finish(const std::shared_ptr<znItem>& measure,
                                                    const znItemHandle& constraint) {
  if (!measure) return;
  // The constraint is on its way out and may already be gone; the measure then keeps its own look.
  if (const auto old = constraint.lock()) measure->CopyDisplayPropertiesFrom(old);
  document_->UpdateSymbolicResult(measure, false);
  added = measure;
  done = true;
}

void znDoc::AddEquivalentMeasurementVisitor::VisitAngleConstraint(znAngleConstraint& item,
                                                                  const znItemHandle& self) {
  if (!document_) return;
  const znResultSettings settings = MakeResultSettings(item.GetValue());
  // The null saved value leaves the result to be computed from the figure, and the quadrant keeps
  // the measure on the angle that the constraint fixed.
  Finish(document_->AddAngleMeasure(item.GetQuadrant(), item.GetParent(0), item.GetParent(1),
                                    valueMode, nullptr, &settings, false),
         self);
}

void znDoc::AddEquivalentMeasurementVisitor::VisitCircleRadiusConstraint(
    znCircleRadiusConstraint& item, const znItemHandle& self) {
  if (!document_) return;
  const znResultSettings settings = MakeResultSettings(item.GetValue());
  Finish(document_->AddCircleRadiusMeasure(item.GetParent(0), valueMode, nullptr, &settings, false),
         self);
}

void znDoc::AddEquivalentMeasurementVisitor::VisitCoordinateConstraint(znCoordinateConstraint& item,
                                                                       const znItemHandle& self) {
  if (!document_) return;
  const znResultSettings settings = MakeResultSettings(item.GetValue());
  Finish(document_->AddCoordinateMeasure(item.GetParent(0), valueMode, nullptr, &settings, false),
         self);
}

void znDoc::AddEquivalentMeasurementVisitor::VisitDirectionConstraint(znDirectionConstraint& item,
                                                                      const znItemHandle& self) {
  if (!document_) return;
  const znResultSettings settings = MakeResultSettings(item.GetValue());
  // Two modes travel side by side: item.mode separates slope from direction, valueMode is the mode
  // of the result. Both parameters are int, so a swap would still compile.
  Finish(document_->AddDirectionMeasure(item.GetParent(0), item.mode, valueMode, nullptr, &settings,
                                        false),
         self);
}

void znDoc::AddEquivalentMeasurementVisitor::VisitDistanceConstraint(znDistanceConstraint& item,
                                                                     const znItemHandle& self) {
  if (!document_) return;
  const znResultSettings settings = MakeResultSettings(item.GetValue());
  Finish(document_->AddDistanceMeasure(item.GetParent(0), item.GetParent(1), valueMode, nullptr,
                                       &settings, false),
         self);
}

void znDoc::AddEquivalentMeasurementVisitor::VisitEquationConstraint(znEquationConstraint& item,
                                                                     const znItemHandle& self) {
  if (!document_) return;
  const znResultSettings settings = MakeResultSettings(item.GetValue());
  // Style 0, as a new equation measure starts.
  Finish(document_->AddEquationMeasure(item.GetParent(0), item.form, valueMode, nullptr, &settings,
                                       0, false),
         self);
}

void znDoc::AddEquivalentMeasurementVisitor::VisitVectorCoefficientConstraint(
    znVectorCoefficientConstraint& item, const znItemHandle& self) {
  if (!document_) return;
  const znResultSettings settings = MakeResultSettings(item.GetValueResult());
  Finish(document_->AddCoefficientMeasure(item.GetParent(0), valueMode, nullptr, &settings, false),
         self);
}
