// The readers of the arc-distance measure and annotation: the arc comes from the element's
// "arc" attribute; its parent children are written for other readers and not consulted.
#pragma once

#include <string>

#include "fileformat/DXH_Annotation.h"
#include "fileformat/DXH_Measure.h"

class DXH_ArcDistanceMeasure : public DXH_Measure {
 public:
  using DXH_Measure::DXH_Measure;

 protected:
  int ParentCount() const override { return -1; }
  void ReadMeasureKind(znXMLAttributeMap& attributes) override;
  std::shared_ptr<znItem> Build(znDoc& document) override;

 private:
  std::wstring arc_;
};

class DXH_ArcDistanceAnnotation : public DXH_FormulaAnnotation {
 public:
  using DXH_FormulaAnnotation::DXH_FormulaAnnotation;

 protected:
  int ParentCount() const override { return -1; }
  void ReadKind(znXMLAttributeMap& attributes) override;
  std::shared_ptr<znItem> Build(znDoc& document) override;

 private:
  std::wstring arc_;
};
