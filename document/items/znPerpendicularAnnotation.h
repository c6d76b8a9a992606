// The perpendicular annotation: a right-angle mark between two lines, constraining nothing.
#pragma once

#include "document/items/znAnnotation.h"
#include "document/items/znPerpendicular.h"
#include "document/items/znSelectionMark.h"

class znPerpendicularAnnotation : public znPerpendicular, public znAnnotation {
 public:
  znPerpendicularAnnotation(const znItemHandle& line1, const znItemHandle& line2);
  ~znPerpendicularAnnotation() override;

  void Accept(znItemVisitor& visitor, const znItemHandle& self) override;
  int GetDisplayCategory() const override { return 25; }
  znItemClass GetItemClass() const override { return znItemClass::annotation; }
  bool IsSelected() const override { return selected; }
  void SetSelected(bool select) override { selected = select; }
  wxString GetTypeName() const override;

  void SetExpression(const MUIObjectPtr&) override {}
  MUIObjectPtr GetExpression() const override { return MUIObjectPtr(); }

  // Both lines alive with their objects a and b, in either order.
  bool Joins(const gobject* a, const gobject* b) const;

  znSelectionFlag selected;
};
