// The readers of the measures: distance, circle radius, coordinates, direction, angle, area,
// perimeter, vector coefficients and equations, each rebuilt through the document's add of its kind
// with the result the element carries.
#pragma once

#include <string>

#include "fileformat/DXH_QuantityItem.h"

class znResultSettings;

// A complete result written with the element comes back as the measure's first value, so no
// evaluation starts for it; a pending one is taken from the document's registry under its id
// when that result completed since (an undo step read into its own document); otherwise the
// measure evaluates afresh. A pasted measure always evaluates again.
class DXH_Measure : public DXH_QuantityItem {
 public:
  using DXH_QuantityItem::DXH_QuantityItem;

 protected:
  void ReadKind(znXMLAttributeMap& attributes) override;
  // The kind's own start attributes, after the family's.
  virtual void ReadMeasureKind(znXMLAttributeMap&) {}
  void AfterBuild(const std::shared_ptr<znItem>& item) override;

  // The value by the family's rule; null when none was found.
  znValuePtr FoundValue(bool angle) const;
  // The arguments every measure add takes after its parents.
  struct AddArguments {
    int mode = 0;
    znValuePtr value;
    const znValuePtr* saved = nullptr;
    const znResultSettings* settings = nullptr;
    bool stale = false;
  };
  // The settings pointer stays valid until the next element starts.
  AddArguments Arguments(bool angle);

  std::wstring name_;
  int type_ = 0;
  bool valueIsValid_ = false;
  int valueId_ = -1;

 private:
  std::shared_ptr<znResultSettings> settings_;
};

class DXH_DistanceMeasure : public DXH_Measure {
 public:
  using DXH_Measure::DXH_Measure;

 protected:
  int ParentCount() const override { return 2; }
  std::shared_ptr<znItem> Build(znDoc& document) override;
};

class DXH_CircleRadiusMeasure : public DXH_Measure {
 public:
  using DXH_Measure::DXH_Measure;

 protected:
  int ParentCount() const override { return 1; }
  std::shared_ptr<znItem> Build(znDoc& document) override;
};

// A real measure has no value; older files keep the two coordinates apart.
class DXH_CoordinateMeasure : public DXH_Measure {
 public:
  using DXH_Measure::DXH_Measure;

 protected:
  int ParentCount() const override { return 1; }
  void ReadMeasureKind(znXMLAttributeMap& attributes) override;
  std::shared_ptr<znItem> Build(znDoc& document) override;

 private:
  bool xValid_ = false;
  bool yValid_ = false;
};

class DXH_DirectionMeasure : public DXH_Measure {
 public:
  using DXH_Measure::DXH_Measure;

 protected:
  int ParentCount() const override { return 1; }
  void ReadMeasureKind(znXMLAttributeMap& attributes) override;
  std::shared_ptr<znItem> Build(znDoc& document) override;
  void AfterBuild(const std::shared_ptr<znItem>& item) override;

 private:
  int form_ = 1;
  ZQReal slide_ = ZQReal(0);
};

class DXH_AngleMeasure : public DXH_Measure {
 public:
  using DXH_Measure::DXH_Measure;

 protected:
  int ParentCount() const override { return 2; }
  void ReadMeasureKind(znXMLAttributeMap& attributes) override;
  std::shared_ptr<znItem> Build(znDoc& document) override;
  void AfterBuild(const std::shared_ptr<znItem>& item) override;

 private:
  AngleArc arc_;
  int side0_ = 0;
  int side1_ = 0;
};

class DXH_AreaMeasure : public DXH_Measure {
 public:
  using DXH_Measure::DXH_Measure;

 protected:
  int ParentCount() const override { return 1; }
  std::shared_ptr<znItem> Build(znDoc& document) override;
};

class DXH_PerimeterMeasure : public DXH_Measure {
 public:
  using DXH_Measure::DXH_Measure;

 protected:
  int ParentCount() const override { return 1; }
  std::shared_ptr<znItem> Build(znDoc& document) override;
};

// No attach mode is written, so the item takes the default one; a real measure has no value.
class DXH_VectorCoefficientMeasure : public DXH_Measure {
 public:
  using DXH_Measure::DXH_Measure;

 protected:
  int ParentCount() const override { return 1; }
  std::shared_ptr<znItem> Build(znDoc& document) override;
};

// The equation's form comes as "type" and the result's as "part". Older files kept the two
// coordinates of a parametric equation apart, with the name of the first.
class DXH_EquationMeasure : public DXH_Measure {
 public:
  using DXH_Measure::DXH_Measure;

 protected:
  int ParentCount() const override { return 1; }
  void ReadMeasureKind(znXMLAttributeMap& attributes) override;
  std::shared_ptr<znItem> Build(znDoc& document) override;
  void AfterBuild(const std::shared_ptr<znItem>& item) override;
  const wchar_t* PlaceX() const override { return L"X"; }
  const wchar_t* PlaceY() const override { return L"Y"; }

 private:
  // The value of one older part: its own child when valid, else the registry's result.
  znValuePtr OlderPart(const wchar_t* name, bool valid, int id) const;

  int form_ = 1;
  bool older_ = false;
  std::wstring nameX_;
  bool xValid_ = false, yValid_ = false;
  int xId_ = -1, yId_ = -1;
  ZQReal parameter_ = ZQReal(0);
  s_point offset_;
};
