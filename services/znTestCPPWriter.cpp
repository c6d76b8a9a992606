// The writer of an engine test source.
#include "services/znTestCPPWriter.h"

#include <algorithm>
#include <cstdio>
#include <cwchar>
#include <fstream>

#include <wx/app.h>
#include <wx/datetime.h>
#include <wx/filename.h>
#include <wx/log.h>
#include <wx/textfile.h>

#include "engine/parser/ParseMathMLContent.h"
#include "engine/simplify/SymExpression.h"
#include "engine/simplify/SymExpressionObject.h"
#include "fileformat/znDocIO.h"
#include "geometry/solver/figure_engine.h"
#include "services/znTestCPPHandlers.h"

namespace znTestCPPWriter_cpp {

constexpr int kValueDigits = 6;

std::wstring VersionText(int major, int minor, int build) {
  return std::to_wstring(major) + L"." + std::to_wstring(minor) + L"." + std::to_wstring(build);
}

std::wstring Obj(const std::wstring& id) {
  return L"obj" + id;
}
std::wstring Tq(const std::wstring& id) {
  return L"tq" + id;
}
std::wstring Q(const std::wstring& id) {
  return L"q" + id;
}

bool IsIdentifierChar(wchar_t c) {
  return (c >= L'a' && c <= L'z') || (c >= L'A' && c <= L'Z') || (c >= L'0' && c <= L'9') ||
         c == L'_';
}

}  // namespace znTestCPPWriter_cpp

namespace znTestCPP {

using namespace znTestCPPWriter_cpp;

TestWriter::TestWriter() = default;
TestWriter::~TestWriter() = default;

bool TestWriter::Open(const wxString& path, bool append) {
  lines_.clear();
  open_ = false;
  path_ = path;
  if (wxFileName::FileExists(path)) {
    wxTextFile file;
    if (!file.Open(path, wxConvUTF8)) return false;
    if (append)
      for (size_t i = 0; i < file.GetLineCount(); ++i) lines_.push_back(file[i].ToStdWstring());
  } else {
    std::ofstream created(path.fn_str(), std::ios::binary);
    if (!created) return false;
  }
  open_ = true;
  return true;
}

void TestWriter::Close() {
  if (!open_) return;
  open_ = false;
  std::string bytes;
  for (const std::wstring& line : lines_) {
    bytes += wxString(line).utf8_string();
    bytes += "\r\n";
  }
  std::ofstream out(path_.fn_str(), std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  if (!out) wxLogError("Cannot write the test source %s", path_);
}

void TestWriter::Line(const std::wstring& text) {
  if (open_) lines_.push_back(text);
}

void TestWriter::WriteFileHeader() {
  const wxDateTime now = wxDateTime::Now();
  const wxString app = wxTheApp ? wxTheApp->GetAppName() : wxString();
  Line(L"// Test file generated " + now.Format("%Y-%m-%d").ToStdWstring() + L" " +
       now.Format("%H:%M:%S").ToStdWstring());
  Line(L"// " + app.ToStdWstring() + L" version " +
       VersionText(znDocIO::kVersionMajor, znDocIO::kVersionMinor, znDocIO::kVersionBuild));
  Line(L"// Geometry engine version " + VersionText(figure_engine::kVersionMajor,
                                                    figure_engine::kVersionMinor,
                                                    figure_engine::kVersionBuild));
  Line(L"");
  Line(L"#include \"Corvane.h\"");
  Line(L"#include \"SupportFunctions.h\"");
  Line(L"#include \"simplify.h\"");
  Line(L"#include \"tqAngleQuadrant.h\"");
  Line(L"");
}

void TestWriter::RegisterHandlers() {
  if (handlersRegistered_) return;
  for (auto& [name, handler] : MakeHandlers(this)) parser_.RegisterHandler(name, handler);
  handlersRegistered_ = true;
}

bool TestWriter::ConvertFile(const wxString& path) {
  RegisterHandlers();
  return parser_.ParseFile(path.fn_str().data());
}

void TestWriter::WriteMain() {
  std::vector<std::wstring> names = functionNames_;
  std::sort(names.begin(), names.end());
  // The generated source must compile: C++ wants main to return int.
  Line(L"int main(int argc, char **argv)");
  Line(L"{");
  for (const std::wstring& name : names) Line(L"\t" + name + L"();");
  Line(L"\treturn 0;");
  Line(L"}");
}

std::wstring TestWriter::FunctionName(const std::wstring& documentName) {
  std::wstring name;
  for (const wchar_t c : documentName.substr(0, documentName.find(L'.'))) {
    if (c == L'(' || c == L')') continue;
    name.push_back(IsIdentifierChar(c) ? c : L'_');
  }
  if (name.empty() || (name[0] >= L'0' && name[0] <= L'9')) name.insert(name.begin(), L'_');
  std::wstring unique = name;
  for (int n = 2; usedFunctionNames_.count(unique); ++n) unique = name + L"_" + std::to_wstring(n);
  usedFunctionNames_.insert(unique);
  return unique;
}

std::wstring TestWriter::Escaped(const std::wstring& text) {
  std::wstring out;
  for (const wchar_t c : text) {
    if (c == L'\\' || c == L'"') {
      out.push_back(L'\\');
      out.push_back(c);
    } else if (c < 0x20 || c == 0x7f) {
      // Octal, which no following digit beyond three can extend.
      wchar_t code[8];
      std::swprintf(code, 8, L"\\%03o", static_cast<unsigned>(c));
      out += code;
    } else {
      out.push_back(c);
    }
  }
  return out;
}

void TestWriter::WriteFunctionHeader(const std::wstring& documentName) {
  measuredValues_.clear();
  constraintsResolved_ = false;
  if (!open_) return;
  const std::wstring name = FunctionName(documentName);
  Line(L"void " + name + L"()");
  Line(L"{");
  Line(L"\tCorvane engine;");
  Line(L"\tFullSubstituteAndSimplifyMorpher mm;");
  Line(L"\tbool success;\n");
  Line(L"\tFunctionHeaderMessage(\"" + Escaped(name) + L"\");\n");
  functionNames_.push_back(name);
}

void TestWriter::WriteFunctionFooter() {
  Line(L"\tFunctionFooterMessage();");
  Line(L"}\n");
}

void TestWriter::WriteResolveConstraints() {
  if (constraintsResolved_ || !open_) return;
  WriteComment(L"Resolve constraints");
  Line(L"\tgraph_result result=engine.ResolveConstraints();");
  Line(L"\tResolveConstraintMessage(result);");
  WriteBlankLine();
  constraintsResolved_ = true;
}

void TestWriter::WriteValidation() {
  if (measuredValues_.empty() || !open_) return;
  WriteComment(L"Validate measurements");
  for (const auto& [name, value] : measuredValues_) {
    const std::wstring expected = Escaped(value.AsString(kValueDigits));
    Line(L"\tsuccess=ValidateMeasurement(engine, " + name + L", \"" + expected + L"\");");
    WriteMeasurementCheck(name, name + L".AsString(TEST_COMPARISON_REAL_DIGITS).Text()", expected);
  }
  WriteBlankLine();
}

void TestWriter::WriteComment(const std::wstring& text) {
  Line(L"\t// " + text);
}

void TestWriter::WriteBlankLine() {
  Line(L"");
}

void TestWriter::WriteConstraintCheck(const std::wstring& label) {
  Line(L"\tif(!success)");
  Line(L"\t\tConstraintErrorMessage(\"" + Escaped(label) + L"\");");
}

// The expected text comes escaped already.
void TestWriter::WriteMeasurementCheck(const std::wstring& name, const std::wstring& actual,
                                       const std::wstring& expected) {
  Line(L"\tif(!success)");
  Line(L"\t\tMeasurementErrorMessage(\"" + Escaped(name) + L"\", " + actual + L", \"" + expected +
       L"\");");
}

void TestWriter::WritePoint(const std::wstring& name, const std::wstring& id, const std::wstring& x,
                            const std::wstring& y) {
  if (!open_) return;
  WriteComment(L"Add point");
  Line(L"\tZQGObject " + Obj(id) + L"=engine.AddPoint(ZQReal(" + x + L"), ZQReal(" + y + L"));");
  Line(L"\t" + Obj(id) + L"->name(\"" + Escaped(name) + L"\");");
  WriteBlankLine();
}

void TestWriter::WriteLineSegment(const std::wstring& id, const std::wstring& pt1,
                                  const std::wstring& pt2) {
  if (!open_) return;
  WriteComment(L"Add line segment");
  Line(L"\tZQGObject " + Obj(id) + L"=engine.AddSegment(" + Obj(pt1) + L", " + Obj(pt2) +
       L", true);");
  WriteBlankLine();
}

void TestWriter::WriteCircle(const std::wstring& id, const std::wstring& center,
                             const std::wstring& radius) {
  if (!open_) return;
  WriteComment(L"Add circle");
  Line(L"\tZQGObject " + Obj(id) + L"=engine.AddCircle(" + Obj(center) + L", " + Obj(radius) +
       L", true);");
  WriteBlankLine();
}

void TestWriter::WriteIncidence(const std::wstring& id, const std::wstring& point,
                                const std::wstring& curve) {
  if (!open_) return;
  WriteComment(L"Add incidence constraint");
  Line(L"\tZQGObject " + Obj(id) + L"=engine.AddIncidence(" + Obj(point) + L", " + Obj(curve) +
       L", success);");
  WriteConstraintCheck(L"Incidence");
  WriteBlankLine();
}

void TestWriter::WritePerpendicular(const std::wstring& id, const std::wstring& line1,
                                    const std::wstring& line2) {
  if (!open_) return;
  WriteComment(L"Add perpendicular constraint");
  Line(L"\tZQGObject " + Obj(id) + L"=engine.AddPerpendicularConstraint(" + Obj(line1) + L", " +
       Obj(line2) + L", success);");
  WriteConstraintCheck(L"Perpendicular");
  WriteBlankLine();
}

void TestWriter::WriteTangency(const std::wstring& id, const std::wstring& object1,
                               const std::wstring& object2) {
  if (!open_) return;
  WriteComment(L"Add tangency constraint");
  Line(L"\tZQGObject " + Obj(id) + L"=engine.AddTangency(" + Obj(object1) + L", " + Obj(object2) +
       L", success);");
  WriteConstraintCheck(L"Tangency");
  WriteBlankLine();
}

void TestWriter::QuadrantLines(const std::wstring& id, int quadrant) {
  Line(L"\ttqAngleQuadrant " + Q(id) + L";");
  Line(L"\t" + Q(id) + L".SetIndex(" + std::to_wstring(quadrant) + L");");
  Line(L"\tint " + Q(id) + L"_1=1, " + Q(id) + L"_2=1;");
  Line(L"\t" + Q(id) + L".GetLineSides(" + Obj(ParentId(0)) + L"->as_line(), " + Obj(ParentId(1)) +
       L"->as_line(), " + Q(id) + L"_1, " + Q(id) + L"_2);");
}

void TestWriter::ApplyLine(const std::wstring& tq) {
  Line(L"\t" + tq + L"=mm.Apply(" + tq + L");");
}

std::wstring TestWriter::Value(const std::wstring& name) const {
  return Escaped(ItemValue(name).AsString(kValueDigits));
}

void TestWriter::WriteAngleConstraint(const std::wstring& id, int quadrant) {
  if (!open_) return;
  WriteComment(L"Add angle constraint");
  Line(L"\tSymScalar " + Tq(id) + L"=CreateSymScalar(\"" + Value(L"value") + L"\");");
  QuadrantLines(id, quadrant);
  Line(L"\tZQGObject " + Obj(id) + L"=engine.AddAngle(" + Obj(ParentId(0)) + L", " +
       Obj(ParentId(1)) + L", " + Tq(id) + L", success, " + Q(id) + L"_1, " + Q(id) + L"_2);");
  WriteConstraintCheck(L"Angle");
  WriteBlankLine();
}

void TestWriter::WriteCoordinateConstraint(const std::wstring& id) {
  if (!open_) return;
  WriteComment(L"Add coordinate constraint");
  Line(L"\tSymScalar " + Tq(id) + L"_x=CreateSymScalar(\"" + Value(L"value_x") + L"\");");
  Line(L"\tSymScalar " + Tq(id) + L"_y=CreateSymScalar(\"" + Value(L"value_y") + L"\");");
  Line(L"\tZQGObject " + Obj(id) + L"=engine.AddCoordinates(" + Obj(ParentId(0)) + L", " + Tq(id) +
       L"_x, " + Tq(id) + L"_y, success);");
  WriteConstraintCheck(L"Coordinate");
  WriteBlankLine();
}

void TestWriter::WriteDistanceConstraint(const std::wstring& id) {
  if (!open_) return;
  WriteComment(L"Add distance constraint");
  Line(L"\tSymScalar " + Tq(id) + L"=CreateSymScalar(\"" + Value(L"value") + L"\");");
  Line(L"\tZQGObject " + Obj(id) + L"=engine.AddDistance(" + Obj(ParentId(0)) + L", " +
       Obj(ParentId(1)) + L", " + Tq(id) + L", success);");
  WriteConstraintCheck(L"Distance");
  WriteBlankLine();
}

void TestWriter::WriteRadiusConstraint(const std::wstring& id) {
  if (!open_) return;
  WriteComment(L"Add radius constraint");
  Line(L"\tSymScalar " + Tq(id) + L"=CreateSymScalar(\"" + Value(L"value") + L"\");");
  Line(L"\tZQGObject " + Obj(id) + L"=engine.AddRadius(" + Obj(ParentId(0)) + L", " + Tq(id) +
       L", success);");
  WriteConstraintCheck(L"Radius");
  WriteBlankLine();
}

void TestWriter::WriteLocus(const std::wstring& id, const std::wstring& object) {
  if (!open_) return;
  WriteComment(L"Add locus");
  Line(L"\tSymScalar " + Tq(id) + L"=CreateSymScalar(\"" + Value(L"t") + L"\");");
  Line(L"\tZQGObject " + Obj(id) + L"=engine.AddLocus(" + Obj(object) + L", " + Tq(id) + L");");
  WriteBlankLine();
}

void TestWriter::RecordMeasured(const std::wstring& id) {
  SetMeasuredValue(Tq(id), ItemValue(L"value"));
}

void TestWriter::WriteAngleMeasure(const std::wstring& id, int quadrant) {
  if (!open_) return;
  WriteResolveConstraints();
  WriteComment(L"Measure angle");
  QuadrantLines(id, quadrant);
  Line(L"\tSymScalar " + Tq(id) + L"=engine.MeasureAngle(" + Obj(ParentId(0)) + L", " +
       Obj(ParentId(1)) + L", " + Q(id) + L"_1, " + Q(id) + L"_2);");
  ApplyLine(Tq(id));
  WriteBlankLine();
  RecordMeasured(id);
}

void TestWriter::WriteDistanceMeasure(const std::wstring& id) {
  if (!open_) return;
  WriteResolveConstraints();
  WriteComment(L"Measure distance");
  Line(L"\tSymScalar " + Tq(id) + L"=engine.MeasureDistance(" + Obj(ParentId(0)) + L", " +
       Obj(ParentId(1)) + L");");
  ApplyLine(Tq(id));
  WriteBlankLine();
  RecordMeasured(id);
}

void TestWriter::WriteRadiusMeasure(const std::wstring& id) {
  if (!open_) return;
  WriteResolveConstraints();
  WriteComment(L"Measure radius");
  Line(L"\tSymScalar " + Tq(id) + L"=engine.MeasureRadius(" + Obj(ParentId(0)) + L");");
  ApplyLine(Tq(id));
  WriteBlankLine();
  RecordMeasured(id);
}

void TestWriter::WriteCoordinateMeasure(const std::wstring& id) {
  if (!open_) return;
  WriteResolveConstraints();
  WriteComment(L"Measure coordinates");
  Line(L"\tSymScalar " + Tq(id) + L"_x, " + Tq(id) + L"_y;");
  Line(L"\tengine.MeasureCoordinates(" + Obj(ParentId(0)) + L", " + Tq(id) + L"_x, " + Tq(id) +
       L"_y);");
  WriteBlankLine();
}

void TestWriter::WriteEquationMeasure(const std::wstring& id) {
  if (!open_) return;
  WriteResolveConstraints();
  WriteComment(L"Get equation");
  Line(L"\tSymScalar " + Tq(id) + L";");
  Line(L"\tsuccess=engine.ImplicitCurveEquation(" + Obj(ParentId(0)) + L", " + Tq(id) + L");");
  WriteBlankLine();
}

std::wstring TestWriter::ParentId(std::size_t index) const {
  return index < parentIds_.size() ? parentIds_[index] : std::wstring();
}

void TestWriter::SetItemValue(const std::wstring& name, const std::wstring& mathml) {
  SymExpression value;
  if (!ParseMathMLContent(value, mathml, true) || !value.HoldsScalar()) return;
  itemValues_[name] = value.Object()->AsScalar();
}

SymScalar TestWriter::ItemValue(const std::wstring& name) const {
  const auto found = itemValues_.find(name);
  return found == itemValues_.end() ? SymScalar(0) : found->second;
}

void TestWriter::SetMeasuredValue(const std::wstring& name, const SymScalar& value) {
  measuredValues_[name] = value;
}

}  // namespace znTestCPP
