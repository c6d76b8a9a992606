// Plot and table boxes through the file: their data, layers, columns and properties come back,
// hostile numbers read as bounded values and save back as read, and their edits undo.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "document/edit/znBoxSettings.h"
#include "document/items/tqAngleQuadrant.h"
#include "document/items/znDisplayDefaults.h"
#include "document/items/znPlotBox.h"
#include "document/items/znTableBox.h"
#include "document/model/znDocUndo.h"
#include "document/tests/support/QuantityFigure.h"
#include "engine/parser/AlgebraParser.h"
#include "fileformat/tests/support/RoundTrip.h"
#include "fileformat/tests/support/StoredFigure.h"
#include "fileformat/znDocIO.h"
#include "fileformat/znDocReadReport.h"
#include "toolkit/tests/support/RunCommand.h"
#include "toolkit/tests/support/TemporaryFolder.h"

namespace DXH_PlotTable_test {

template <class Item>
std::vector<std::shared_ptr<Item>> ItemsOf(znDoc& document) {
  std::vector<std::shared_ptr<Item>> out;
  for (const auto& item : document.itemSet->drawOrder.Entries())
    if (auto held = std::dynamic_pointer_cast<Item>(item)) out.push_back(held);
  return out;
}

SymExpression Parsed(const wchar_t* text) {
  AlgebraParser parser(1);
  return parser.Parse(text, false);
}

void Name(bool named, const std::shared_ptr<znItem>& item, const wchar_t* name) {
  auto* result = dynamic_cast<znItemSymbolicResult*>(item.get());
  ASSERT_NE(result, nullptr) << name;
  if (named) result->generator.SetName(ZQName(CEString(name)));
}

// The names of the figure's measurements, in name order.
std::vector<std::wstring> MeasurementNames(znDoc& d) {
  znOutputMap measurements, expressions;
  d.GetMeasurementsAndExpressions(measurements, expressions);
  std::vector<std::wstring> names;
  for (const auto& entry : measurements) names.push_back(entry.first.ToStdWstring());
  return names;
}

// A figure over two variables, a = 2.5 and t = 0.5, each holding one side's length, with a
// distance measure "m", an angle measure "q" and the expressions d = a² and w = t².
// Unnamed, the measures keep the names the program gave them and no expression is made.
void MakeOutputs(znDoc& d, bool named = true) {
  const auto A = d.AddPoint(s_point(0, 0), 1, ZQReal(0));
  const auto B = d.AddPoint(s_point(2.5, 0), 1, ZQReal(0));
  const auto C = d.AddPoint(s_point(0, 2), 1, ZQReal(0));
  const auto D = d.AddPoint(s_point(0.5, 2), 1, ZQReal(0));
  ASSERT_TRUE(A && B && C && D);
  for (const auto& [name, value] : {std::pair{L"a", 2.5}, std::pair{L"t", 0.5}}) {
    const SymScalar variable(std::wstring(name), ZQReal(value), true);
    d.engine->variables().variables().Add(variable);
    ASSERT_TRUE(d.AddDistanceConstraint(name == std::wstring(L"a") ? A : C,
                                        name == std::wstring(L"a") ? B : D,
                                        MakeValueObject(SymExpression(variable))));
  }
  const auto AB = d.AddLineSegment(A, B), AC = d.AddLineSegment(A, C);
  Name(named, d.AddDistanceMeasure(A, C, 0, nullptr, nullptr, false), L"m");
  Name(named,
       d.AddAngleMeasure(tqAngleQuadrant(false, false, false), AB, AC, 0, nullptr, nullptr, false),
       L"q");
  if (!named) return;
  Name(named, d.AddExpression(s_point(5, 5), MUIObjectPtr(CEString(L"a^2")), 0, nullptr, nullptr),
       L"d");
  Name(named, d.AddExpression(s_point(5, 7), MUIObjectPtr(CEString(L"t^2")), 0, nullptr, nullptr),
       L"w");
}

std::shared_ptr<znPlotData> Data(const wchar_t* variable, const std::vector<std::wstring>& outputs,
                                 znDoc& d) {
  auto data = std::make_shared<znPlotData>(variable);
  for (const std::wstring& name : outputs) {
    znResult result;
    EXPECT_TRUE(d.FindMeasurementResult(name, result) || d.FindExpressionResult(name, result))
        << name;
    data->entries.push_back({name, result});
  }
  return data;
}

znBoxSettings Box(double x, double y) {
  znBoxSettings box;
  box.rectangle = wxRealRect(x, y, 40, 30);
  return box;
}
// The boxes of the round trip: two plots, the second without a set property; two tables.
void MakeBoxes(znDoc& d) {
  const auto first = Data(L"a", {L"m", L"d", L"q"}, d);
  first->minimum = 1;
  first->maximum = 4;
  first->xScale = 2.5;
  first->yScale = 0.75;
  first->xPan = -3;
  first->yPan = 1.25;
  first->viewRegion = {1, 2, 30, 20};
  const auto plot = d.AddPlotBox(Box(10, 10), 0, first, 0);
  znPlotDisplayProperties look;
  look.SetSeries(0, wxColour(10, 20, 30), 3, 101);
  look.SetSeries(3, wxColour(200, 100, 0), 1, 102);
  look.SetSeries(9, wxColour(1, 2, 3), 4, 100);
  look.titleText = L"Lengths";
  look.titleFont = wxFont(wxFontInfo(17).Family(wxFONTFAMILY_ROMAN).Bold());
  look.axesPenWidth = 2;
  plot->displayProperties.SetPlotProperties(look);
  ASSERT_TRUE(d.AddPlotBox(Box(60, 10), 0, Data(L"t", {L"w"}, d), 0));
  const auto rows = Data(L"t", {L"w", L"m"}, d);
  rows->rows = 12;
  rows->minimum = -1;
  rows->maximum = 1;
  rows->scrollX = 3;
  rows->scrollY = 40;
  rows->SetColumnWidth(0, 120);
  rows->SetColumnWidth(1, 60);
  rows->SetRowHeight(2, 40);
  rows->SetRowHeight(11, 31);
  const auto table = d.AddTableBox(Box(10, 50), 0, rows);
  znTableDisplayProperties cells;
  cells.title = L"Squares";
  cells.showRowLabels = false;
  cells.horizontalAlignment = znTableDisplayProperties::kLeft;
  table->displayProperties.SetTableProperties(cells);
  const auto other = Data(L"a", {L"d"}, d);
  other->rows = 3;
  other->SetColumnWidth(0, 95);
  other->SetRowHeight(0, 26);
  ASSERT_TRUE(d.AddTableBox(Box(60, 50), 0, other));
}

// The figure of MakeOutputs, with the display defaults' table.
class PlotTableFigure : public QuantityFigure {
 protected:
  PlotTableFigure() : ownTable_(!znDisplayDefaults::Exists()) {
    if (ownTable_) znDisplayDefaults::Create();
  }
  ~PlotTableFigure() override {
    znBackgroundEvaluate::CancelAll();
    if (ownTable_) znDisplayDefaults::Free();
  }
  void SetUp() override { MakeOutputs(document); }

  const bool ownTable_;
};

TEST_F(PlotTableFigure, PlotsAndTablesComeBackWithTheirDataAndProperties) {
  MakeBoxes(document);
  const std::wstring saved = round_trip::ExpectFileFixedPoint(document);

  const std::vector<std::uint8_t> file = znDocIO::WriteText(document, znDocIO::kFileVariant, true);
  round_trip::Document opened;
  znDocReadReport report;
  ASSERT_TRUE(znDocIO::LoadBytes(opened.document, file.data(), file.size(), &report));
  EXPECT_TRUE(report.dropped.empty());
  const auto plots = ItemsOf<znPlotBox>(opened.document);
  const auto madePlots = ItemsOf<znPlotBox>(document);
  ASSERT_EQ(plots.size(), 2u);
  for (std::size_t i = 0; i < plots.size(); ++i) {
    const znPlotData& got = *plots[i]->GetPlotData();
    const znPlotData& want = *madePlots[i]->GetPlotData();
    EXPECT_EQ(got.variable, want.variable);
    EXPECT_EQ(got.minimum, want.minimum);
    EXPECT_EQ(got.maximum, want.maximum);
    EXPECT_EQ(got.xScale, want.xScale);
    EXPECT_EQ(got.yScale, want.yScale);
    EXPECT_EQ(got.xPan, want.xPan);
    EXPECT_EQ(got.yPan, want.yPan);
    EXPECT_EQ(got.viewRegion, want.viewRegion);
    ASSERT_EQ(got.entries.size(), want.entries.size());
    for (std::size_t j = 0; j < got.entries.size(); ++j)
      EXPECT_EQ(got.entries[j].name, want.entries[j].name);
    EXPECT_EQ(plots[i]->displayProperties.SetMask(), madePlots[i]->displayProperties.SetMask());
  }
  EXPECT_TRUE(plots[0]->displayProperties.GetPlotProperties(30) ==
              madePlots[0]->displayProperties.GetPlotProperties(30));
  // The plot without a property of its own takes the plot category's.
  EXPECT_FALSE(plots[1]->displayProperties.SetMask().Test(DP_PLOT_PROPERTIES));
  EXPECT_EQ(saved.find(L"<plot_properties"), saved.rfind(L"<plot_properties"));

  const auto tables = ItemsOf<znTableBox>(opened.document);
  const auto madeTables = ItemsOf<znTableBox>(document);
  ASSERT_EQ(tables.size(), 2u);
  for (std::size_t i = 0; i < tables.size(); ++i) {
    const znPlotData& got = *tables[i]->GetTableData();
    const znPlotData& want = *madeTables[i]->GetTableData();
    EXPECT_EQ(got.variable, want.variable);
    EXPECT_EQ(got.rows, want.rows);
    EXPECT_EQ(got.minimum, want.minimum);
    EXPECT_EQ(got.maximum, want.maximum);
    EXPECT_EQ(got.scrollX, want.scrollX);
    EXPECT_EQ(got.scrollY, want.scrollY);
    EXPECT_EQ(got.columnWidths, want.columnWidths);
    EXPECT_EQ(got.rowHeights, want.rowHeights);
    ASSERT_EQ(got.entries.size(), want.entries.size());
    EXPECT_EQ(got.entries[0].name, want.entries[0].name);
  }
  EXPECT_TRUE(tables[0]->displayProperties.GetTableProperties(31) ==
              madeTables[0]->displayProperties.GetTableProperties(31));
  EXPECT_FALSE(tables[1]->displayProperties.SetMask().Test(DP_TABLE_PROPERTIES));
}

// The values the boxes show are the figure's: d = a² at a = 2.5, and a column of w = t² at
// t = 0.5, taken through the reopened file.
TEST_F(PlotTableFigure, TheReopenedBoxesShowTheFiguresValues) {
  MakeBoxes(document);
  const std::vector<std::uint8_t> file = znDocIO::WriteText(document, znDocIO::kFileVariant, true);
  round_trip::Document opened;
  ASSERT_TRUE(znDocIO::LoadBytes(opened.document, file.data(), file.size()));
  // The results the read left pending reach the boxes as the document's update hands them on.
  opened.document.UpdateSymbolicResults(false);
  for (const auto& item : ItemsOf<znItemSymbolicResult>(opened.document)) Finished(*item);
  opened.document.UpdatePlotAndTableResults();
  // A value at the variable's number, whatever number the variable holds now.
  const auto at = [](const znValuePtr& value, const wchar_t* name, double number) {
    const SymExpression held = GetValueExpression(value, 0);
    if (held.IsEmpty()) return std::vector<double>{};
    const SymExpression put =
        held.Object()->Substitute(Parsed(name).Object()->AsScalar(), Real(number), false);
    return std::vector<double>{Evaluated(put)};
  };
  const znPlotData& plot = *ItemsOf<znPlotBox>(opened.document).at(0)->GetPlotData();
  const znPlotData::Entry* d = plot.Find(L"d");
  ASSERT_NE(d, nullptr);
  ExpectNear(at(d->result.GetValue(), L"a", 2.5), {6.25}, 1e-12, "d");
  const znPlotData& table = *ItemsOf<znTableBox>(opened.document).at(0)->GetTableData();
  const znPlotData::Entry* w = table.Find(L"w");
  ASSERT_NE(w, nullptr);
  ExpectNear(at(w->result.GetValue(), L"t", 0.5), {0.25}, 1e-12, "w");
}

TEST_F(PlotTableFigure, TheInflatedFileIsWellFormedXml) {
  MakeBoxes(document);
  TemporaryFolder folder;
  const std::string path = folder.File("boxes.vq");
  ASSERT_TRUE(znDocIO::SaveFile(document, path, true));
  int status = 0;
  RunCommand(
      "python3 -c \"import sys, zlib; open(sys.argv[2], 'wb').write(zlib.decompress("
      "open(sys.argv[1], 'rb').read()))\" '" +
          path + "' '" + path + ".xml'",
      &status);
  ASSERT_EQ(status, 0);
  const std::string lint = RunCommand("xmllint --noout --nonet '" + path + ".xml' 2>&1", &status);
  EXPECT_EQ(status, 0) << lint;
  EXPECT_EQ(lint, "");
}

// Hand-written elements over the figure's outputs: what each reads, what is dropped and counted,
// and what saving writes back.
class PlotTableElements : public PlotTableFigure {
 protected:
  // Reads the items after the figure's own; the dropped counts come back.
  std::map<std::wstring, int> ReadBoxes(const std::wstring& boxes) {
    return round_trip::ReadText(document, L"<?xml version=\"1.0\" encoding=\"UTF-16\"?><document>" +
                                              boxes + L"</document>");
  }
  std::shared_ptr<znPlotData> OnlyPlot() {
    const auto plots = ItemsOf<znPlotBox>(document);
    return plots.size() == 1 ? plots[0]->GetPlotData() : nullptr;
  }
  std::shared_ptr<znTableBox> OnlyTable() {
    const auto tables = ItemsOf<znTableBox>(document);
    return tables.size() == 1 ? tables[0] : nullptr;
  }
  static std::wstring Plot(const std::wstring& attributes, const std::wstring& children) {
    return L"<plot id=\"90\" x=\"1\" y=\"2\" width=\"30\" height=\"20\" var=\"a\" " + attributes +
           L">" + children + L"</plot>";
  }
  static std::wstring Table(const std::wstring& attributes, const std::wstring& children) {
    return L"<table id=\"91\" x=\"1\" y=\"2\" width=\"30\" height=\"20\" var=\"t\" " + attributes +
           L">" + children + L"</table>";
  }
  static std::wstring Slot(const std::wstring& id, const std::wstring& colour,
                           const std::wstring& width = L"5") {
    return L"<plot_layer_properties id=\"" + id + L"\" layer_color=\"" + colour +
           L"\" layer_style=\"101\" layer_width=\"" + width + L"\"/>";
  }
};

TEST_F(PlotTableElements, PlotNumbersAndSlotsReadAsStatedAndUnusableOnesKeepTheirValues) {
  const struct {
    const wchar_t* name;
    std::wstring attributes;
    double xScale, yScale, minimum, maximum;
    znPlotViewRegion region;
  } cases[] = {
      {L"as written", L"x_scale=\"2\" y_scale=\"3\" min=\"-1\" max=\"5\"", 2, 3, -1, 5, {}},
      {L"scales not positive or finite",
       L"x_scale=\"nan\" y_scale=\"inf\" min=\"inf\" max=\"-nan\"",
       1,
       1,
       0,
       10,
       {}},
      {L"scales 0 and -2", L"x_scale=\"0\" y_scale=\"-2\"", 1, 1, 0, 10, {}},
      {L"three of four boundary numbers",
       L"boundary_x=\"1\" boundary_y=\"2\" boundary_width=\"3\"",
       1,
       1,
       0,
       10,
       {}},
      {L"a boundary not finite",
       L"boundary_x=\"1\" boundary_y=\"2\" boundary_width=\"3\" boundary_height=\"inf\"",
       1,
       1,
       0,
       10,
       {}},
      {L"the whole boundary",
       L"boundary_x=\"1\" boundary_y=\"2\" boundary_width=\"3\" boundary_height=\"4\"",
       1,
       1,
       0,
       10,
       {1, 2, 3, 4}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    for (const auto& old : ItemsOf<znPlotBox>(document)) document.itemSet->Remove(old);
    EXPECT_TRUE(ReadBoxes(Plot(c.attributes, L"")).empty());
    const auto data = OnlyPlot();
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(data->xScale, c.xScale);
    EXPECT_EQ(data->yScale, c.yScale);
    EXPECT_EQ(data->minimum, c.minimum);
    EXPECT_EQ(data->maximum, c.maximum);
    EXPECT_EQ(data->viewRegion, c.region);
  }
}

TEST_F(PlotTableElements, LayerSlotsOnlyTakeAPlainIdAndThreeUsableTexts) {
  const znPlotDisplayProperties defaults;
  const std::wstring slots = Slot(L"0", L"0a0B0c") + Slot(L"09", L"ffffff") +
                             Slot(L" 1", L"ffffff") + Slot(L"10", L"ffffff") + Slot(L"2", L"xyz") +
                             Slot(L"3", L"ffffff", L"") + Slot(L"4", L"123456") +
                             Slot(L"4", L"654321");
  EXPECT_TRUE(ReadBoxes(Plot(L"", L"<plot_properties title=\"T\">" + slots + L"</plot_properties>"))
                  .empty());
  const auto plots = ItemsOf<znPlotBox>(document);
  ASSERT_EQ(plots.size(), 1u);
  const znPlotDisplayProperties got = plots[0]->displayProperties.GetPlotProperties(30);
  EXPECT_EQ(got.titleText, L"T");
  EXPECT_EQ(got.GetColour(0), wxColour(0x0a, 0x0b, 0x0c));
  EXPECT_EQ(got.GetWidth(0), 5);
  EXPECT_EQ(got.GetStyle(0), 101);
  // "09", " 1" and "10" name no slot; a bad colour or width keeps the slot; the later of two
  // elements for one slot holds.
  for (int slot : {1, 2, 3, 9}) {
    EXPECT_EQ(got.GetColour(slot), defaults.GetColour(slot)) << slot;
    EXPECT_EQ(got.GetWidth(slot), defaults.GetWidth(slot)) << slot;
  }
  EXPECT_EQ(got.GetColour(4), wxColour(0x65, 0x43, 0x21));
}

TEST_F(PlotTableElements, WhatNamesNothingIsDroppedAndCountedAndTheRestKeepsItsOrder) {
  const auto dropped =
      ReadBoxes(Plot(L"",
                     L"<plot_layer layer_exp=\"q\"/><plot_layer layer_exp=\"gone\"/>"
                     L"<plot_layer layer_exp=\"d\"/>") +
                // A box over a variable the figure lacks: its properties reach no earlier item.
                L"<plot id=\"92\" x=\"0\" y=\"0\" width=\"5\" height=\"5\" var=\"zz\">"
                L"<plot_layer layer_exp=\"m\"/><plot_properties title=\"lost\"/></plot>" +
                L"<plot id=\"93\" x=\"0\" y=\"nan\" width=\"5\" height=\"5\" var=\"a\"/>" +
                Table(L"rows=\"4\"",
                      L"<table_column name=\"zap\" index=\"0\" width=\"120\"/>"
                      L"<table_column name=\"w\" index=\"1\"/>"));
  EXPECT_EQ(dropped,
            (std::map<std::wstring, int>{{L"plot", 2}, {L"plot_layer", 1}, {L"table_column", 1}}));
  const auto data = OnlyPlot();
  ASSERT_NE(data, nullptr);
  ASSERT_EQ(data->entries.size(), 2u);
  EXPECT_EQ(data->entries[0].name, L"q");
  EXPECT_EQ(data->entries[1].name, L"d");
  EXPECT_EQ(ItemsOf<znPlotBox>(document)[0]->displayProperties.GetPlotProperties(30).titleText,
            L"");
  // The width written for index 0 applies to the column now first.
  const auto table = OnlyTable();
  ASSERT_NE(table, nullptr);
  ASSERT_EQ(table->GetTableData()->entries.size(), 1u);
  EXPECT_EQ(table->GetTableData()->GetColumnWidth(0), 120);
}

TEST_F(PlotTableElements, TableSizesAreBoundedAndSaveBackAsRead) {
  const struct {
    const wchar_t* name;
    std::wstring attributes, children;
    std::int32_t rows, scrollX;
    std::map<std::int32_t, std::int32_t> widths, heights;
  } cases[] = {
      {L"as written",
       L"rows=\"5\" scroll_x=\"7\"",
       L"<table_column name=\"w\" index=\"0\" width=\"120\"/><table_row index=\"4\" "
       L"height=\"40\"/>",
       5,
       7,
       {{0, 120}},
       {{4, 40}}},
      {L"the defaults are never stored",
       L"rows=\"5\"",
       L"<table_column name=\"w\" index=\"0\" width=\"80\"/><table_row index=\"1\" height=\"25\"/>",
       5,
       0,
       {},
       {}},
      {L"rows beyond the limit", L"rows=\"2147483647\"", L"", znPlotData::kMaxTableRows, 0, {}, {}},
      {L"rows beyond any integer",
       L"rows=\"99999999999999999999\"",
       L"",
       znPlotData::kMaxTableRows,
       0,
       {},
       {}},
      {L"negative rows and scroll", L"rows=\"-5\" scroll_x=\"-3\"", L"", 0, 0, {}, {}},
      {L"rows that are no number", L"rows=\"abc\" scroll_x=\"4294967296\"", L"", 0, 0, {}, {}},
      {L"sizes out of bounds",
       L"rows=\"5\"",
       L"<table_column name=\"w\" index=\"0\" width=\"2147483647\"/>"
       L"<table_column name=\"m\" index=\"1\" width=\"0\"/>"
       L"<table_row index=\"2147483647\" height=\"40\"/><table_row index=\"5\" height=\"40\"/>"
       L"<table_row index=\"-1\" height=\"40\"/><table_row index=\"1\" height=\"-3\"/>"
       L"<table_row index=\"2\" height=\"4x\"/>",
       5,
       0,
       {},
       {}},
      {L"a width for a column the table lacks",
       L"rows=\"5\"",
       L"<table_column name=\"w\" index=\"3\" width=\"120\"/>",
       5,
       0,
       {},
       {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    if (const auto old = OnlyTable()) document.itemSet->Remove(old);
    EXPECT_TRUE(ReadBoxes(Table(c.attributes, c.children)).empty());
    const auto table = OnlyTable();
    ASSERT_NE(table, nullptr);
    const znPlotData& data = *table->GetTableData();
    EXPECT_EQ(data.rows, c.rows);
    EXPECT_EQ(data.scrollX, c.scrollX);
    EXPECT_EQ(data.columnWidths, c.widths);
    EXPECT_EQ(data.rowHeights, c.heights);
    // Saved and read again, the table is what was read.
    const std::string bytes = WriteItemsBytes(&document);
    round_trip::Document again;
    MakeOutputs(again.document);
    round_trip::Read(again.document, bytes);
    const auto reread = ItemsOf<znTableBox>(again.document);
    ASSERT_EQ(reread.size(), 1u);
    EXPECT_EQ(reread[0]->GetTableData()->rows, c.rows);
    EXPECT_EQ(reread[0]->GetTableData()->columnWidths, c.widths);
    EXPECT_EQ(reread[0]->GetTableData()->rowHeights, c.heights);
  }
}

TEST_F(PlotTableElements, TablePropertiesStartFromTheCategoryAndKeepTheTablesRows) {
  EXPECT_TRUE(
      ReadBoxes(Table(L"rows=\"6\" min=\"2\" max=\"3\"",
                      L"<table_properties title=\"T\" show_labels=\"0\" horz_alignment=\"abc\"/>"))
          .empty());
  const auto table = OnlyTable();
  ASSERT_NE(table, nullptr);
  const znTableDisplayProperties got = table->displayProperties.GetTableProperties(31);
  const znTableDisplayProperties defaults;
  EXPECT_EQ(got.title, L"T");
  EXPECT_FALSE(got.showRowLabels);
  EXPECT_EQ(got.horizontalAlignment, defaults.horizontalAlignment);
  EXPECT_EQ(table->GetTableData()->rows, 6);
  EXPECT_EQ(table->GetTableData()->minimum, 2);
  EXPECT_EQ(table->GetTableData()->maximum, 3);
}

// One undo and one redo of each step on the boxes: after undo the text before the step, after
// redo the text after it.
TEST(PlotTableUndo, AddsEditsAndResizesUndoAndRedo) {
  StorageScope storage;
  const bool ownTable = !znDisplayDefaults::Exists();
  if (ownTable) znDisplayDefaults::Create();
  RegisterSymbolicGeometryKinds();
  using Step = std::function<void(znDoc&)>;
  const auto plotOf = [](znDoc& d) { return ItemsOf<znPlotBox>(d).at(0); };
  const auto tableOf = [](znDoc& d) { return ItemsOf<znTableBox>(d).at(0); };
  const struct {
    const char* name;
    Step step;
  } cases[] = {
      // As the plot and table modes add them.
      {"add plot",
       [](znDoc& d) {
         znDocUndo undo(&d, L"Add Plot");
         if (d.AddPlotBox(Box(0, 0), 0, Data(L"a", {MeasurementNames(d).at(0)}, d), 0))
           undo.discard = 0;
       }},
      {"add table",
       [](znDoc& d) {
         znDocUndo undo(&d, L"Add Table");
         if (d.AddTableBox(Box(0, 0), 0, Data(L"t", {MeasurementNames(d).at(1)}, d)))
           undo.discard = 0;
       }},
      {"edit plot",
       [&](znDoc& d) {
         znDocUndo undo(&d, L"Edit Plot");
         const auto edited = std::make_shared<znPlotData>(*plotOf(d)->GetPlotData());
         edited->maximum = 7;
         edited->entries.pop_back();
         plotOf(d)->SetPlotData(edited);
         znDisplayProperties record = plotOf(d)->displayProperties;
         znPlotDisplayProperties look;
         look.titleText = L"edited";
         record.SetPlotProperties(look);
         plotOf(d)->SetDisplayProperties(record);
         undo.discard = 0;
       }},
      {"edit table",
       [&](znDoc& d) {
         znDocUndo undo(&d, L"Edit Table");
         tableOf(d)->GetTableData()->rows = 9;
         tableOf(d)->GetTableData()->SetColumnWidth(0, 150);
         undo.discard = 0;
       }},
      {"resize plot",
       [&](znDoc& d) {
         znDocUndo undo(&d, L"Resize");
         plotOf(d)->SetRect(wxRealRect(5, 5, 80, 60));
         undo.discard = 0;
       }},
      {"resize table",
       [&](znDoc& d) {
         znDocUndo undo(&d, L"Resize");
         tableOf(d)->SetRect(wxRealRect(5, 5, 80, 60));
         undo.discard = 0;
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    StoredDocument figure;
    // With the names the program gave: a restored step renames a result named through its
    // generator, a fault of undo apart from the boxes.
    MakeOutputs(figure.document, false);
    if (std::string(c.name) != "add plot" && std::string(c.name) != "add table") {
      // As the plot and table modes add them, each in its own step.
      {
        znDocUndo undo(&figure.document, L"Add Plot");
        figure.document.AddPlotBox(
            Box(10, 10), 0, Data(L"a", MeasurementNames(figure.document), figure.document), 0);
        undo.discard = 0;
      }
      znDocUndo undo(&figure.document, L"Add Table");
      figure.document.AddTableBox(Box(10, 50), 0,
                                  Data(L"t", MeasurementNames(figure.document), figure.document));
      undo.discard = 0;
    }
    // The measures' evaluations end first: a result that completes between two texts would
    // differ from them by its value, not by the step.
    figure.SettleResults();
    const std::size_t steps = figure.History().GetCommands().GetCount();
    const std::wstring before = WithoutPendingResultIds(figure.Text());
    c.step(figure.document);
    ASSERT_EQ(figure.History().GetCommands().GetCount(), steps + 1);
    const std::wstring after = WithoutPendingResultIds(figure.Text());
    ASSERT_NE(after, before);
    std::string why;
    ASSERT_TRUE(figure.History().Undo());
    EXPECT_TRUE(SameFigureText(WithoutPendingResultIds(figure.Text()), before, 1e-9, &why)) << why;
    ASSERT_TRUE(figure.History().Redo());
    EXPECT_TRUE(SameFigureText(WithoutPendingResultIds(figure.Text()), after, 1e-9, &why)) << why;
  }
  znBackgroundEvaluate::CancelAll();
  if (ownTable) znDisplayDefaults::Free();
}

}  // namespace DXH_PlotTable_test
