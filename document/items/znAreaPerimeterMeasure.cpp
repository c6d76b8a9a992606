// What the area and perimeter measures share: the measured shape as parent 0, the result in
// exact or real mode, and the update of their own that also serves the real mode.
#include "document/items/znAreaPerimeterMeasure.h"

#include "document/items/znPointAttachment.h"
#include "document/items/znQuantityResult.h"
#include "geometry/symbolic/SymFigureEngine.h"

// Holds the measured shape as parent 0 and keeps its result in the generator. In mode 0 an update
// takes the exact value and, if the result was stale, starts an evaluation from the settings. In
// mode 1 GetValue computes the number afresh, while each update also tries to store the exact
// value. Derived classes supply the two computations, ComputeNumericValue and ExactQuantity.
znAreaPerimeterMeasure::znAreaPerimeterMeasure(
    const znResultSettings& settings, std::shared_ptr<znResultGenerator::Manager> manager,
    std::shared_ptr<znBackgroundEvaluate::Handler> handler, const znItemHandle& shape, int mode,
    const znValuePtr& initial)
    : znItemSymbolicResult(std::move(manager), std::move(handler), settings), resultMode(mode) {
  SetParent(shape, 0);
  SetAttachment(std::make_shared<znPointAttachment>());
  selected = false;
  // A value given at creation is taken as the current result, and clearing stale keeps the first
  // update from treating it as outdated.
  if (::HasValue(initial)) {
    generator.evaluator.SetValueNow(initial);
    stale = false;
  }
}

void znAreaPerimeterMeasure::GetPropertyMasks(znDisplayPropertyMask& extra,
                                              znDisplayPropertyMask& allowed) const {
  znAttachedItem::GetPropertyMasks(extra, allowed);
  extra |= DP_NUMBER_FORMAT_GROUP;
}

bool znAreaPerimeterMeasure::GetResultSettings(znResultSettings& settings) {
  return QuantityResultSettings(*this, resultMode, settings);
}

bool znAreaPerimeterMeasure::SetResultSettings(const znResultSettings& settings) {
  generator.settings = settings;
  return true;
}

znResult znAreaPerimeterMeasure::GetResult(int index) {
  return index <= 0 ? GetValue() : znResult();
}

znResult znAreaPerimeterMeasure::GetValue() {
  // Mode 1 passes a null engine, so an override of ComputeNumericValue has to cope without one.
  const SymExpression numeric =
      resultMode == 1 ? SymExpression(SymScalar(ComputeNumericValue(nullptr))) : SymExpression();
  return QuantityMeasureValue(*this, resultMode, numeric, false);
}

gobject_ptr znAreaPerimeterMeasure::GetShapeGeometry() const {
  const auto shape = GetParent(0).lock();
  return shape ? shape->GetGeometry() : gobject_ptr();
}

// ok is true exactly when a value is returned; a missing shape, a missing engine facade or an
// empty exact value all give null.
znValuePtr znAreaPerimeterMeasure::ComputeSymbolicValue(figure_engine* engine, bool& ok) {
  ok = false;
  const gobject_ptr object = GetShapeGeometry();
  SymFigureEngine* facade = QuantityFacade(engine);
  if (!object || !facade) return nullptr;
  const znValuePtr value =
      QuantityExactValue(SymExpression(ExactQuantity(*facade, object.Get())), false);
  ok = value != nullptr;
  return value;
}

znValuePtr znAreaPerimeterMeasure::ComputeEngineNumericValue(figure_engine* engine, bool& ok) {
  ok = false;
  const znValuePtr exact = ComputeSymbolicValue(engine, ok);
  if (!ok) return nullptr;
  // The number is derived from the exact value, so it fails whenever that does, and also when the
  // expression holds no scalar. ok was already set to true and must be reset.
  const SymExpression value = ::GetValueExpression(exact);
  if (!value.HoldsScalar()) {
    ok = false;
    return nullptr;
  }
  return MakeValueObject(SymExpression(SymScalar(value.Object()->AsScalar().Value())));
}

bool znAreaPerimeterMeasure::UpdateResult(figure_engine* engine) {
  // Read first, because the flag decides below between a full start and a plain store.
  const bool wasStale = IsStale();
  if (resultMode == 0 && NeedsUpdate()) {
    bool ok = false;
    const znValuePtr value = ComputeSymbolicValue(engine, ok);
    // Leaving here keeps stale as it was, so a later update can try again.
    if (!ok) return false;
    if (wasStale) {
      generator.StartFromSettings(value, GetStartOption(), degrees);
      stale = false;
    } else {
      // A result that was not stale is replaced directly, without a new start from the settings.
      generator.evaluator.SetValueNow(value);
    }
    return true;
  }
  // The value is stored but the return stays false, as it does when mode 0 needs no update; a
  // failed computation leaves the earlier value in place.
  if (resultMode == 1) {
    bool ok = false;
    const znValuePtr value = ComputeSymbolicValue(engine, ok);
    if (ok) generator.evaluator.SetValueNow(value);
  }
  return false;
}
