// The document-level sections: variables, display defaults, page setup and the app and HTML
// export settings round-trip byte for byte, and the readers' fallbacks hold for odd texts.
#include <gtest/gtest.h>

#include <wx/cmndata.h>

#include <random>
#include <string>
#include <vector>

#include "document/model/znFunctionContainer.h"
#include "document/model/znVariable.h"
#include "document/tests/support/DocFigure.h"
#include "engine/nodes/RVVariable.h"
#include "engine/nodes/SymScalarList.h"
#include "engine/parser/AlgebraParser.h"
#include "fileformat/DXH_ExportSettings.h"
#include "fileformat/DXH_Variables.h"
#include "fileformat/xml/znDocXmlVocabulary.h"
#include "fileformat/znDocIO.h"
#include "fileformat/znDocXmlParser.h"

namespace znDocIOSections_test {

using Bytes = std::vector<std::uint8_t>;

// The UTF-16LE text's ASCII characters, for readable comparisons.
std::string Narrow(const Bytes& bytes) {
  std::string text;
  for (std::size_t i = 0; i + 1 < bytes.size(); i += 2)
    text.push_back(bytes[i + 1] == 0 && bytes[i] < 0x80 ? static_cast<char>(bytes[i]) : '?');
  return text;
}

std::string Utf16(const std::wstring& text) {
  std::string bytes;
  for (wchar_t c : text) {
    std::u16string units;
    if (c > 0xFFFF) {
      units.push_back(static_cast<char16_t>(0xD800 + ((c - 0x10000) >> 10)));
      units.push_back(static_cast<char16_t>(0xDC00 + ((c - 0x10000) & 0x3FF)));
    } else {
      units.push_back(static_cast<char16_t>(c));
    }
    for (char16_t u : units) {
      bytes.push_back(static_cast<char>(u & 0xFF));
      bytes.push_back(static_cast<char>(u >> 8));
    }
  }
  return bytes;
}

class DocSections : public DocFigure {
 protected:
  // The engine keeps the variables its objects use: a distance per name, held by it.
  static void UseVariables(znDoc& target, const std::vector<std::wstring>& names) {
    target.GetEngine();
    double x = 0;
    for (const std::wstring& name : names) {
      const gobject_ptr p = target.engine->add_point_xy(Real(x), Real(0), false);
      const gobject_ptr q = target.engine->add_point_xy(Real(x + 1), Real(0), false);
      target.engine->add_distance(p.Get(), q.Get(), SymScalar(name, ZQReal(1.0), true));
      x += 3;
    }
    { znDocResolveConstraints lock(&target); }
  }
  // A figure text around the sections given, read into the document.
  bool Read(znDoc& target, const std::wstring& sections, int mode = znDocXmlParser::kLoad) {
    const std::string bytes =
        Utf16(L"<?xml version=\"1.0\" encoding=\"UTF-16\"?><zn><document type=\"geometry\">" +
              sections + L"</document></zn>");
    znDocXmlParser reader(&target, mode);
    return reader.ReadBuffer(bytes.data(), bytes.size());
  }
  static znVariable Variable(const std::wstring& name, double value, double low, double high,
                             int mode, int duration, bool locked) {
    znVariable record(ZQName(name), SymScalar(name, ZQReal(value), false), locked);
    record.minimum = ZQReal(low);
    record.maximum = ZQReal(high);
    record.animationMode = mode;
    record.animationDuration = duration;
    record.locked = locked ? 1 : 0;
    return record;
  }
  void FillSections(znDoc& target) {
    target.SetTitle("sections.vq");
    UseVariables(target, {L"t0", L"t1", L"t2", L"t3", L"t4"});
    for (int mode = 0; mode < 5; ++mode) {
      const std::wstring name = L"t" + std::to_wstring(mode);
      target.variables.records[name] =
          Variable(name, 0.25 * mode - 0.5, -1.5, 2.0 + mode, mode % 4, 3 + mode, mode % 2 == 1);
    }
    target.pageSetup.SetPaperId(wxPAPER_LETTER);
    target.pageSetup.GetPrintData().SetOrientation(wxLANDSCAPE);
    target.pageSetup.SetMarginTopLeft(wxPoint(11, 12));
    target.pageSetup.SetMarginBottomRight(wxPoint(13, 14));
    target.pageSetup.SetMarginInches(wxPageSetupDialogDataEx::kLeft, 0.5);
    target.pageSetup.SetMarginInches(wxPageSetupDialogDataEx::kTop, 0.625);
    target.pageSetup.SetMarginInches(wxPageSetupDialogDataEx::kRight, 0.75);
    target.pageSetup.SetMarginInches(wxPageSetupDialogDataEx::kBottom, 1.0 / 3.0);
    znAppletSettings& app = target.appletSettings;
    app.name = "My App";
    app.outputFile = "/tmp/out/app.html";
    app.autoScale = false;
    app.width = 400;
    app.height = 300;
    app.widgetWidth = 640;
    app.widgetHeight = 480;
    app.title = "Title <&>";
    app.header = "Header \"quoted\"";
    app.footer = "Footer\nsecond line";
    app.cssFile = "style.css";
    app.jsFile = "extra.js";
    app.simulationEnabled = true;
    app.simulationSpeed = true;
    app.SetInputSettings(znExportVariableSettings("t1", "Slider t1", 1, true, false));
    app.SetInputSettings(znExportVariableSettings("a0", "A", 9, false, true));
    app.SetOutputSettings(znExportVariableSettings("d", "distance", 11, true, false));
    znHtmlSettings& html = target.htmlSettings;
    html.name = "page";
    html.outputFile = "/tmp/page.html";
    html.title = "Page";
    html.header = wxString(L"\u00e9 \U0001D400");
    html.footer = "end";
    html.outputForms[L"Maple"] = false;
    html.outputForms[L"text"] = false;
    html.SetOutputSettings(znExportVariableSettings(L"\U0001D400", "bold A", 12, true, false));
    html.SetOutputSettings(znExportVariableSettings(L"\uFF21", "wide A", 11, false, false));
  }
};

TEST_F(DocSections, EverySectionRoundTripsByteForByte) {
  FillSections(document);
  const Bytes first = znDocIO::WriteText(document, znDocIO::kFileVariant, true);
  znDoc second;
  UseVariables(second, {L"t0", L"t1", L"t2", L"t3", L"t4"});
  second.SetTitle("sections.vq");
  znDocReadReport report;
  ASSERT_TRUE(znDocIO::LoadBytes(second, first.data(), first.size(), &report)) << report.reason;
  EXPECT_TRUE(report.dropped.empty());
  EXPECT_EQ(Narrow(znDocIO::WriteText(second, znDocIO::kFileVariant, true)), Narrow(first));
  // What was read, field by field.
  ASSERT_EQ(second.variables.records.size(), 5u);
  const znVariable& t3 = second.variables.records.at(L"t3");
  EXPECT_DOUBLE_EQ(t3.value.Value().value, 0.25);
  EXPECT_DOUBLE_EQ(t3.minimum.value, -1.5);
  EXPECT_DOUBLE_EQ(t3.maximum.value, 5.0);
  EXPECT_EQ(t3.animationMode, 3);
  EXPECT_EQ(t3.animationDuration, 6);
  EXPECT_EQ(t3.locked, 1);
  EXPECT_EQ(second.variables.records.at(L"t4").animationMode, 0);
  EXPECT_EQ(second.pageSetup.GetPaperId(), wxPAPER_LETTER);
  EXPECT_EQ(second.pageSetup.GetPrintData().GetOrientation(), wxLANDSCAPE);
  EXPECT_EQ(second.pageSetup.GetMarginBottomRight(), wxPoint(13, 14));
  // Fifteen digits after the point.
  EXPECT_NEAR(second.pageSetup.GetMarginInches(wxPageSetupDialogDataEx::kBottom), 1.0 / 3.0, 1e-15);
  const znAppletSettings& app = second.appletSettings;
  EXPECT_FALSE(app.autoScale);
  EXPECT_EQ(app.width, 400);
  EXPECT_EQ(app.widgetHeight, 480);
  EXPECT_EQ(app.footer, "Footer\nsecond line");
  EXPECT_TRUE(app.simulationEnabled);
  EXPECT_FALSE(app.simulationStartStop);
  EXPECT_EQ(app.inputSettings.size(), 2u);
  EXPECT_EQ(app.inputSettings.at(L"a0"), znExportVariableSettings("a0", "A", 9, false, true));
  EXPECT_EQ(app.outputSettings.at(L"d").label, "distance");
  const znHtmlSettings& html = second.htmlSettings;
  EXPECT_EQ(html.header, wxString(L"\u00e9 \U0001D400"));
  EXPECT_FALSE(html.outputForms.at(L"Maple"));
  EXPECT_TRUE(html.outputForms.at(L"Derive"));
  // The supplementary character sorts by its surrogates, before U+FF21.
  ASSERT_EQ(html.outputSettings.size(), 2u);
  EXPECT_EQ(html.outputSettings.begin()->first, L"\U0001D400");
}

TEST_F(DocSections, SeededDocumentsOfVariablesAndSettingsRoundTrip) {
  std::mt19937 random(20261217);
  for (int round = 0; round < 12; ++round) {
    std::vector<std::wstring> names;
    const int count = static_cast<int>(random() % 8);
    for (int i = 0; i < count; ++i) names.push_back(L"v" + std::to_wstring(random() % 100));
    znDoc made;
    UseVariables(made, names);
    for (const std::wstring& name : names) {
      std::uniform_real_distribution<double> real(-1e6, 1e6);
      made.variables.records[name] =
          Variable(name, real(random), real(random), real(random), static_cast<int>(random() % 4),
                   static_cast<int>(random() % 10000), random() % 2 == 0);
    }
    made.appletSettings.width = static_cast<int>(random() % 5000);
    made.appletSettings.title = L"t\u00e9" + std::to_wstring(random());
    made.htmlSettings.footer = std::to_wstring(random()) + L"\u00e9\n";
    for (auto& [form, on] : made.htmlSettings.outputForms) on = random() % 2 == 0;
    const Bytes first = znDocIO::WriteText(made, znDocIO::kFileVariant, true);
    znDoc read;
    UseVariables(read, names);
    ASSERT_TRUE(znDocIO::LoadBytes(read, first.data(), first.size())) << round;
    const Bytes second = znDocIO::WriteText(read, znDocIO::kFileVariant, true);
    znDoc again;
    UseVariables(again, names);
    ASSERT_TRUE(znDocIO::LoadBytes(again, second.data(), second.size())) << round;
    EXPECT_EQ(Narrow(second), Narrow(first)) << round;
    EXPECT_EQ(Narrow(znDocIO::WriteText(again, znDocIO::kFileVariant, true)), Narrow(second))
        << round;
  }
}

TEST_F(DocSections, VariablesFallBackAsTheFileFormatSays) {
  UseVariables(document, {L"a", L"b", L"c"});
  ASSERT_TRUE(Read(document,
                   L"<variables><variable name=\"a\" value=\"5\"/>"
                   L"<variable name=\"b\" value=\"x\" min=\"-2\" max=\"3\" locked=\"7\" "
                   L"anim_dur=\"12\" anim_mode=\"CONTINUOUS\"/>"
                   L"<variable name=\"c\" anim_mode=\"once_pingpong\"/><variable value=\"1\"/>"
                   L"</variables>"));
  const auto& records = document.variables.records;
  ASSERT_EQ(records.size(), 3u);
  EXPECT_DOUBLE_EQ(records.at(L"a").value.Value().value, 5.0);
  EXPECT_DOUBLE_EQ(records.at(L"a").minimum.value, 0.0);
  EXPECT_DOUBLE_EQ(records.at(L"a").maximum.value, 1.0);
  EXPECT_EQ(records.at(L"b").animationMode, 0);
  EXPECT_EQ(records.at(L"b").animationDuration, 12);
  EXPECT_EQ(records.at(L"b").locked, 1);
  EXPECT_DOUBLE_EQ(records.at(L"b").value.Value().value, 0.0);
  EXPECT_EQ(records.at(L"c").animationMode, 2);
  EXPECT_EQ(DXH_Variable::ParseAnimationMode(L"continuous_pingpong"), 3);
  // A load replaces the document's variables.
  UseVariables(document, {L"z"});
  ASSERT_TRUE(Read(document, L"<variables><variable name=\"z\"/></variables>"));
  EXPECT_EQ(document.variables.records.count(L"z"), 1u);
  EXPECT_DOUBLE_EQ(document.variables.records.at(L"z").maximum.value, 1.0);
  // A variable no object uses is let go, and counted.
  znDocReadReport report;
  const std::string text = Utf16(
      L"<?xml version=\"1.0\" encoding=\"UTF-16\"?><zn><document><variables>"
      L"<variable name=\"q\"/></variables></document></zn>");
  ASSERT_TRUE(znDocIO::LoadBytes(document, text.data(), text.size(), &report));
  EXPECT_EQ(report.dropped, (std::map<std::wstring, int>{{L"variable", 1}}));
}

TEST_F(DocSections, AMergeKeepsTheTargetsVariablesAndGainsTheOthers) {
  Point(0, 0);
  UseVariables(document, {L"a"});
  // The pasted items bring the objects that use b, which the target had no record of.
  UseVariables(document, {L"b"});
  document.variables.records.erase(L"b");
  document.variables.records[L"a"] = Variable(L"a", 1, -3, 3, 1, 9, true);
  ASSERT_TRUE(Read(document,
                   L"<variables><variable name=\"a\" value=\"0.5\" min=\"0\" max=\"1\" "
                   L"locked=\"0\" anim_mode=\"once\"/><variable name=\"b\" value=\"2\" "
                   L"max=\"4\"/></variables>",
                   znDocXmlParser::kMerge));
  const auto& records = document.variables.records;
  ASSERT_EQ(records.size(), 2u);
  EXPECT_DOUBLE_EQ(records.at(L"a").minimum.value, -3.0);
  EXPECT_DOUBLE_EQ(records.at(L"a").maximum.value, 3.0);
  EXPECT_EQ(records.at(L"a").locked, 1);
  EXPECT_EQ(records.at(L"a").animationMode, 1);
  EXPECT_DOUBLE_EQ(records.at(L"b").maximum.value, 4.0);
}

// The symbol of that name in a function record's definition; the integer 0 without one.
SymScalar SymbolOf(const znFunctionVariable& record, const wchar_t* name) {
  SymScalar body;
  OrderedSymScalarList list;
  if (record.GetDefinitionInX(body)) body.CollectVariables(list);
  for (SymScalar* v = list.Rewind(); v; v = list.Next())
    if (const auto* node = dynamic_cast<const RVVariable*>(v->Node());
        node && std::wstring(node->Name().ToString()) == name)
      return *v;
  return SymScalar();
}

double Separation(const std::shared_ptr<znItem>& p, const std::shared_ptr<znItem>& q) {
  s_vector a, b;
  EXPECT_TRUE(p->GetNumericPosition(a) && q->GetNumericPosition(b));
  return std::hypot(a.x.value - b.x.value, a.y.value - b.y.value);
}

// A user function with a further symbol holds a figure: the function comes back from the file
// with its definition and its symbol's number, the figure is held as before, and later writes
// are byte for byte the same; a copy of the figure brings the function along.
TEST_F(DocSections, UserFunctionsComeBackWithTheFiguresTheyHold) {
  ASSERT_TRUE(document.functions.DefineFromText("f", "a*x"));
  ASSERT_TRUE(document.functions.DefineFromText("f", "a*x+b"));
  SymScalar a = SymbolOf(document.functions.GetFunction("f"), L"a");
  ASSERT_NE(dynamic_cast<const RVVariable*>(a.Node()), nullptr);
  a.SetValue(ZQReal(2.0));
  ASSERT_TRUE(document.functions.UpdateInEngine("f"));
  const auto p = document.AddPoint(s_point(0, 0), 0, ZQReal(0));
  const auto q = document.AddPoint(s_point(3, 1), 0, ZQReal(0));
  ASSERT_TRUE(p && q);
  AlgebraParser parser(1);
  SymScalar length = parser.Parse(CEString(L"f(2)"), false).Object()->AsScalar();
  document.GetEngine()->consolidate_expression(length);
  ASSERT_NE(document.AddDistanceConstraint(p, q, MakeValueObject(SymExpression(length))), nullptr);
  ASSERT_NEAR(Separation(p, q), 4.7, 1e-9);

  const Bytes first = znDocIO::WriteText(document, znDocIO::kFileVariant, true);
  EXPECT_NE(Narrow(first).find("<function_variable Name=\"f\">"), std::string::npos);
  EXPECT_NE(
      Narrow(first).find("<function_variable_component name=\"a\" value=\"2.000000000000000\"/>"),
      std::string::npos);
  Bytes written = first;
  for (int round = 0; round < 2; ++round) {
    znDoc read;
    TestView readView{read};
    read.GetEngine();
    znDocReadReport report;
    ASSERT_TRUE(znDocIO::LoadBytes(read, written.data(), written.size(), &report)) << report.reason;
    EXPECT_TRUE(report.dropped.empty()) << report.dropped.begin()->first;
    ASSERT_EQ(read.functions.Size(), 1u);
    const znFunctionVariable& f = read.functions.GetFunction("f");
    EXPECT_DOUBLE_EQ(SymbolOf(f, L"a").Value().value, 2.0);
    EXPECT_DOUBLE_EQ(SymbolOf(f, L"b").Value().value, 0.7);
    EXPECT_NEAR(f.GetAppliedFunction()->Evaluate(ZQReal(2.0)).value, 4.7, 1e-12);
    std::vector<std::shared_ptr<znItem>> points;
    struct Points : znItemVisitor {
      explicit Points(std::vector<std::shared_ptr<znItem>>& found) : out(found) {}
      void VisitPoint(znPoint&, const znItemHandle& self) override { out.push_back(self.lock()); }
      std::vector<std::shared_ptr<znItem>>& out;
    } collect(points);
    read.Accept(collect, false);
    ASSERT_EQ(points.size(), 2u);
    EXPECT_NEAR(Separation(points[0], points[1]), 4.7, 1e-9);
    const Bytes again = znDocIO::WriteText(read, znDocIO::kFileVariant, true);
    if (round == 1) {
      EXPECT_EQ(Narrow(again), Narrow(written));
    }
    written = again;
  }

  // A copy of the figure brings the function its constraint applies.
  document.SelectAll();
  const std::string copy = Narrow(znDocIO::WriteText(document, znDocIO::kClipboardVariant, false));
  const std::size_t wrapper = copy.find("<function_variables>");
  ASSERT_NE(wrapper, std::string::npos) << copy;
  EXPECT_NE(copy.find("<function_variable Name=\"f\">", wrapper), std::string::npos);
}

// A figure made by the adds, its last item red, saved as a file and opened: the reopened figure
// writes the same file. The settings sections' property elements, which follow the items, once
// overwrote the last item's display record with the categories' defaults.
TEST_F(DocSections, AFigureFileOpensToTheSameFile) {
  const auto p = document.AddPoint(s_point(0, 0), 0, ZQReal(0));
  const auto q = document.AddPoint(s_point(3, 1), 0, ZQReal(0));
  const auto r = document.AddPoint(s_point(1, 4), 0, ZQReal(0));
  ASSERT_TRUE(document.AddLineSegment(p, q) && document.AddLineSegment(q, r));
  const auto v = document.AddVector(r, p);
  ASSERT_TRUE(v);
  znDisplayProperties red = *v->GetDisplayProperties();
  red.SetLineColour(wxColour(255, 0, 0));
  v->SetDisplayProperties(red);
  const Bytes first = znDocIO::WriteText(document, znDocIO::kFileVariant, true);
  znDoc read;
  TestView readView{read};
  read.GetEngine();
  znDocReadReport report;
  ASSERT_TRUE(znDocIO::LoadBytes(read, first.data(), first.size(), &report)) << report.reason;
  EXPECT_EQ(Narrow(znDocIO::WriteText(read, znDocIO::kFileVariant, true)), Narrow(first));
}

// A function variable without its argument or its definition builds nothing and is counted.
TEST_F(DocSections, AFunctionVariableWithoutItsValuesIsDroppedAndCounted) {
  znDocXmlParser reader(&document, znDocXmlParser::kLoad);
  const std::string bytes = Utf16(
      L"<?xml version=\"1.0\" encoding=\"UTF-16\"?><zn><document type=\"geometry\">"
      L"<variables><function_variable Name=\"g\"><function_variable_component name=\"c\" "
      L"value=\"1\"/></function_variable></variables></document></zn>");
  ASSERT_TRUE(reader.ReadBuffer(bytes.data(), bytes.size()));
  EXPECT_EQ(reader.GetDroppedCounts().at(znDocXml::function_variable::tag), 1);
  EXPECT_EQ(document.functions.Size(), 0u);
}

TEST_F(DocSections, PageSettingsApplyOnlyWhatIsWellFormed) {
  document.pageSetup.SetPaperId(wxPAPER_A4);
  document.pageSetup.SetPaperSize(wxSize(210, 297));
  document.pageSetup.SetMarginTopLeft(wxPoint(5, 6));
  document.Modify(false);
  ASSERT_TRUE(Read(document,
                   L"<page_settings paper_id=\"0\" paper_width=\"0\" paper_height=\"100\" "
                   L"margin_left=\"20\" margin_top=\"x\" paper_orientation=\"9\"/>"));
  EXPECT_EQ(document.pageSetup.GetPaperSize(), wxSize(210, 297));
  EXPECT_EQ(document.pageSetup.GetMarginTopLeft(), wxPoint(5, 6));
  EXPECT_EQ(document.pageSetup.GetPrintData().GetOrientation(), wxPORTRAIT);
  EXPECT_TRUE(document.IsModified());
  // A custom size with no paper kind read.
  ASSERT_TRUE(Read(document, L"<page_settings paper_width=\"100\" paper_height=\"150\"/>"));
  EXPECT_EQ(document.pageSetup.GetPaperSize(), wxSize(100, 150));
  EXPECT_EQ(document.pageSetup.GetPaperId(), wxPAPER_NONE);
}

TEST_F(DocSections, ExportSettingsTakeTheirDefaultsAndOnlyTheirWordsForFlags) {
  ASSERT_TRUE(Read(document,
                   L"<applet_settings auto_scale=\"yes\" simwanted=\"true\" simspeed=\"1\" "
                   L"width=\"w\"><applet_input name=\"b\"/><applet_input name=\"a\" "
                   L"ui_type=\"x\" shown=\"0\"/><applet_output name=\"o\" timer_style=\"3\" "
                   L"split=\"no\"/><applet_input name=\"b\" label=\"second\"/>"
                   L"</applet_settings>"
                   L"<html_settings header=\"w6k=\" MathML=\"1\" Derive=\"true\">"
                   L"<html_outputs name=\"r\"/></html_settings>"));
  const znAppletSettings& app = document.appletSettings;
  EXPECT_TRUE(app.autoScale);
  EXPECT_FALSE(app.simulationEnabled);
  EXPECT_TRUE(app.simulationSpeed);
  EXPECT_EQ(app.width, 350);
  EXPECT_EQ(app.height, 350);
  EXPECT_EQ(app.widgetWidth, 768);
  ASSERT_EQ(app.inputSettings.size(), 2u);
  EXPECT_EQ(app.inputSettings.begin()->first, L"a");
  EXPECT_EQ(app.inputSettings.at(L"a").uiType, 0);
  EXPECT_FALSE(app.inputSettings.at(L"a").shown);
  EXPECT_EQ(app.inputSettings.at(L"a").timerStyle, 8);
  EXPECT_EQ(app.inputSettings.at(L"b").label, "second");
  EXPECT_EQ(app.outputSettings.at(L"o").timerStyle, 3);
  EXPECT_TRUE(app.outputSettings.at(L"o").split);
  const znHtmlSettings& html = document.htmlSettings;
  EXPECT_EQ(html.header, wxString(L"\u00e9"));
  EXPECT_TRUE(html.outputForms.at(L"MathML"));
  EXPECT_FALSE(html.outputForms.at(L"Derive"));
  EXPECT_FALSE(html.outputForms.at(L"Maple"));
  EXPECT_EQ(html.outputSettings.size(), 1u);
  // A document without the sections keeps what it had.
  document.appletSettings.width = 123;
  ASSERT_TRUE(Read(document, L""));
  EXPECT_EQ(document.appletSettings.width, 123);
}

}  // namespace znDocIOSections_test
