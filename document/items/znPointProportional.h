// The point-proportional constraint: a point placed along a path (segment, line, circle, conic,
// graph or locus) at a proportion of it, through a proportional-point or animation relation;
// with the path geometry its mark is drawn from.
#pragma once

#include "document/items/znAttachedItem.h"
#include "document/results/znValueObject.h"

class znPointProportional : public znAttachedItem {
 public:
  // A given value that holds an expression replaces the one read from the relation.
  znPointProportional(const gobject_ptr& relation, const znItemHandle& parent,
                      const gobject_ptr& point, const gobject_ptr& path,
                      const znValuePtr& value = nullptr);
  ~znPointProportional() override;

  void Accept(znItemVisitor& visitor, const znItemHandle& self) override;
  int GetDisplayCategory() const override { return 3; }
  znItemClass GetItemClass() const override { return znItemClass::constraint; }
  // A proportional-point or animation relation is taken with its value; anything else changes
  // nothing. Always true.
  bool ReplaceGeometry(const gobject_ptr& object) override;
  gobject_ptr GetGeometry() const override { return relation_; }
  // The point's position (the origin without a point); always true.
  bool FindAnchorPoint(s_point& anchor) const override;
  int GetResultMode() const override { return valueMode; }
  wxString GetTypeName() const override;
  znConstraintKind GetConstraintKind() const override { return znConstraintKind::valued; }
  bool IsFreed() const override { return freed; }
  void SetFreed(bool free) override { freed = free; }
  bool CanConvertToMeasurement() const override { return false; }
  bool HasValue() const override { return true; }
  SymExpression GetValueExpression(int index) const override;

  // A complete result of the value.
  znResult GetValueResult() const;
  znValuePtr GetValueObject() const { return value_; }
  // The point and the path, exactly these, in this order.
  bool IsPlacing(const gobject* point, const gobject* path) const;
  const gobject_ptr& GetPointObject() const { return point_; }
  const gobject_ptr& GetPathObject() const { return path_; }
  // The origin without a point object.
  s_point GetPointPosition() const;
  // The path's geometry; the origin or the zero vector for paths it does not know.
  s_point GetPathStart() const;
  s_point GetPathEnd() const;
  s_vector GetNormalAtPoint() const;
  s_vector GetNormalAtStart() const;
  // The value as linear text with 15 digits; empty without one.
  wxString GetValueText() const;
  void SetPresetDistance(ZQReal distance);

  // 0 symbolic, otherwise real.
  std::int32_t valueMode = 0;
  bool freed = false;

 private:
  gobject_ptr relation_;
  gobject_ptr point_;
  gobject_ptr path_;
  znValuePtr value_;
};
