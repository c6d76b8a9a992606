// The reader of the equations that tie a function graph to a typed formula.
#pragma once

#include "fileformat/DXH_QuantityItem.h"

// One parent, the graph; without a value nothing is built.
class DXH_FunctionEquationConstraint : public DXH_QuantityItem {
 public:
  using DXH_QuantityItem::DXH_QuantityItem;

 protected:
  int ParentCount() const override { return 1; }
  void ReadKind(znXMLAttributeMap& attributes) override;
  std::shared_ptr<znItem> Build(znDoc& document) override;
  const wchar_t* PlaceX() const override { return L"X"; }
  const wchar_t* PlaceY() const override { return L"Y"; }

 private:
  int form_ = 0;
};
