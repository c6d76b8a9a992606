// The test-source writer's element handlers: each turns one element of a figure document into
// the writer's calls.
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "fileformat/xml/znXMLHandler.h"

namespace znTestCPP {

class TestWriter;

class TXH_Base : public znXMLHandler {
 public:
  explicit TXH_Base(TestWriter* writer) : writer_(writer) {}

 protected:
  TestWriter* writer_;
};

// Constraints, measures and the locus: the id, then the parent and value children, written at
// the end tag.
class TXH_Valued : public TXH_Base {
 public:
  using TXH_Base::TXH_Base;
  void StartElement(const std::wstring& name, znXMLAttributeMap& attributes) override;

 protected:
  std::wstring id_;
};

// The two angle elements keep the last valid quadrant, from one element to the next.
class TXH_Angle : public TXH_Valued {
 public:
  using TXH_Valued::TXH_Valued;
  void StartElement(const std::wstring& name, znXMLAttributeMap& attributes) override;

 protected:
  int quadrant_ = 0;
};

#define ZN_TXH_CLASS(Class, Base)                                                        \
  class Class : public Base {                                                            \
   public:                                                                               \
    using Base::Base;                                                                    \
    void StartElement(const std::wstring& name, znXMLAttributeMap& attributes) override; \
    void EndElement(const std::wstring& name, std::wstring text) override;               \
  };
ZN_TXH_CLASS(TXH_AngleConstraint, TXH_Angle)
ZN_TXH_CLASS(TXH_AngleMeasure, TXH_Angle)
ZN_TXH_CLASS(TXH_CoordinateConstraint, TXH_Valued)
ZN_TXH_CLASS(TXH_CoordinateMeasure, TXH_Valued)
ZN_TXH_CLASS(TXH_DistanceConstraint, TXH_Valued)
ZN_TXH_CLASS(TXH_DistanceMeasure, TXH_Valued)
ZN_TXH_CLASS(TXH_EquationMeasure, TXH_Valued)
ZN_TXH_CLASS(TXH_RadiusConstraint, TXH_Valued)
ZN_TXH_CLASS(TXH_RadiusMeasure, TXH_Valued)
ZN_TXH_CLASS(TXH_Document, TXH_Base)
#undef ZN_TXH_CLASS

class TXH_Locus : public TXH_Valued {
 public:
  using TXH_Valued::TXH_Valued;
  void StartElement(const std::wstring& name, znXMLAttributeMap& attributes) override;
  void EndElement(const std::wstring& name, std::wstring text) override;

 private:
  std::wstring object_;
};

class TXH_SymScalar : public TXH_Base {
 public:
  using TXH_Base::TXH_Base;
  void StartElement(const std::wstring& name, znXMLAttributeMap& attributes) override;
  void EndElement(const std::wstring& name, std::wstring text) override;

 private:
  std::wstring name_;
};

// The elements written whole at their start tag.
#define ZN_TXH_START_CLASS(Class)                                                        \
  class Class : public TXH_Base {                                                        \
   public:                                                                               \
    using TXH_Base::TXH_Base;                                                            \
    void StartElement(const std::wstring& name, znXMLAttributeMap& attributes) override; \
  };
ZN_TXH_START_CLASS(TXH_Circle)
ZN_TXH_START_CLASS(TXH_Incidence)
ZN_TXH_START_CLASS(TXH_LineSegment)
ZN_TXH_START_CLASS(TXH_Parent)
ZN_TXH_START_CLASS(TXH_Perpendicular)
ZN_TXH_START_CLASS(TXH_Point)
ZN_TXH_START_CLASS(TXH_Tangency)
#undef ZN_TXH_START_CLASS

// The 19 handlers, each under its element name, in the order they are registered.
std::vector<std::pair<std::wstring, std::shared_ptr<znXMLHandler>>> MakeHandlers(
    TestWriter* writer);

}  // namespace znTestCPP
