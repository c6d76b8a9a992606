// The equations of motion of the figure's mechanism as one result in a box on the drawing,
// placed in the view's device coordinates and, once known, at a model position as well.
#pragma once

#include <cstdint>
#include <functional>

#include "document/items/znItem.h"
#include "document/items/znItemSymbolicResult.h"

class MechanicsModel;

class znDifferentialEquation : public znItem, public znItemSymbolicResult {
 public:
  // An initial value is the evaluator's value at once, and the item is not stale.
  znDifferentialEquation(double x, double y, std::int32_t order, const znResultSettings& settings,
                         std::shared_ptr<znResultGenerator::Manager> manager,
                         std::shared_ptr<znBackgroundEvaluate::Handler> handler,
                         const znValuePtr& initial = nullptr);

  void Accept(znItemVisitor& visitor, const znItemHandle& self) override;
  // Mechanics outputs.
  int GetDisplayCategory() const override { return 34; }
  znItemClass GetItemClass() const override { return znItemClass::measure; }
  void DragFromTo(const s_point& from, const s_point& to, int movedCount, int reserved) override;
  bool IsSelected() const override { return selected; }
  void SetSelected(bool select) override { selected = select; }
  bool GetResultSettings(znResultSettings& settings) override;
  bool SetResultSettings(const znResultSettings& settings) override;
  int GetResultCount() const override { return 1; }
  znResult GetResult(int index) override;
  bool CanConvertToConstraint() const override { return false; }
  bool CanConvertToReal() const override { return false; }
  bool CanConvertToSymbolic() const override { return false; }
  int GetResultMode() const override { return 0; }
  wxString GetTypeName() const override;
  bool HasValue() const override { return true; }
  SymExpression GetValueExpression(int index) const override;

  znResult GetValue() override { return generator.GetResult(false); }
  bool GetStartOption() override { return false; }
  // The item is updated from the model instead.
  znValuePtr ComputeSymbolicValue(figure_engine*, bool& ok) override {
    ok = false;
    return nullptr;
  }

  // The model's equations of motion; a stale item starts their evaluation. Whether a value was
  // delivered.
  bool UpdateFromModel(MechanicsModel* model);
  void ShiftDevicePosition(const s_vector& delta);
  void RefreshDisplay();
  // A pinned box (or one whose model place is not known yet) keeps its device place and learns
  // its model place from it; otherwise it follows its model place. The converters are the
  // view's; without them the device place as stored.
  std::pair<double, double> GetDevicePosition(
      const std::function<s_point(double, double)>& deviceToModel,
      const std::function<std::pair<double, double>(const s_point&)>& modelToDevice);
  s_point GetModelPosition() const { return modelPosition; }
  void SetModelPosition(const s_point& at) {
    modelPosition = at;
    modelPositionValid = true;
  }

  znResult displayedResult;
  bool displayStale = true;
  double deviceX;
  double deviceY;
  s_point modelPosition = s_point(0, 0);
  std::int32_t order;
  bool modelPositionValid = false;
};
