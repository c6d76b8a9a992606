// The test runner's item visitor: records the results a test figure was loaded with, then
// compares the recomputed ones with them and logs each difference.
#pragma once

#include <map>

#include <wx/string.h>

#include "document/items/znItemVisitor.h"
#include "document/results/znResult.h"

namespace znTestSuite {

class TestSuiteRunner;

class TestSuiteVisitor : public znItemVisitor {
 public:
  enum Mode { kRecord = 0, kCompare = 1 };

  explicit TestSuiteVisitor(TestSuiteRunner* runner);
  ~TestSuiteVisitor();

  // Recording starts afresh: both maps are emptied.
  void SetMode(int mode);

  void VisitAngleMeasure(znAngleMeasure& item, const znItemHandle& self) override;
  void VisitAreaMeasure(znAreaMeasure& item, const znItemHandle& self) override;
  void VisitCircleRadiusMeasure(znCircleRadiusMeasure& item, const znItemHandle& self) override;
  void VisitCoordinateMeasure(znCoordinateMeasure& item, const znItemHandle& self) override;
  void VisitDirectionMeasure(znDirectionMeasure& item, const znItemHandle& self) override;
  void VisitDistanceMeasure(znDistanceMeasure& item, const znItemHandle& self) override;
  void VisitExpression(znExpression& item, const znItemHandle& self) override;
  void VisitEquationMeasure(znEquationMeasure& item, const znItemHandle& self) override;
  void VisitPerimeterMeasure(znPerimeterMeasure& item, const znItemHandle& self) override;
  void VisitVectorCoefficientMeasure(znVectorCoefficientMeasure& item,
                                     const znItemHandle& self) override;

  void Record(const znItem* item, const znResult& result, int which);
  bool Check(const znItem* item, const znResult& current, wxString& message, wxString& oldText,
             wxString& newText, int which) const;
  static bool CompareResults(const znResult& current, const znResult& recorded, wxString& message,
                             wxString& oldText, wxString& newText);
  static wxString StatusName(int state);
  void LogError(const wxString& label, const wxString& message, const wxString& oldText,
                const wxString& newText) const;

 private:
  void Visit(znItem& item, const wchar_t* label);

  int mode_ = kRecord;
  TestSuiteRunner* runner_;
  // Keyed by the item itself, which stays the same object while its document is open.
  std::map<const znItem*, znResult> primaryResults_;
  std::map<const znItem*, znResult> secondaryResults_;
};

}  // namespace znTestSuite
