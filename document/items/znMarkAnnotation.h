// The annotation role over an item family outside the quantities: a mark (tics, a right angle,
// a formula beside a vector) that constrains and measures nothing, with its own selection flag.
#pragma once

#include "document/items/znAnnotation.h"
#include "document/items/znItem.h"
#include "document/items/znSelectionMark.h"

template <class Base>
class znMarkAnnotation : public Base, public znAnnotation {
 public:
  using Base::Base;

  int GetDisplayCategory() const override { return 25; }
  znItemClass GetItemClass() const override { return znItemClass::annotation; }
  bool IsSelected() const override { return selected; }
  void SetSelected(bool select) override { selected = select; }
  // A mark shows no formula unless it says otherwise.
  void SetExpression(const MUIObjectPtr&) override {}
  MUIObjectPtr GetExpression() const override { return MUIObjectPtr(); }

  znSelectionFlag selected;
};
