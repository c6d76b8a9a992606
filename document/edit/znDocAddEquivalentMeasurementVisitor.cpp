// The measure put in a relaxed constraint's place.
#include "document/edit/znDocAddEquivalentMeasurementVisitor.h"

#include "document/edit/znDocAddEquation.h"
#include "document/edit/znDocAddMeasure.h"
#include "document/edit/znEditAddContext.h"
#include "document/items/znAngleConstraint.h"
#include "document/items/znCircleRadiusConstraint.h"
#include "document/items/znCoordinateConstraint.h"
#include "document/items/znDirectionConstraint.h"
#include "document/items/znDistanceConstraint.h"
#include "document/items/znEquationConstraint.h"
#include "document/items/znVectorCoefficientConstraint.h"
#include "document/results/znResultSettings.h"
#include "document/results/znValueObject.h"

// Makes a measure on the parents of a visited constraint and gives it the constraint's looks. Each
// visit hands Replace the constraint's value and a lambda that calls the fitting add. Replace
// builds the settings, runs the lambda, updates the new measure's result and then sets added and
// done. The caller must set valueMode before the visit, since it goes into the start the add
// receives. A refused add leaves done and added untouched.
znResultSettings znDocAddEquivalentMeasurementVisitor::MakeResultSettings(const znResult& result) {
  znResultSettings settings;
  const znValuePtr value = result.GetValue();
  // A result without a value gives no hint, and the settings keep their default name.
  if (HasValue(value)) settings.SetNameHintFromValue(GetValueExpression(value));
  settings.diagram = 1;
  settings.name = 1;
  // Only the output flag that goes with the tooBig state is cleared; the other one keeps its
  // default.
  if (settings.tooBig)
    settings.outputIfTooBig = 0;
  else
    settings.output = 0;
  return settings;
}

// The template can be defined in this source file because it is private and its uses all follow
// below.
template <class Add>
void znDocAddEquivalentMeasurementVisitor::Replace(const znResult& result,
                                                   const znItemHandle& constraint, Add add) {
  // The start holds only the address of these settings, so they must be a local that lives until
  // the add returns.
  const znResultSettings settings = MakeResultSettings(result);
  // The null in the middle means no saved value, so the measure does not begin with a stored
  // result.
  const std::shared_ptr<znItem> measure = add(znDocMeasureStart{valueMode, nullptr, &settings});
  if (!measure) return;
  // The constraint may already be gone; the measure then keeps its own looks.
  if (const auto old = constraint.lock()) measure->CopyDisplayPropertiesFrom(old);
  // No saved value went along, so the result is brought up to date here, before the measure is
  // published through added.
  context_.UpdateSymbolicResult(measure);
  added = measure;
  done = true;
}

void znDocAddEquivalentMeasurementVisitor::VisitAngleConstraint(znAngleConstraint& item,
                                                                const znItemHandle& self) {
  // Capturing by reference holds because Replace runs the lambda before it returns. The quadrant
  // goes along so that the measure shows the same one of the angles between the two parents.
  Replace(item.GetValue(), self, [&](const znDocMeasureStart& start) {
    return znDocAddMeasure(context_).AddAngle(item.GetQuadrant(), item.GetParent(0),
                                              item.GetParent(1), start);
  });
}

void znDocAddEquivalentMeasurementVisitor::VisitCircleRadiusConstraint(
    znCircleRadiusConstraint& item, const znItemHandle& self) {
  Replace(item.GetValue(), self, [&](const znDocMeasureStart& start) {
    return znDocAddMeasure(context_).AddCircleRadius(item.GetParent(0), start);
  });
}

void znDocAddEquivalentMeasurementVisitor::VisitCoordinateConstraint(znCoordinateConstraint& item,
                                                                     const znItemHandle& self) {
  Replace(item.GetValue(), self, [&](const znDocMeasureStart& start) {
    return znDocAddMeasure(context_).AddCoordinate(item.GetParent(0), start);
  });
}

void znDocAddEquivalentMeasurementVisitor::VisitDirectionConstraint(znDirectionConstraint& item,
                                                                    const znItemHandle& self) {
  Replace(item.GetValue(), self, [&](const znDocMeasureStart& start) {
    // The constraint's mode is passed on so that the measure reads the direction in the same way.
    return znDocAddMeasure(context_).AddDirection(item.GetParent(0), item.mode, start);
  });
}

void znDocAddEquivalentMeasurementVisitor::VisitDistanceConstraint(znDistanceConstraint& item,
                                                                   const znItemHandle& self) {
  Replace(item.GetValue(), self, [&](const znDocMeasureStart& start) {
    return znDocAddMeasure(context_).AddDistance(item.GetParent(0), item.GetParent(1), start);
  });
}

void znDocAddEquivalentMeasurementVisitor::VisitEquationConstraint(znEquationConstraint& item,
                                                                   const znItemHandle& self) {
  // Style 0, as a new equation measure starts.
  Replace(item.GetValue(), self, [&](const znDocMeasureStart& start) {
    // AddMeasure may return an equal equation item that is already there. Replace then gives that
    // item the constraint's looks, and done is set just as for a new one.
    return znDocAddEquation(context_).AddMeasure(item.GetParent(0), item.form, 0, start);
  });
}

void znDocAddEquivalentMeasurementVisitor::VisitVectorCoefficientConstraint(
    znVectorCoefficientConstraint& item, const znItemHandle& self) {
  // The value is read through GetValueResult here, where the other visits use GetValue.
  Replace(item.GetValueResult(), self, [&](const znDocMeasureStart& start) {
    return znDocAddMeasure(context_).AddCoefficient(item.GetParent(0), start);
  });
}
