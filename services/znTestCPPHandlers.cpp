// The test-source writer's element handlers.
#include "services/znTestCPPHandlers.h"

#include <cerrno>
#include <climits>
#include <cwchar>

#include "services/znTestCPPWriter.h"

namespace znTestCPPHandlers_cpp {

// Only a whole base-10 integer within range replaces the quadrant.
void ReadQuadrant(const std::wstring& text, int& quadrant) {
  if (text.empty()) return;
  errno = 0;
  wchar_t* end = nullptr;
  const long value = std::wcstol(text.c_str(), &end, 10);
  if (errno != 0 || end != text.c_str() + text.size() || value < INT_MIN || value > INT_MAX) return;
  quadrant = static_cast<int>(value);
}

}  // namespace znTestCPPHandlers_cpp

namespace znTestCPP {

void TXH_Valued::StartElement(const std::wstring&, znXMLAttributeMap& attributes) {
  if (!writer_) return;
  id_ = attributes[L"id"];
  writer_->ClearParentIds();
  writer_->ClearItemValues();
}

void TXH_Angle::StartElement(const std::wstring& name, znXMLAttributeMap& attributes) {
  if (!writer_) return;
  znTestCPPHandlers_cpp::ReadQuadrant(attributes[L"quadrant"], quadrant_);
  TXH_Valued::StartElement(name, attributes);
}

void TXH_AngleConstraint::StartElement(const std::wstring& name, znXMLAttributeMap& attributes) {
  TXH_Angle::StartElement(name, attributes);
}
void TXH_AngleConstraint::EndElement(const std::wstring&, std::wstring) {
  if (writer_) writer_->WriteAngleConstraint(id_, quadrant_);
}

void TXH_AngleMeasure::StartElement(const std::wstring& name, znXMLAttributeMap& attributes) {
  TXH_Angle::StartElement(name, attributes);
}
void TXH_AngleMeasure::EndElement(const std::wstring&, std::wstring) {
  if (writer_) writer_->WriteAngleMeasure(id_, quadrant_);
}

#define ZN_TXH_VALUED(Class, Writer)                                                  \
  void Class::StartElement(const std::wstring& name, znXMLAttributeMap& attributes) { \
    TXH_Valued::StartElement(name, attributes);                                       \
  }                                                                                   \
  void Class::EndElement(const std::wstring&, std::wstring) {                         \
    if (writer_) writer_->Writer(id_);                                                \
  }
ZN_TXH_VALUED(TXH_CoordinateConstraint, WriteCoordinateConstraint)
ZN_TXH_VALUED(TXH_CoordinateMeasure, WriteCoordinateMeasure)
ZN_TXH_VALUED(TXH_DistanceConstraint, WriteDistanceConstraint)
ZN_TXH_VALUED(TXH_DistanceMeasure, WriteDistanceMeasure)
ZN_TXH_VALUED(TXH_EquationMeasure, WriteEquationMeasure)
ZN_TXH_VALUED(TXH_RadiusConstraint, WriteRadiusConstraint)
ZN_TXH_VALUED(TXH_RadiusMeasure, WriteRadiusMeasure)
#undef ZN_TXH_VALUED

void TXH_Locus::StartElement(const std::wstring& name, znXMLAttributeMap& attributes) {
  if (!writer_) return;
  object_ = attributes[L"object"];
  TXH_Valued::StartElement(name, attributes);
}
void TXH_Locus::EndElement(const std::wstring&, std::wstring) {
  if (writer_) writer_->WriteLocus(id_, object_);
}

void TXH_Document::StartElement(const std::wstring&, znXMLAttributeMap& attributes) {
  if (writer_) writer_->WriteFunctionHeader(attributes[L"name"]);
}
void TXH_Document::EndElement(const std::wstring&, std::wstring) {
  if (!writer_) return;
  writer_->WriteResolveConstraints();
  writer_->WriteValidation();
  writer_->WriteFunctionFooter();
}

void TXH_SymScalar::StartElement(const std::wstring&, znXMLAttributeMap& attributes) {
  if (writer_) name_ = attributes[L"name"];
}
void TXH_SymScalar::EndElement(const std::wstring&, std::wstring text) {
  if (writer_) writer_->SetItemValue(name_, text);
}

void TXH_Circle::StartElement(const std::wstring&, znXMLAttributeMap& a) {
  if (writer_) writer_->WriteCircle(a[L"id"], a[L"center"], a[L"radius"]);
}
void TXH_Incidence::StartElement(const std::wstring&, znXMLAttributeMap& a) {
  if (writer_) writer_->WriteIncidence(a[L"id"], a[L"point"], a[L"curve"]);
}
void TXH_LineSegment::StartElement(const std::wstring&, znXMLAttributeMap& a) {
  if (writer_) writer_->WriteLineSegment(a[L"id"], a[L"pt1"], a[L"pt2"]);
}
void TXH_Parent::StartElement(const std::wstring&, znXMLAttributeMap& a) {
  if (writer_) writer_->AddParentId(a[L"id"]);
}
void TXH_Perpendicular::StartElement(const std::wstring&, znXMLAttributeMap& a) {
  if (writer_) writer_->WritePerpendicular(a[L"id"], a[L"line1"], a[L"line2"]);
}
void TXH_Point::StartElement(const std::wstring&, znXMLAttributeMap& a) {
  if (writer_) writer_->WritePoint(a[L"name"], a[L"id"], a[L"x"], a[L"y"]);
}
void TXH_Tangency::StartElement(const std::wstring&, znXMLAttributeMap& a) {
  if (writer_) writer_->WriteTangency(a[L"id"], a[L"object1"], a[L"object2"]);
}

std::vector<std::pair<std::wstring, std::shared_ptr<znXMLHandler>>> MakeHandlers(
    TestWriter* writer) {
  return {
      {L"angle_constraint", std::make_shared<TXH_AngleConstraint>(writer)},
      {L"angle_measure", std::make_shared<TXH_AngleMeasure>(writer)},
      {L"circle", std::make_shared<TXH_Circle>(writer)},
      {L"coordinate_constraint", std::make_shared<TXH_CoordinateConstraint>(writer)},
      {L"coordinate_measure", std::make_shared<TXH_CoordinateMeasure>(writer)},
      {L"distance_constraint", std::make_shared<TXH_DistanceConstraint>(writer)},
      {L"distance_measure", std::make_shared<TXH_DistanceMeasure>(writer)},
      {L"document", std::make_shared<TXH_Document>(writer)},
      {L"equation_measure", std::make_shared<TXH_EquationMeasure>(writer)},
      {L"incidence", std::make_shared<TXH_Incidence>(writer)},
      {L"line_segment", std::make_shared<TXH_LineSegment>(writer)},
      {L"locus", std::make_shared<TXH_Locus>(writer)},
      {L"parent", std::make_shared<TXH_Parent>(writer)},
      {L"perpendicular", std::make_shared<TXH_Perpendicular>(writer)},
      {L"point", std::make_shared<TXH_Point>(writer)},
      {L"radius_constraint", std::make_shared<TXH_RadiusConstraint>(writer)},
      {L"radius_measure", std::make_shared<TXH_RadiusMeasure>(writer)},
      {L"symscalar", std::make_shared<TXH_SymScalar>(writer)},
      {L"tangency", std::make_shared<TXH_Tangency>(writer)},
  };
}

}  // namespace znTestCPP
