// The readers of the formulas on the figure: expressions with their results and the plain
// formula annotations, each built at its element's end at its page position.
#pragma once

#include <memory>
#include <string>

#include "document/results/znResultSettings.h"
#include "fileformat/DXH_QuantityItem.h"

// The formula is the stored layout, or the one of the stored expression; the value is the
// written one, or a complete result the document still keeps under the id.
class DXH_Expression : public DXH_QuantityItem {
 public:
  using DXH_QuantityItem::DXH_QuantityItem;

 protected:
  int ParentCount() const override { return -1; }
  void ReadKind(znXMLAttributeMap& attributes) override;
  std::shared_ptr<znItem> Build(znDoc& document) override;
  void AfterBuild(const std::shared_ptr<znItem>& item) override;

 private:
  znValuePtr FoundValue() const;

  std::wstring name_;
  int type_ = 0;
  bool valueIsValid_ = false;
  int valueId_ = -1;
  std::shared_ptr<znResultSettings> settings_;
};

// No id and no index: nothing names an expression annotation.
class DXH_ExpressionAnnotation : public DXH_QuantityItem {
 public:
  using DXH_QuantityItem::DXH_QuantityItem;

 protected:
  int ParentCount() const override { return -1; }
  std::shared_ptr<znItem> Build(znDoc& document) override;
};
