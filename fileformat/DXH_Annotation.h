// The readers of the annotations: those with a formula label, the "annotation" element that
// carries an item's formula as presentation MathML, and the marks built at their start.
#pragma once

#include <string>

#include "engine/layout/MUIObject.h"
#include "fileformat/DXH_QuantityItem.h"
#include "fileformat/DXH_Relation.h"

// The formula is stored under its name for the item element being read; text that is not
// presentation MathML gives an empty formula.
class DXH_Annotation : public znDocXmlHandler {
 public:
  using znDocXmlHandler::znDocXmlHandler;
  void StartElement(const std::wstring& name, znXMLAttributeMap& attributes) override;
  void EndElement(const std::wstring& name, std::wstring text) override;

 private:
  std::wstring key_;
  int angleMode_ = 0;
};

// The element's own formula, or an empty one; never an earlier element's.
class DXH_FormulaAnnotation : public DXH_QuantityItem {
 public:
  using DXH_QuantityItem::DXH_QuantityItem;

 protected:
  MUIObjectPtr Formula() const;
};

class DXH_DistanceAnnotation : public DXH_FormulaAnnotation {
 public:
  using DXH_FormulaAnnotation::DXH_FormulaAnnotation;

 protected:
  int ParentCount() const override { return 2; }
  std::shared_ptr<znItem> Build(znDoc& document) override;
};

class DXH_CircleRadiusAnnotation : public DXH_FormulaAnnotation {
 public:
  using DXH_FormulaAnnotation::DXH_FormulaAnnotation;

 protected:
  int ParentCount() const override { return 1; }
  std::shared_ptr<znItem> Build(znDoc& document) override;
};

class DXH_CoordinateAnnotation : public DXH_FormulaAnnotation {
 public:
  using DXH_FormulaAnnotation::DXH_FormulaAnnotation;

 protected:
  int ParentCount() const override { return 1; }
  std::shared_ptr<znItem> Build(znDoc& document) override;
};

class DXH_DirectionAnnotation : public DXH_FormulaAnnotation {
 public:
  using DXH_FormulaAnnotation::DXH_FormulaAnnotation;

 protected:
  int ParentCount() const override { return 1; }
  void ReadKind(znXMLAttributeMap& attributes) override;
  std::shared_ptr<znItem> Build(znDoc& document) override;
  void AfterBuild(const std::shared_ptr<znItem>& item) override;

 private:
  int form_ = 1;
  ZQReal slide_ = ZQReal(0);
};

class DXH_AngleAnnotation : public DXH_FormulaAnnotation {
 public:
  using DXH_FormulaAnnotation::DXH_FormulaAnnotation;

 protected:
  int ParentCount() const override { return 2; }
  void ReadKind(znXMLAttributeMap& attributes) override;
  std::shared_ptr<znItem> Build(znDoc& document) override;
  void AfterBuild(const std::shared_ptr<znItem>& item) override;

 private:
  AngleArc arc_;
};

// No attach mode is written, so the item takes the default one.
class DXH_VectorCoefficientAnnotation : public DXH_FormulaAnnotation {
 public:
  using DXH_FormulaAnnotation::DXH_FormulaAnnotation;

 protected:
  int ParentCount() const override { return 1; }
  std::shared_ptr<znItem> Build(znDoc& document) override;
};

// The marks come from the document's add at the start, so the property elements that follow
// apply to them and to nothing read before.
class DXH_PerpendicularAnnotation : public DXH_StartBuiltRelation {
 public:
  using DXH_StartBuiltRelation::DXH_StartBuiltRelation;

 protected:
  std::shared_ptr<znItem> Build(znDoc& document, znXMLAttributeMap& attributes) override;
};

class DXH_CongruenceAnnotation : public DXH_StartBuiltRelation {
 public:
  using DXH_StartBuiltRelation::DXH_StartBuiltRelation;

 protected:
  std::shared_ptr<znItem> Build(znDoc& document, znXMLAttributeMap& attributes) override;
};

class DXH_ParallelAnnotation : public DXH_StartBuiltRelation {
 public:
  using DXH_StartBuiltRelation::DXH_StartBuiltRelation;

 protected:
  std::shared_ptr<znItem> Build(znDoc& document, znXMLAttributeMap& attributes) override;
};
