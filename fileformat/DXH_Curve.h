// The readers of the items whose shape is computed from expressions: function graphs, loci and
// curve approximations, each built at its element's end from the values collected inside it.
#pragma once

#include <string>

#include "fileformat/DXH_QuantityItem.h"

// Always built: missing components are 0 and a missing range 0 to 0; a type that is not a
// number is a Cartesian graph.
class DXH_Function : public DXH_QuantityItem {
 public:
  using DXH_QuantityItem::DXH_QuantityItem;

 protected:
  int ParentCount() const override { return -1; }
  void ReadKind(znXMLAttributeMap& attributes) override;
  std::shared_ptr<znItem> Build(znDoc& document) override;
  void AfterBuild(const std::shared_ptr<znItem>& item) override;
  const wchar_t* PlaceX() const override { return L"x_pos"; }
  const wchar_t* PlaceY() const override { return L"y_pos"; }

 private:
  int type_ = 0;
  bool transform_ = false;
};

// A user function's application that stands for a graph's component: the function named by
// the element, whose body is the value named like the part ("EQX", "EQY") in X, applied to the
// value "x0". A name that is not a symbol name is counted as dropped.
class DXH_FunctionGeneric : public znDocXmlHandler {
 public:
  using znDocXmlHandler::znDocXmlHandler;
  void StartElement(const std::wstring& name, znXMLAttributeMap& attributes) override;
  void EndElement(const std::wstring& name, std::wstring text) override;

 private:
  std::wstring name_;
  std::wstring part_;
};

// Without a scalar "t" nothing is built; a circle's branch is rebuilt alone.
class DXH_Locus : public DXH_QuantityItem {
 public:
  using DXH_QuantityItem::DXH_QuantityItem;

 protected:
  int ParentCount() const override { return -1; }
  void ReadKind(znXMLAttributeMap& attributes) override;
  std::shared_ptr<znItem> Build(znDoc& document) override;

 private:
  std::wstring traced_;
  ZQReal start_ = ZQReal(0);
  ZQReal end_ = ZQReal(1);
  int branch_ = -1;
};

// Without a scalar "n" nothing is built; the claimed indexes must be what the element lists,
// and never more than kMaxPolylineVertices.
class DXH_CurveApproximation : public DXH_QuantityItem {
 public:
  using DXH_QuantityItem::DXH_QuantityItem;

 protected:
  int ParentCount() const override { return -1; }
  void ReadKind(znXMLAttributeMap& attributes) override;
  std::shared_ptr<znItem> Build(znDoc& document) override;

 private:
  std::wstring curve_;
  bool closed_ = false;
  int maxIndex_ = -1;
  int maxVertex_ = -1;
};

// Vertex ids collect under their type; only "point" ones are vertices.
class DXH_CurveApproximationItem : public znDocXmlHandler {
 public:
  using znDocXmlHandler::znDocXmlHandler;
  void StartElement(const std::wstring& name, znXMLAttributeMap& attributes) override;
};
