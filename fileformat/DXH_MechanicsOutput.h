// The readers of the mechanics outputs: pin reactions, reaction forces, resultant
// accelerations, velocity/acceleration measures and the differential equation, each rebuilt
// through the document's add of its kind with the results the element carries.
#pragma once

#include <string>

#include "fileformat/DXH_Measure.h"

class DXH_PinReactionMeasure : public DXH_Measure {
 public:
  using DXH_Measure::DXH_Measure;

 protected:
  int ParentCount() const override { return 2; }
  std::shared_ptr<znItem> Build(znDoc& document) override;
};

class DXH_ReactionForceMeasure : public DXH_Measure {
 public:
  using DXH_Measure::DXH_Measure;

 protected:
  int ParentCount() const override { return 1; }
  std::shared_ptr<znItem> Build(znDoc& document) override;
};

// Visible unless "visibility" reads 0.
class DXH_ResultantAcceleration : public DXH_Measure {
 public:
  using DXH_Measure::DXH_Measure;

 protected:
  int ParentCount() const override { return 1; }
  void ReadMeasureKind(znXMLAttributeMap& attributes) override;
  std::shared_ptr<znItem> Build(znDoc& document) override;

 private:
  bool visible_ = true;
};

// Each of the two results is found or missed on its own; an empty name keeps the add's.
class DXH_VelocityAccelerationMeasure : public DXH_Measure {
 public:
  using DXH_Measure::DXH_Measure;

 protected:
  int ParentCount() const override { return 1; }
  void ReadMeasureKind(znXMLAttributeMap& attributes) override;
  std::shared_ptr<znItem> Build(znDoc& document) override;
  void AfterBuild(const std::shared_ptr<znItem>& item) override;

 private:
  std::wstring names_[2];
  bool valid_[2] = {false, false};
  int ids_[2] = {-1, -1};
};

// An order that is missing, not a number or below 1 builds nothing: no order is guessed.
class DXH_DifferentialEquation : public DXH_Measure {
 public:
  using DXH_Measure::DXH_Measure;

 protected:
  int ParentCount() const override { return 0; }
  void ReadMeasureKind(znXMLAttributeMap& attributes) override;
  std::shared_ptr<znItem> Build(znDoc& document) override;

 private:
  int order_ = -1;
};
