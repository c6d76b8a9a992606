// One visit per measure kind that switches form: prepare, the kind's add in the other form.
#include "document/znDocConvertMeasurementVisitor.h"

#include "document/items/znAngleMeasure.h"
#include "document/items/znArcDistanceMeasure.h"
#include "document/items/znAreaMeasure.h"
#include "document/items/znCircleRadiusMeasure.h"
#include "document/items/znCoordinateMeasure.h"
#include "document/items/znDirectionMeasure.h"
#include "document/items/znDisplayProperties.h"
#include "document/items/znDistanceMeasure.h"
#include "document/items/znEquationMeasure.h"
#include "document/items/znItemCast.h"
#include "document/items/znItemSymbolicResult.h"
#include "document/items/znItemTwoSymbolicResults.h"
#include "document/items/znPerimeterMeasure.h"
#include "document/items/znPinReactionMeasure.h"
#include "document/items/znReactionForceMeasure.h"
#include "document/items/znResultantAcceleration.h"
#include "document/items/znVectorCoefficientMeasure.h"
#include "document/items/znVelocityAccelerationMeasure.h"

// What goes is the document's whole selection, so the caller must have selected just the converted
// item beforehand. The flag is up only for this one removal and ends as false, whatever it was
// before.
void znDoc::ConvertMeasurementVisitor::Remove(bool final) {
  document_->finalRemoval = final;
  document_->RemoveSelectedItems();
  document_->finalRemoval = false;
}

// Shared first half of the single-result visits. It takes the item out of the document, so each
// visit copies the parents and other traits it needs before calling this, and runs its add
// afterwards with targetMode and settings filled in.
void znDoc::ConvertMeasurementVisitor::Prepare(znItem& item, znItemSymbolicResult& result) {
  // Tells ConvertMeasurementMode that this kind can switch. If it stays false the selection is
  // simply given back; if it is true but nothing was added, the step is rolled back.
  visited = true;
  // Mode 0 is the symbolic form, so 0 becomes 1 and any other mode becomes 0.
  targetMode = item.GetResultMode() == 0 ? 1 : 0;
  // A measure turned symbolic is always updated at the end; one turned real only when the old
  // result carried the special flag.
  updateNow = targetMode == 0 || result.GetSpecialFlag();
  item.GetResultSettings(settings);
  // Has to be read before ReleaseName below, as Finish compares the new result's name with this
  // one.
  settings.nameHint = result.generator.GetName();
  Remove(true);
  // The new measure takes the name over.
  result.generator.ReleaseName();
}

// Runs after the caller has copied the placement and put the attached items back on the new
// measure, so the update at the end sees the finished arrangement.
void znDoc::ConvertMeasurementVisitor::Finish() {
  if (!added) return;
  // An add that took the settings after naming its result gets the old name here.
  const auto rename = [](znResultGenerator& generator, const znResultSettings& old) {
    // An empty old name is never forced on the new result, and a name that already matches is not
    // set a second time.
    if (!old.nameHint.ToString().empty() && !(generator.GetName() == old.nameHint))
      generator.SetName(old.nameHint);
  };
  // The two result classes keep their generators differently: one has a single generator, the
  // other a first and a second, each with its own saved settings.
  if (auto* result = AsPtr<znItemSymbolicResult>(added.get())) {
    rename(result->generator, settings);
  } else if (auto* results = AsPtr<znItemTwoSymbolicResults>(added.get())) {
    rename(results->first, settings);
    rename(results->second, secondSettings);
  }
  // Makes up for the removal in the two-result visit, which leaves the resultant accelerations
  // untouched.
  if (twoResults) document_->RecomputeResultantAccelerations();
  if (updateNow) document_->UpdateSymbolicResult(added, false);
}

void znDoc::ConvertMeasurementVisitor::VisitDistanceMeasure(znDistanceMeasure& item,
                                                            const znItemHandle&) {
  const znItemHandle a = item.GetParent(0), b = item.GetParent(1);
  Prepare(item, item);
  // By now the old measure is gone. If the add fails, added stays null and it is the caller's
  // rollback that brings the old one back.
  added = document_->AddDistanceMeasure(a, b, targetMode, nullptr, &settings, false);
}

void znDoc::ConvertMeasurementVisitor::VisitAngleMeasure(znAngleMeasure& item,
                                                         const znItemHandle&) {
  const znItemHandle a = item.GetParent(0), b = item.GetParent(1);
  // The quadrant says which of the angles between the two lines was measured; without it the new
  // measure could show a different one.
  const tqAngleQuadrant quadrant = item.GetQuadrant();
  Prepare(item, item);
  added = document_->AddAngleMeasure(quadrant, a, b, targetMode, nullptr, &settings, false);
}

void znDoc::ConvertMeasurementVisitor::VisitArcDistanceMeasure(znArcDistanceMeasure& item,
                                                               const znItemHandle&) {
  const znItemHandle arc = item.arc;
  Prepare(item, item);
  added = document_->AddArcDistanceMeasure(arc, targetMode, nullptr, &settings, false);
}

void znDoc::ConvertMeasurementVisitor::VisitCircleRadiusMeasure(znCircleRadiusMeasure& item,
                                                                const znItemHandle&) {
  const znItemHandle circle = item.GetParent(0);
  Prepare(item, item);
  added = document_->AddCircleRadiusMeasure(circle, targetMode, nullptr, &settings, false);
}

void znDoc::ConvertMeasurementVisitor::VisitCoordinateMeasure(znCoordinateMeasure& item,
                                                              const znItemHandle&) {
  const znItemHandle point = item.GetParent(0);
  Prepare(item, item);
  added = document_->AddCoordinateMeasure(point, targetMode, nullptr, &settings, false);
}

void znDoc::ConvertMeasurementVisitor::VisitDirectionMeasure(znDirectionMeasure& item,
                                                             const znItemHandle&) {
  const znItemHandle line = item.GetParent(0);
  // The item's own mode, which is carried over unchanged; only targetMode, the form of the result,
  // switches.
  const std::int32_t mode = item.mode;
  Prepare(item, item);
  added = document_->AddDirectionMeasure(line, mode, targetMode, nullptr, &settings, false);
}

void znDoc::ConvertMeasurementVisitor::VisitEquationMeasure(znEquationMeasure& item,
                                                            const znItemHandle&) {
  const znItemHandle curve = item.GetParent(0);
  // Kept as it was and passed beside targetMode, so the new measure shows the same form of
  // equation.
  const std::int32_t form = item.form;
  // The line-equation style the old measure showed.
  const int style = item.GetDisplayProperties()->GetLineEquationStyle(item.GetDisplayCategory());
  Prepare(item, item);
  added = document_->AddEquationMeasure(curve, form, targetMode, nullptr, &settings, style, false);
}

void znDoc::ConvertMeasurementVisitor::VisitAreaMeasure(znAreaMeasure& item, const znItemHandle&) {
  const znItemHandle shape = item.GetParent(0);
  Prepare(item, item);
  added = document_->AddAreaMeasure(shape, targetMode, nullptr, &settings);
}

void znDoc::ConvertMeasurementVisitor::VisitPerimeterMeasure(znPerimeterMeasure& item,
                                                             const znItemHandle&) {
  const znItemHandle shape = item.GetParent(0);
  Prepare(item, item);
  added = document_->AddPerimeterMeasure(shape, targetMode, nullptr, &settings);
}

void znDoc::ConvertMeasurementVisitor::VisitPinReactionMeasure(znPinReactionMeasure& item,
                                                               const znItemHandle&) {
  const znItemHandle pin = item.GetParent(0), body = item.GetParent(1);
  Prepare(item, item);
  added = document_->AddPinReactionMeasure(pin, body, targetMode, nullptr, &settings, false);
}

void znDoc::ConvertMeasurementVisitor::VisitReactionForceMeasure(znReactionForceMeasure& item,
                                                                 const znItemHandle&) {
  const znItemHandle constraint = item.GetParent(0);
  Prepare(item, item);
  added = document_->AddReactionForceMeasure(constraint, targetMode, nullptr, &settings, false);
}

void znDoc::ConvertMeasurementVisitor::VisitResultantAcceleration(znResultantAcceleration& item,
                                                                  const znItemHandle&) {
  const znItemHandle constraint = item.GetParent(0);
  // Copied before the removal and handed to the add, so a hidden acceleration does not come back
  // visible.
  const bool visible = item.visible;
  // Removed for good: its free coordinate goes and the new one's takes its place.
  Prepare(item, item);
  // This add takes a name instead of a settings record. The name Prepare saved goes in here, and
  // the rest of the settings follow once the item exists.
  const wxString name = settings.nameHint.ToString();
  added =
      document_->AddResultantAcceleration(constraint, targetMode, nullptr, &name, false, visible);
  if (added) added->SetResultSettings(settings);
}

void znDoc::ConvertMeasurementVisitor::VisitVectorCoefficientMeasure(
    znVectorCoefficientMeasure& item, const znItemHandle&) {
  const znItemHandle vector = item.GetParent(0);
  Prepare(item, item);
  added = document_->AddCoefficientMeasure(vector, targetMode, nullptr, &settings, false);
}

// Repeats the steps of Prepare by hand, because two results need two settings records and two
// names saved and released, and the removal here is not a final one.
void znDoc::ConvertMeasurementVisitor::VisitVelocityAccelerationMeasure(
    znVelocityAccelerationMeasure& item, const znItemHandle&) {
  const znItemHandle parent = item.GetParent(0);
  visited = true;
  twoResults = true;
  targetMode = item.GetResultMode() == 0 ? 1 : 0;
  // Its kind always updates at once.
  updateNow = true;
  // Index 0 belongs to the first result and index 1 to the second; the same numbering is used when
  // the settings are written back.
  item.GetResultSettings(settings, 0);
  item.GetResultSettings(secondSettings, 1);
  settings.nameHint = item.first.GetName();
  secondSettings.nameHint = item.second.GetName();
  // Removed with the flag clear: the resultant accelerations it showed stay as they are.
  Remove(false);
  item.first.ReleaseName();
  item.second.ReleaseName();
  // The add accepts settings for the first result only, so the second result's are applied on the
  // next line and Finish restores its name if it differs.
  added = document_->AddVelocityAccelerationMeasure(parent, targetMode, nullptr, &settings, false);
  if (added) As<znVelocityAccelerationMeasure>(*added).SetResultSettings(secondSettings, 1);
}
