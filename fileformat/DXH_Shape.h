// The readers of the shapes made of other items: a polygon from its side records, a regular
// polygon from its centre, vertex and count with the vertices the file lists, and their child
// elements.
#pragma once

#include <cstdint>
#include <string>

#include "fileformat/DXH_QuantityItem.h"

// The most vertices a regular polygon read from a file may claim.
inline constexpr std::int32_t kMaxPolylineVertices = 10000;

// Sides as polygon_segment records in file order; older files list the corners as parents.
class DXH_Polygon : public DXH_QuantityItem {
 public:
  using DXH_QuantityItem::DXH_QuantityItem;
  void StartElement(const std::wstring& name, znXMLAttributeMap& attributes) override;

 protected:
  int ParentCount() const override { return -1; }
  std::shared_ptr<znItem> Build(znDoc& document) override;
};

class DXH_PolygonSegment : public znDocXmlHandler {
 public:
  using znDocXmlHandler::znDocXmlHandler;
  void StartElement(const std::wstring& name, znXMLAttributeMap& attributes) override;
};

// A count that is not a scalar builds nothing. The claimed highest vertex is bounded by the
// vertices listed and by kMaxPolylineVertices: an element claiming more is dropped.
class DXH_Ngon : public DXH_QuantityItem {
 public:
  using DXH_QuantityItem::DXH_QuantityItem;

 protected:
  int ParentCount() const override { return -1; }
  void ReadKind(znXMLAttributeMap& attributes) override;
  std::shared_ptr<znItem> Build(znDoc& document) override;

 private:
  std::wstring centre_;
  std::wstring radiusPoint_;
  int maxIndex_ = 0;
  int maxVertex_ = 0;
  bool lastSegment_ = false;
};

// Vertex ids collect under their type; only "point" ones are vertices.
class DXH_NgonItem : public znDocXmlHandler {
 public:
  using znDocXmlHandler::znDocXmlHandler;
  void StartElement(const std::wstring& name, znXMLAttributeMap& attributes) override;
};

// The trace of its one parent point, with the positions the file recorded.
class DXH_PointTrace : public DXH_QuantityItem {
 public:
  using DXH_QuantityItem::DXH_QuantityItem;

 protected:
  int ParentCount() const override { return 1; }
  void ReadKind(znXMLAttributeMap& attributes) override;
  std::shared_ptr<znItem> Build(znDoc& document) override;
  void AfterBuild(const std::shared_ptr<znItem>& item) override;

 private:
  std::wstring traceData_;
};
