// The writer of an engine test source: each figure document becomes one test function that
// rebuilds the figure through the engine's interface and checks its stored measurements.
#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <wx/string.h>

#include "engine/nodes/SymScalar.h"
#include "fileformat/xml/znXMLParser.h"

namespace znTestCPP {

class TestWriter {
 public:
  TestWriter();
  ~TestWriter();
  TestWriter(const TestWriter&) = delete;
  TestWriter& operator=(const TestWriter&) = delete;

  // An existing file is read in (its lines kept only with append); a missing one is created.
  // False when the file can be neither read nor created: nothing is written then.
  bool Open(const wxString& path, bool append);
  void WriteFileHeader();
  // The parse result; the lines written before a parse error stay.
  bool ConvertFile(const wxString& path);
  void WriteMain();
  // Replaces the file's contents by every line, each ended by CR LF, in UTF-8.
  void Close();

  // The element writers and the state the handlers fill, element by element.
  void WriteFunctionHeader(const std::wstring& documentName);
  void WriteFunctionFooter();
  void WriteResolveConstraints();
  void WriteValidation();
  void WriteComment(const std::wstring& text);
  void WriteBlankLine();
  void WriteConstraintCheck(const std::wstring& label);
  void WriteMeasurementCheck(const std::wstring& name, const std::wstring& actual,
                             const std::wstring& expected);

  void WritePoint(const std::wstring& name, const std::wstring& id, const std::wstring& x,
                  const std::wstring& y);
  void WriteLineSegment(const std::wstring& id, const std::wstring& pt1, const std::wstring& pt2);
  void WriteCircle(const std::wstring& id, const std::wstring& center, const std::wstring& radius);
  void WriteIncidence(const std::wstring& id, const std::wstring& point, const std::wstring& curve);
  void WritePerpendicular(const std::wstring& id, const std::wstring& line1,
                          const std::wstring& line2);
  void WriteTangency(const std::wstring& id, const std::wstring& object1,
                     const std::wstring& object2);
  void WriteAngleConstraint(const std::wstring& id, int quadrant);
  void WriteCoordinateConstraint(const std::wstring& id);
  void WriteDistanceConstraint(const std::wstring& id);
  void WriteRadiusConstraint(const std::wstring& id);
  void WriteLocus(const std::wstring& id, const std::wstring& object);
  void WriteAngleMeasure(const std::wstring& id, int quadrant);
  void WriteDistanceMeasure(const std::wstring& id);
  void WriteRadiusMeasure(const std::wstring& id);
  void WriteCoordinateMeasure(const std::wstring& id);
  void WriteEquationMeasure(const std::wstring& id);

  void AddParentId(const std::wstring& id) { parentIds_.push_back(id); }
  // Empty past the end.
  std::wstring ParentId(std::size_t index) const;
  void ClearParentIds() { parentIds_.clear(); }
  // Stores only a value that reads as a scalar.
  void SetItemValue(const std::wstring& name, const std::wstring& mathml);
  // The integer 0 when absent.
  SymScalar ItemValue(const std::wstring& name) const;
  void ClearItemValues() { itemValues_.clear(); }
  void SetMeasuredValue(const std::wstring& name, const SymScalar& value);

  const std::vector<std::wstring>& Lines() const { return lines_; }
  const std::vector<std::wstring>& FunctionNames() const { return functionNames_; }

  // The function name of a document name: the part before the first ".", blanks as "_",
  // parentheses dropped, then made an identifier of its own in this run.
  std::wstring FunctionName(const std::wstring& documentName);
  // The text as the inside of a C string literal.
  static std::wstring Escaped(const std::wstring& text);

 private:
  void RegisterHandlers();
  void Line(const std::wstring& text);
  void QuadrantLines(const std::wstring& id, int quadrant);
  void ApplyLine(const std::wstring& tq);
  void RecordMeasured(const std::wstring& id);
  std::wstring Value(const std::wstring& name) const;

  znXMLParser parser_;
  bool handlersRegistered_ = false;
  bool constraintsResolved_ = false;
  bool open_ = false;
  wxString path_;
  std::vector<std::wstring> lines_;
  std::vector<std::wstring> functionNames_;
  std::set<std::wstring> usedFunctionNames_;
  std::vector<std::wstring> parentIds_;
  // Ordered by character code, so that tq10 comes before tq9.
  std::map<std::wstring, SymScalar> itemValues_;
  std::map<std::wstring, SymScalar> measuredValues_;
};

}  // namespace znTestCPP
