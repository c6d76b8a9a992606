// The readers of the constraints that carry a value: distance, circle radius, coordinates,
// direction, angle, vector coefficients, a point's proportion along a path and a curve's
// equation, each rebuilt through the document's add of its kind.
#pragma once

#include <string>

#include "fileformat/DXH_QuantityItem.h"

class DXH_DistanceConstraint : public DXH_QuantityItem {
 public:
  using DXH_QuantityItem::DXH_QuantityItem;

 protected:
  int ParentCount() const override { return 2; }
  std::shared_ptr<znItem> Build(znDoc& document) override;
};

class DXH_CircleRadiusConstraint : public DXH_QuantityItem {
 public:
  using DXH_QuantityItem::DXH_QuantityItem;

 protected:
  int ParentCount() const override { return 1; }
  std::shared_ptr<znItem> Build(znDoc& document) override;
};

// Older files keep the two coordinates apart as "value_x" and "value_y".
class DXH_CoordinateConstraint : public DXH_QuantityItem {
 public:
  using DXH_QuantityItem::DXH_QuantityItem;

 protected:
  int ParentCount() const override { return 1; }
  std::shared_ptr<znItem> Build(znDoc& document) override;
};

// The angle form unless the type is exactly "slope".
class DXH_DirectionConstraint : public DXH_QuantityItem {
 public:
  using DXH_QuantityItem::DXH_QuantityItem;

 protected:
  int ParentCount() const override { return 1; }
  void ReadKind(znXMLAttributeMap& attributes) override;
  std::shared_ptr<znItem> Build(znDoc& document) override;
  void AfterBuild(const std::shared_ptr<znItem>& item) override;

 private:
  int form_ = 1;
  ZQReal slide_ = ZQReal(0);
};

// The relation's orientation bits are set only when the element gives them.
class DXH_AngleConstraint : public DXH_QuantityItem {
 public:
  using DXH_QuantityItem::DXH_QuantityItem;

 protected:
  int ParentCount() const override { return 2; }
  void ReadKind(znXMLAttributeMap& attributes) override;
  std::shared_ptr<znItem> Build(znDoc& document) override;
  void AfterBuild(const std::shared_ptr<znItem>& item) override;

 private:
  AngleArc arc_;
  int counterClockwise_ = -1;
  int addPi_ = -1;
};

class DXH_VectorCoefficientConstraint : public DXH_QuantityItem {
 public:
  using DXH_QuantityItem::DXH_QuantityItem;

 protected:
  int ParentCount() const override { return 1; }
  std::shared_ptr<znItem> Build(znDoc& document) override;
};

// The point and the path come from their attributes; the one parent is only counted.
class DXH_PointProportionalConstraint : public DXH_QuantityItem {
 public:
  using DXH_QuantityItem::DXH_QuantityItem;

 protected:
  int ParentCount() const override { return 1; }
  void ReadKind(znXMLAttributeMap& attributes) override;
  std::shared_ptr<znItem> Build(znDoc& document) override;

 private:
  std::wstring point_;
  std::wstring path_;
};

// Older files keep the equation as "value_x".
class DXH_EquationConstraint : public DXH_QuantityItem {
 public:
  using DXH_QuantityItem::DXH_QuantityItem;

 protected:
  int ParentCount() const override { return 1; }
  void ReadKind(znXMLAttributeMap& attributes) override;
  std::shared_ptr<znItem> Build(znDoc& document) override;
  const wchar_t* PlaceX() const override { return L"X"; }
  const wchar_t* PlaceY() const override { return L"Y"; }

 private:
  int form_ = 1;
};
