// The base of the reaction measures: a result the mechanics model gives for one or two parent
// items, placed at a stored spot (one parent) or beside parent 0's point (two parents).
#pragma once

#include "document/items/znAttachedItem.h"
#include "document/items/znMechanicsResult.h"

class znMechanicsMeasure : public znAttachedItem, public znMechanicsResult {
 public:
  znMechanicsMeasure(const znResultSettings& settings,
                     std::shared_ptr<znResultGenerator::Manager> manager,
                     std::shared_ptr<znBackgroundEvaluate::Handler> handler,
                     const znItemHandle& parent, int valueMode,
                     const znValuePtr& initial = nullptr);
  znMechanicsMeasure(const znResultSettings& settings,
                     std::shared_ptr<znResultGenerator::Manager> manager,
                     std::shared_ptr<znBackgroundEvaluate::Handler> handler,
                     const znItemHandle& parentA, const znItemHandle& parentB, int valueMode,
                     const znValuePtr& initial = nullptr);

  // Mechanics outputs.
  int GetDisplayCategory() const override { return 34; }
  znItemClass GetItemClass() const override { return znItemClass::measure; }
  bool IsMeasure() const override { return true; }
  bool IsSelected() const override { return selected; }
  void SetSelected(bool select) override { selected = select; }
  bool GetResultSettings(znResultSettings& settings) override;
  bool SetResultSettings(const znResultSettings& settings) override;
  int GetResultCount() const override { return 1; }
  znResult GetResult(int index) override;
  int GetResultMode() const override { return valueMode; }

 protected:
  // The parent's object; null when the parent is gone or has none.
  gobject_ptr ParentObject(int index) const;
};
