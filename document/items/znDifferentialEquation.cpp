// The equations of motion of the figure's mechanism.
#include "document/items/znDifferentialEquation.h"

#include <wx/intl.h>

#include "geometry/mechanics/MechanicsModel.h"

// Shows a mechanism's equations of motion as one result box. UpdateFromModel takes the equations
// from the model, gives them to the generator and has RefreshDisplay copy the result into
// displayedResult. The box's place is held in device and in model coordinates, and
// modelPositionValid tells whether the model one may be used.
znDifferentialEquation::znDifferentialEquation(
    double x, double y, std::int32_t equationOrder, const znResultSettings& settings,
    std::shared_ptr<znResultGenerator::Manager> manager,
    std::shared_ptr<znBackgroundEvaluate::Handler> handler, const znValuePtr& initial)
    : znItemSymbolicResult(std::move(manager), std::move(handler), settings),
      deviceX(x),
      deviceY(y),
      order(equationOrder) {
  // The leading :: is needed: inside the class the plain name finds the member HasValue, which
  // takes no argument.
  if (::HasValue(initial)) {
    generator.evaluator.SetValueNow(initial);
    stale = false;
  }
}

void znDifferentialEquation::DragFromTo(const s_point& from, const s_point& to, int, int) {
  ShiftDevicePosition(to - from);
}

bool znDifferentialEquation::GetResultSettings(znResultSettings& settings) {
  settings = generator.GetResultSettings(true);
  return true;
}

bool znDifferentialEquation::SetResultSettings(const znResultSettings& settings) {
  generator.settings = settings;
  // Only marks the shown copy as outdated; displayedResult itself changes in RefreshDisplay.
  displayStale = true;
  return true;
}

znResult znDifferentialEquation::GetResult(int index) {
  return index <= 0 ? GetValue() : znResult();
}

wxString znDifferentialEquation::GetTypeName() const {
  return wxGetTranslation("differential_equation");
}

SymExpression znDifferentialEquation::GetValueExpression(int index) const {
  if (index != 0) return SymExpression();
  // GetValue is not const, so this const method needs the cast to call it.
  auto& self = const_cast<znDifferentialEquation&>(*this);
  return ::GetValueExpression(self.GetValue().GetValue(), 0);
}

bool znDifferentialEquation::UpdateFromModel(MechanicsModel* model) {
  if (!model) return false;
  // Remembered before the update, because it decides below between starting an evaluation with the
  // settings and merely replacing the value.
  const bool wasStale = IsStale();
  if (!NeedsUpdate()) return false;
  displayStale = true;
  model->Update();
  const znValuePtr value = MakeValueObject(SymExpression(model->EquationsList()));
  if (wasStale) {
    generator.StartFromSettings(value, false, degrees);
    stale = false;
  } else {
    generator.evaluator.SetValueNow(value);
  }
  RefreshDisplay();
  return true;
}

void znDifferentialEquation::ShiftDevicePosition(const s_vector& delta) {
  deviceX += delta.x.value;
  deviceY += delta.y.value;
  // The model position belongs to the old device place. Without this reset, an unpinned box would
  // be put back there by the next GetDevicePosition that has a converter.
  modelPositionValid = false;
}

void znDifferentialEquation::RefreshDisplay() {
  displayedResult = GetValue();
  displayStale = false;
}

std::pair<double, double> znDifferentialEquation::GetDevicePosition(
    const std::function<s_point(double, double)>& deviceToModel,
    const std::function<std::pair<double, double>(const s_point&)>& modelToDevice) {
  const znDisplayProperties* properties = GetDisplayProperties();
  const bool pinned = properties && properties->GetPinned(GetDisplayCategory());
  // After a shift from device (100, 50) by (10, 0) the model position is invalid, so it is
  // computed from (110, 50). Later calls for an unpinned box convert it back, and the box follows
  // the view.
  if (pinned || !modelPositionValid) {
    if (deviceToModel) SetModelPosition(deviceToModel(deviceX, deviceY));
  } else if (modelToDevice) {
    std::tie(deviceX, deviceY) = modelToDevice(modelPosition);
  }
  return {deviceX, deviceY};
}
