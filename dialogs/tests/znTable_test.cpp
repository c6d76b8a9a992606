// The table window over a real figure: the samples and their texts, the title, the fill that
// leaves the figure's variable alone, the copies out of the grid, and the painter's drawing.
#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include <wx/cmndata.h>
#include <wx/dcmemory.h>
#include <wx/dcps.h>
#include <wx/ffile.h>
#include <wx/filename.h>

#include "dialogs/znPlotBoxPainter.h"
#include "dialogs/znTable.h"
#include "document/items/znItemSymbolicResult.h"
#include "document/items/znPlotData.h"
#include "document/items/znTableBox.h"
#include "document/results/znValueObject.h"
#include "engine/layout/MUIObject.h"
#include "geometry/symbolic/SymPoint.h"
#include "toolkit/wxGridPrintout.h"
#include "view/tests/support/FigureViewTest.h"
#include "view/tests/support/YieldUntil.h"

namespace znTable_test {

// A side of length t and the expressions d1 = t² and a1 = sqrt(t − 2).
class TableTest : public FigureViewTest {
 protected:
  void SetUp() override {
    FigureViewTest::SetUp();
    if (HasFatalFailure()) return;
    const auto p = PointAt({100, 100}), q = PointAt({150, 100});
    document->AddLineSegment(p, q);
    const SymScalar t(std::wstring(L"t"), ZQReal(50.0), true);
    ASSERT_TRUE(document->AddDistanceConstraint(p, q, MakeValueObject(SymExpression(t))));
    // At t = 50 both expressions have a value, 2500 and the root of 48, so the wait below can end.
    // Over the range 0 to 1 used by most tests t − 2 is negative, which gives a column without
    // real values.
    for (const auto& [name, text] : {std::pair{L"d1", L"t^2"}, {L"a1", L"sqrt(t-2)"}})
      Expression(name, text);
    // Both results computed, their values there.
    ASSERT_TRUE(YieldUntil([&] {
      for (const char* name : {"d1", "a1"}) {
        znResult r;
        if (!document->FindExpressionResult(name, r) ||
            GetValueExpression(r.GetValue(), 0).IsEmpty())
          return false;
      }
      return true;
    }));
  }
  // The name is set on the generator after the item is made. An item of another type would stay
  // without it, and the wait in SetUp would not find its result.
  void Expression(const wchar_t* name, const wchar_t* text) {
    const auto made = document->AddExpression(s_point(ZQReal(0.0), ZQReal(0.0)),
                                              MUIObjectPtr(CEString(text)), 0, nullptr, nullptr);
    if (auto* result = dynamic_cast<znItemSymbolicResult*>(made.get()))
      result->generator.SetName(ZQName(CEString(name)));
  }
  // The table's data over t with the outputs, the results bound to the figure's variable t.
  std::shared_ptr<znPlotData> Data(int rows, double minimum, double maximum) {
    auto data = std::make_shared<znPlotData>(L"t");
    znVariable t;
    // EXPECT is used here because ASSERT returns without a value and cannot stand in a function
    // that returns the data.
    EXPECT_TRUE(document->variables.FindVariable("t", t));
    for (const char* name : {"d1", "a1"}) {
      znResult r;
      EXPECT_TRUE(document->FindExpressionResult(name, r));
      SymExpression expression = GetValueExpression(r.GetValue(), 0);
      // An empty expression has no tree to copy. The result is skipped with a failure noted, so
      // the test fails with its name instead of following a null pointer.
      if (!expression.Object()) {
        ADD_FAILURE() << name << " has no value";
        continue;
      }
      expression.Object()->CopyTree();
      // The expression now refers to the variable instance found in the figure. A fill that left
      // its last sample in that variable would change what ValueOfT returns.
      expression.Object()->UseVariableInstance(t.value);
      znValuePtr value = r.GetValue();
      SetValueExpression(value, expression, 0);
      znResult bound(value, znResult::kComplete);
      // The constructor takes only the value and the state, so the name, which becomes the
      // column's label, is carried over separately.
      bound.name = r.name;
      data->AddResult(bound);
    }
    data->rows = rows;
    data->minimum = minimum;
    data->maximum = maximum;
    return data;
  }
  // Column 0 holds the variable's samples; the outputs follow from column 1 in the order they were
  // added.
  static std::vector<std::string> Column(const znTable& table, int column) {
    std::vector<std::string> texts;
    for (int j = 0; j < table.GetNumberRows(); ++j)
      texts.push_back(table.GetCellValue(j, column).utf8_string());
    return texts;
  }
  // Looks the variable up anew on each call, so a changed or replaced value in the figure is seen.
  double ValueOfT() {
    znVariable t;
    EXPECT_TRUE(document->variables.FindVariable("t", t));
    return t.value.Value().value;
  }
};

using Texts = std::vector<std::string>;

TEST_F(TableTest, TheFillSamplesTheRangeAndLeavesTheFiguresVariableAlone) {
  // Read before Create, because creating the frame already fills the table.
  const double before = ValueOfT();
  znTableFrame tableFrame;
  ASSERT_TRUE(tableFrame.Create(Data(3, 0, 1), znTableDisplayProperties(), wxID_ANY,
                                wxDefaultPosition, wxDefaultSize));
  const znTable& table = *tableFrame.GetTable();
  ASSERT_EQ(table.GetNumberCols(), 3);
  EXPECT_EQ(table.GetColLabelValue(0), "t");
  EXPECT_EQ(table.GetColLabelValue(1), "d1");
  EXPECT_EQ(table.GetColLabelValue(2), "a1");
  // The step is (1 − 0) / (3 − 1) = 0.5, which gives t = 0, 0.5 and 1 and the squares 0, 0.25 and
  // 1. For a1 the roots are of −2, −1.5 and −1, so each cell is Indeterminate.
  EXPECT_EQ(Column(table, 0), (Texts{"0.000000", "0.500000", "1.000000"}));
  EXPECT_EQ(Column(table, 1), (Texts{"0.000000", "0.250000", "1.000000"}));
  EXPECT_EQ(Column(table, 2), (Texts{"Indeterminate", "Indeterminate", "Indeterminate"}));
  EXPECT_TRUE(table.IsReadOnly(1, 1));
  // The default title joins the output names with commas and ends with the variable. Without
  // outputs only the variable is named, and a title that is given replaces the default whole.
  EXPECT_EQ(table.GetTableData()->TableTitle(wxString()), "Table of d1, a1 vs t");
  EXPECT_EQ(znPlotData(L"t").TableTitle(wxString()), "Table of t");
  EXPECT_EQ(table.GetTableData()->TableTitle("Samples"), "Samples");
  // Compared exactly: the variable must not be touched at all, so being close is not enough.
  EXPECT_EQ(ValueOfT(), before);
  tableFrame.Destroy();
}

// A point is no number to tabulate: their column stands under its label, empty,
// and the other columns fill as before.
TEST_F(TableTest, APointOutputGivesAnEmptyColumnUnderItsLabel) {
  const SymScalar t(std::wstring(L"t"), ZQReal(50.0), true);
  const SymExpression pair(std::make_unique<SymPoint>(t, t));
  // The test rests on the expression being a point and not being simplified to something else, so
  // this is settled first.
  ASSERT_EQ(pair.Kind(), SymExpressionKind::Point);
  znValuePtr value = MakeValueObject(pair);
  znResult vector(value, znResult::kComplete);
  vector.name = ZQName(CEString(L"v"));
  const auto data = Data(3, 0, 1);
  // Added after d1 and a1, so it becomes column 3 and the two before it keep their places.
  data->AddResult(vector);
  znTableFrame tableFrame;
  ASSERT_TRUE(tableFrame.Create(data, znTableDisplayProperties(), wxID_ANY, wxDefaultPosition,
                                wxDefaultSize));
  const znTable& table = *tableFrame.GetTable();
  ASSERT_EQ(table.GetNumberCols(), 4);
  EXPECT_EQ(table.GetColLabelValue(3), "v");
  // Three empty texts: the rows are there, but a point gives neither a number nor the word
  // Indeterminate.
  EXPECT_EQ(Column(table, 3), (Texts{"", "", ""}));
  EXPECT_EQ(Column(table, 1), (Texts{"0.000000", "0.250000", "1.000000"}));
  tableFrame.Destroy();
}

// A row count and range with the texts expected in the variable's column.
struct RangeCase {
  int rows;
  double minimum, maximum;
  Texts variable;
};
// One row has no step, as rows − 1 is 0, and shows the minimum. From 1 to 0 in three rows the step
// is −0.5; equal ends repeat the same value. No rows give an empty column, while all three columns
// are still there.
const RangeCase kRanges[] = {
    {1, 2, 5, {"2.000000"}},
    {3, 1, 0, {"1.000000", "0.500000", "0.000000"}},
    {2, 2, 2, {"2.000000", "2.000000"}},
    {0, 0, 1, {}},
};

TEST_F(TableTest, OneRowShowsTheMinimumAndAReversedRangeRunsDownward) {
  for (const RangeCase& c : kRanges) {
    znTableFrame tableFrame;
    ASSERT_TRUE(tableFrame.Create(Data(c.rows, c.minimum, c.maximum), znTableDisplayProperties(),
                                  wxID_ANY, wxDefaultPosition, wxDefaultSize));
    EXPECT_EQ(Column(*tableFrame.GetTable(), 0), c.variable) << c.rows << " rows";
    EXPECT_EQ(tableFrame.GetTable()->GetNumberCols(), 3);
    tableFrame.Destroy();
  }
}

// A value and its cell text in UTF-8, which is why the result is converted with utf8_string before
// comparing.
struct TextCase {
  ZQReal value;
  const char* text;
};
// Finite values have six decimals, so 1e-7 rounds to 0.000000. The infinities and the
// indeterminate value have no digits and get a symbol or a word.
const TextCase kTexts[] = {
    {ZQReal(ZQReal::PlusInfinity), "\u221E"},
    {ZQReal(ZQReal::MinusInfinity), "-\u221E"},
    {ZQReal(ZQReal::Indeterminate), "Indeterminate"},
    {ZQReal(-1.25), "-1.250000"},
    {ZQReal(1e-7), "0.000000"},
};

TEST(TableCells, FiniteValuesAreFixedDecimalsAndTheOthersAreNamed) {
  for (const TextCase& c : kTexts) EXPECT_EQ(TableCellText(c.value).utf8_string(), c.text);
}

TEST_F(TableTest, FiveThousandRowsFillOnceAndSizesAndRowLabelsFollowTheRecord) {
  // 5000 is the largest row count the dialogs accept.
  auto data = Data(5000, 0, 1);
  // Sizes are stored by index for changed columns and rows only. Column 2 and row 3 have no entry
  // and so show the defaults of 80 and 25 below.
  data->columnWidths[1] = 120;
  data->rowHeights[2] = 40;
  znTableDisplayProperties hidden;
  hidden.showRowLabels = false;
  znTableFrame tableFrame;
  ASSERT_TRUE(tableFrame.Create(data, hidden, wxID_ANY, wxDefaultPosition, wxDefaultSize));
  znTable& table = *tableFrame.GetTable();
  // Applying the stored sizes and the hidden labels must not sample the expressions again, which
  // would be costly with this many rows.
  EXPECT_EQ(table.fills, 1);
  EXPECT_EQ(table.GetNumberRows(), 5000);
  // The last sample falls on the maximum itself: 4999 steps of 1/4999.
  EXPECT_EQ(table.GetCellValue(4999, 0), "1.000000");
  EXPECT_EQ(table.GetColSize(1), 120);
  EXPECT_EQ(table.GetColSize(2), 80);
  EXPECT_EQ(table.GetRowSize(2), 40);
  EXPECT_EQ(table.GetRowSize(3), 25);
  EXPECT_EQ(table.GetRowLabelSize(), 0);
  // New properties show the row labels again and cost exactly one more fill.
  table.SetProperties(znTableDisplayProperties());
  EXPECT_GT(table.GetRowLabelSize(), 0);
  EXPECT_EQ(table.fills, 2);
  tableFrame.Destroy();
}

// Copies go into other programs: the HTML is read back by Python's own parser and the text's
// numbers by the C reader.
TEST_F(TableTest, TheCopiesReadBackCellForCellInOtherPrograms) {
  auto data = Data(3, 0, 1);
  // The name holds characters that HTML reserves, so a copy that does not escape them would be
  // read back wrongly.
  data->entries[0].name = "a<b & c";
  znTableFrame tableFrame;
  ASSERT_TRUE(tableFrame.Create(data, znTableDisplayProperties(), wxID_ANY, wxDefaultPosition,
                                wxDefaultSize));
  znTable& table = *tableFrame.GetTable();
  table.SelectAll();
  // With false the text has no label row: three lines come out for three rows, whereas the HTML
  // below also has the labels.
  const wxString text = table.GetText(false);
  // The final line break is stripped first, or the split would yield an empty fourth line. The 0
  // turns off the escape character, so a backslash in a cell would stay as it is.
  const wxArrayString lines = wxSplit(text.Strip(wxString::trailing), '\n', 0);
  ASSERT_EQ(lines.size(), 3u);
  for (std::size_t j = 0; j < lines.size(); ++j) {
    const wxArrayString cells = wxSplit(lines[j], '\t', 0);
    ASSERT_EQ(cells.size(), 3u) << lines[j];
    double x = 0;
    EXPECT_TRUE(cells[0].ToCDouble(&x));
    // The steps of 0.5 and their squares are exact in binary and within six decimals, so nothing
    // is lost on the way through the text.
    EXPECT_EQ(x, 0.5 * static_cast<double>(j));
    double y = 0;
    EXPECT_TRUE(cells[1].ToCDouble(&y));
    EXPECT_EQ(y, x * x);
  }
  const wxString html = table.GetHTML();
  EXPECT_NE(html.Find("a&lt;b &amp; c"), wxNOT_FOUND);
  const wxString path = wxFileName::CreateTempFileName("table-copy");
  // The temporary file object closes at the end of the statement, so the text is fully on disk
  // before Python opens it. It is written as UTF-8, the encoding the script reads.
  ASSERT_TRUE(wxFFile(path, "w").Write(html, wxConvUTF8));
  // Each tr starts a row and each td or th collects its text until the end tag. The parser turns
  // character references back into characters, so the escaped name must come out as it went in.
  // Cells are joined by commas and rows by bars.
  const std::string script =
      "import html.parser,sys\n"
      "class P(html.parser.HTMLParser):\n"
      "  def __init__(s):\n"
      "    super().__init__(); s.rows=[]; s.cell=None\n"
      "  def handle_starttag(s,t,a):\n"
      "    if t=='tr': s.rows.append([])\n"
      "    if t in('td','th'): s.cell=''\n"
      "  def handle_endtag(s,t):\n"
      "    if t in('td','th'): s.rows[-1].append(s.cell.strip()); s.cell=None\n"
      "  def handle_data(s,d):\n"
      "    if s.cell is not None: s.cell+=d\n"
      "p=P(); p.feed(open(sys.argv[1],encoding='utf-8').read())\n"
      "print('|'.join(','.join(r) for r in p.rows))\n";
  const wxString scriptPath = wxFileName::CreateTempFileName("table-parse");
  ASSERT_TRUE(wxFFile(scriptPath, "w").Write(script));
  // python3 must be on the path. The HTML file is the script's only argument.
  FILE* pipe = popen(("python3 " + scriptPath + " " + path).utf8_string().c_str(), "r");
  ASSERT_NE(pipe, nullptr);
  std::string out;
  char buffer[512];
  while (fgets(buffer, sizeof buffer, pipe)) out += buffer;
  // The output has been read to its end before this, so the script is not cut off. A status of 0
  // means that it ran through without an exception.
  EXPECT_EQ(pclose(pipe), 0);
  wxRemoveFile(path);
  wxRemoveFile(scriptPath);
  EXPECT_EQ(out,
            "t,a<b & c,a1|0.000000,0.000000,Indeterminate|0.500000,0.250000,Indeterminate|"
            "1.000000,1.000000,Indeterminate\n");
  tableFrame.Destroy();
}

// Runs a shell command and returns what it prints. A pipe that cannot be opened or a status other
// than 0 is put into the returned text, so the caller's comparison fails with the reason in view.
std::string Output(const std::string& command) {
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return "no pipe";
  std::string out;
  char buffer[512];
  while (fgets(buffer, sizeof buffer, pipe)) out += buffer;
  return pclose(pipe) == 0 ? out : "failed: " + out;
}

// The toolkit's PostScript context takes the table's pages; Ghostscript reads them and finds
// the last row's numbers.
TEST_F(TableTest, ATwoHundredRowTablePrintsToPostScriptThatGhostscriptReads) {
  znTableFrame tableFrame;
  // 199 steps over the range 0 to 199 make a step of 1, so the row with index j shows t = j. The
  // last row holds 199 and its square 39601, the two numbers searched for at the end.
  ASSERT_TRUE(tableFrame.Create(Data(200, 0, 199), znTableDisplayProperties(), wxID_ANY,
                                wxDefaultPosition, wxDefaultSize));
  const wxString path = wxFileName::CreateTempFileName("table-print") + ".ps";
  wxPrintData data;
  data.SetFilename(path);
  data.SetPrintMode(wxPRINT_MODE_FILE);
  wxPostScriptDC dc(data);
  ASSERT_TRUE(dc.IsOk());
  ASSERT_TRUE(dc.StartDoc("Table"));
  wxGridPrintout printout(tableFrame.GetTable(), wxGridPrintout::kAllLabels, "wxGridPrintout");
  // Does by hand what the toolkit's printer does: the context, page size and both resolutions are
  // set before OnPreparePrinting, since the division into pages depends on them. The page numbers
  // are asked for only after it.
  printout.SetDC(&dc);
  wxCoord width = 0, height = 0;
  dc.GetSize(&width, &height);
  printout.SetPageSizePixels(width, height);
  printout.SetPPIScreen(96, 96);
  printout.SetPPIPrinter(dc.GetPPI().x, dc.GetPPI().y);
  printout.OnPreparePrinting();
  int first = 0, last = 0, from = 0, to = 0;
  printout.GetPageInfo(&first, &last, &from, &to);
  EXPECT_GT(last, 1);
  for (int page = first; page <= last && printout.HasPage(page); ++page) {
    dc.StartPage();
    EXPECT_TRUE(printout.OnPrintPage(page));
    dc.EndPage();
  }
  // Ends the document, after which the file can be read by the commands below.
  dc.EndDoc();
  const std::string file = path.utf8_string();
  // The nullpage device interprets each page without writing an image. Errors are sent to the same
  // output and -q silences the rest, so an empty text means that nothing was reported.
  EXPECT_EQ(Output("gs -q -dSAFER -dBATCH -dNOPAUSE -sDEVICE=nullpage '" + file + "' 2>&1"), "");
  const std::string text = Output("ps2ascii '" + file + "'");
  EXPECT_NE(text.find("199.000000"), std::string::npos) << file << "\n" << text.substr(0, 400);
  EXPECT_NE(text.find("39601.000000"), std::string::npos);
  // After a failure the file stays behind, and its path is in the message of the first search.
  if (!HasFailure()) wxRemoveFile(path);
  tableFrame.Destroy();
}

// Pixels: the cells of rows 0 to 2 hold ink, the same size beside them none.
TEST_F(TableTest, ThePainterDrawsTheBoxsCellsAndNothingBesideThem) {
  const auto data = Data(3, 0, 1);
  znTableBox box(wxRealRect(0, 0, 300, 200), data, gobject_ptr());
  znPlotBoxPainter painter;
  // The bitmap is wider than the box of 300, which leaves room on the right for the check that
  // nothing is drawn there.
  wxBitmap bitmap(640, 200, 24);
  {
    // The block ends the drawing context and so releases the bitmap before it is converted to an
    // image.
    wxMemoryDC dc(bitmap);
    dc.SetBackground(*wxWHITE_BRUSH);
    dc.Clear();
    painter.DrawTable(box, dc, wxSize(300, 200), 255, znTableDisplayProperties());
  }
  // The same data and properties must give the window the painter has just drawn with; the count
  // of 1 at the end confirms that no second one was made.
  znTable* table = painter.Tables().WindowFor(data, znTableDisplayProperties());
  ASSERT_NE(table, nullptr);
  const wxImage image = bitmap.ConvertToImage();
  // Counts the pixels dark in both red and green, so the white background does not count.
  const auto ink = [&](const wxRect& r) {
    int dark = 0;
    for (int y = r.y; y < r.GetBottom(); ++y)
      for (int x = r.x; x < r.GetRight(); ++x)
        if (image.GetRed(x, y) < 128 && image.GetGreen(x, y) < 128) ++dark;
    return dark;
  };
  const int left = table->GetRowLabelSize(), top = table->GetColLabelSize();
  for (int row = 0; row < 3; ++row) {
    // This is the cell in column 1, after a first column of 80. An inset of 2 on each side keeps
    // the grid lines out: 80 − 4 = 76 wide and 25 − 4 = 21 high.
    const wxRect cell(left + 80 + 2, top + 25 * row + 2, 76, 21);
    EXPECT_GT(ink(cell), 0) << "row " << row;
    // 340 further right starts at left + 422, beyond the three columns, which end at left + 240,
    // and beyond the box.
    EXPECT_EQ(ink(wxRect(cell.x + 340, cell.y, cell.width, cell.height)), 0) << "row " << row;
  }
  EXPECT_EQ(painter.Tables().WindowCount(), 1u);
}

// On a device at twice the scale the cells are twice as large, and the grid is as it was after.
TEST_F(TableTest, TheBoxsScaleEnlargesItsCellsOnlyWhileItDraws) {
  const auto data = Data(3, 0, 1);
  znTableBox box(wxRealRect(0, 0, 600, 400), data, gobject_ptr());
  znPlotBoxPainter painter;
  // Fetched before any drawing, so the sizes and the font noted below are those the grid must have
  // again afterwards.
  znTable* table = painter.Tables().WindowFor(data, znTableDisplayProperties());
  ASSERT_NE(table, nullptr);
  const int left = table->GetRowLabelSize(), top = table->GetColLabelSize();
  const int row = table->GetRowSize(0), column = table->GetColSize(1);
  const double points = table->GetDefaultCellFont().GetFractionalPointSize();
  // Draws the same box at the given scale on a new white bitmap. The inner block releases the
  // bitmap before the conversion.
  const auto draw = [&](double scale) {
    box.scale = scale;
    wxBitmap bitmap(640, 400, 24);
    {
      wxMemoryDC dc(bitmap);
      dc.SetBackground(*wxWHITE_BRUSH);
      dc.Clear();
      painter.DrawTable(box, dc, wxSize(600, 400), 255, znTableDisplayProperties());
    }
    return bitmap.ConvertToImage();
  };
  const auto ink = [](const wxImage& image, const wxRect& r) {
    int dark = 0;
    for (int y = r.y; y < r.GetBottom(); ++y)
      for (int x = r.x; x < r.GetRight(); ++x)
        if (image.GetRed(x, y) < 128 && image.GetGreen(x, y) < 128) ++dark;
    return dark;
  };
  // The last row's cell of d1 at twice the size lies below the whole table at its own size.
  const wxRect doubled(2 * (left + column) + 4, 2 * (top + 2 * row) + 4, 2 * column - 8,
                       2 * row - 8);
  // Makes sure the place is a fair one: with rows of 25 it starts at 2 · top + 104, while the
  // table at its own size ends at top + 75.
  ASSERT_GT(doubled.y, top + 3 * row);
  // The same rectangle is looked at twice: blank at scale 1, and at scale 2 holding the square for
  // t = 1.
  EXPECT_EQ(ink(draw(1.0), doubled), 0);
  EXPECT_GT(ink(draw(2.0), doubled), 0);
  // The painter shares this one grid between drawings, so a scale left in its labels, cells or
  // font would distort the next one.
  EXPECT_EQ(table->GetRowLabelSize(), left);
  EXPECT_EQ(table->GetColLabelSize(), top);
  EXPECT_EQ(table->GetRowSize(0), row);
  EXPECT_EQ(table->GetColSize(1), column);
  EXPECT_EQ(table->GetDefaultCellFont().GetFractionalPointSize(), points);
}

}  // namespace znTable_test
