// Table text and HTML of the selection, and the table's pagination and page drawing.
#include "toolkit/wxGridEx.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <wx/bitmap.h>
#include <wx/dcmemory.h>
#include <wx/frame.h>
#include <wx/image.h>
#include <wx/settings.h>

#include "toolkit/tests/support/RunCommand.h"
#include "toolkit/tests/support/TemporaryFolder.h"
#include "toolkit/wxGridPrintout.h"

namespace {

// Prints the text of every th and td, one a line, as Python's HTML parser reads them.
const char* const kGridHtmlReader = R"PY(
import html.parser, sys
class Cells(html.parser.HTMLParser):
    def __init__(self):
        super().__init__(convert_charrefs=True)
        self.cell = None
    def handle_starttag(self, tag, attrs):
        if tag in ('th', 'td'):
            self.cell = ''
    def handle_endtag(self, tag):
        if tag in ('th', 'td'):
            print(tag + ':' + self.cell.replace('\xa0', '<nbsp>'))
            self.cell = None
    def handle_data(self, data):
        if self.cell is not None:
            self.cell += data
Cells().feed(open(sys.argv[1], encoding='utf-8').read())
)PY";

class GridExTest : public ::testing::Test {
 protected:
  void SetUp() override {
    frame = new wxFrame(nullptr, wxID_ANY, "grid", wxDefaultPosition, wxSize(600, 400));
    // The frame is the grid's parent and owns it, so destroying the frame in TearDown takes the
    // grid along.
    grid = new wxGridEx(frame, wxID_ANY);
  }
  void TearDown() override { frame->Destroy(); }
  void Fill(int rows, int cols) {
    // wxGrid allows CreateGrid once per grid, so Fill can be called only once for each grid.
    grid->CreateGrid(rows, cols);
    for (int r = 0; r < rows; ++r)
      for (int c = 0; c < cols; ++c) grid->SetCellValue(r, c, wxString::Format("r%dc%d", r, c));
  }

  wxFrame* frame = nullptr;
  wxGridEx* grid = nullptr;
};

TEST_F(GridExTest, TheSelectionGivesTabbedLinesAndAnHtmlTableOfItsCells) {
  Fill(4, 5);
  grid->SetColLabelValue(0, "a<b");
  grid->SetColLabelValue(3, "");
  grid->SetCellValue(1, 1, "x & <y>");
  grid->SetCellValue(2, 2, "");
  EXPECT_EQ(grid->GetHTML(), "");
  EXPECT_EQ(grid->GetText(false), "");
  // Both corners are included, so this selects the four cells of rows 1 and 2 in columns 1 and 2.
  grid->SelectBlock(1, 1, 2, 2);
  // The empty cell (2, 2) still gets its tab, which keeps the columns aligned when pasted, and no
  // newline follows the last row.
  EXPECT_EQ(grid->GetText(false), "x & <y>\tr1c2\nr2c1\t");
  // With true the text starts at cell (0, 0) and covers full rows, whatever is selected.
  EXPECT_TRUE(grid->GetText(true).StartsWith("r0c0\tr0c1\tr0c2\tr0c3\tr0c4\nr1c0\t"));

  const wxString html = grid->GetHTML();
  EXPECT_TRUE(
      html.StartsWith("<html>\n<body>\n<table border=\"1\" cellspacing=\"0\" "
                      "cellpadding=\"5\">\n<tr>\n"));
  EXPECT_TRUE(html.EndsWith("</table>\n</body>\n</html>\n"));
  TemporaryFolder folder;
  folder.Write("reader.py", kGridHtmlReader);
  folder.Write("table.html", std::string(html.utf8_str()));
  int status = 0;
  // Reading the table with a real parser shows that the markup characters were escaped: a bare <
  // in "a<b" or "<y>" could be taken for a tag and lose text.
  const auto cells = Lines(
      RunCommand("python3 " + folder.File("reader.py") + " " + folder.File("table.html"), &status));
  ASSERT_EQ(status, 0);
  // The headings are those of all five columns, though the selection spans two. The emptied
  // heading and the emptied cell come out as non-breaking spaces.
  const std::vector<std::string> expected = {"th:a<b",    "th:B",    "th:C",
                                             "th:<nbsp>", "th:E",    "td:x & <y>",
                                             "td:r1c2",   "td:r2c1", "td:<nbsp>"};
  EXPECT_EQ(cells, expected);
}

TEST_F(GridExTest, RenderDrawsCellsAndLabelsIntoAnyContext) {
  Fill(3, 3);
  grid->SetRowLabelSize(40);
  grid->SetColLabelSize(20);
  for (int c = 0; c < 3; ++c) grid->SetColSize(c, 60);
  for (int r = 0; r < 3; ++r) grid->SetRowSize(r, 30);
  grid->SetCellBackgroundColour(1, 1, wxColour(250, 0, 0));
  // Emptied so that the pixel sampled in this cell cannot fall on a letter.
  grid->SetCellValue(1, 1, "");
  wxBitmap bitmap(300, 200, 24);
  {
    wxMemoryDC dc(bitmap);
    dc.SetBackground(*wxWHITE_BRUSH);
    dc.Clear();
    // The table is 40 + 3 * 60 = 220 wide and 20 + 3 * 30 = 110 high, so it fits the 300 by 200
    // area, and the sampled pixels follow directly from the sizes set above.
    grid->Render(dc, 0, 0, 300, 200);
  }
  const wxImage image = bitmap.ConvertToImage();
  // Asked of the system because the theme decides this colour.
  const wxColour face = wxSystemSettings::GetColour(wxSYS_COLOUR_BTNFACE);
  // Cell (1, 1) starts at the labels' sizes plus one cell each way.
  EXPECT_EQ(image.GetRed(40 + 60 + 20, 20 + 30 + 15), 250);
  EXPECT_EQ(image.GetGreen(40 + 60 + 20, 20 + 30 + 15), 0);
  // The label strips are in the button face colour, away from their texts.
  EXPECT_EQ(image.GetRed(5, 20 + 30 + 3), face.Red());
  EXPECT_EQ(image.GetRed(40 + 3, 5), face.Red());
}

class GridPrintoutTest : public GridExTest {
 protected:
  // A page of 600 x 400 device pixels at screen resolution: 500 x 300 usable grid pixels.
  void Prepare(wxGridPrintout& printout, wxDC& dc) {
    // The DC, page size and resolutions have to be in place before OnPreparePrinting, which works
    // out the pages from them. Equal resolutions make a grid pixel one device pixel, and margins
    // of 50 on each side leave 600 - 100 by 400 - 100. The printout keeps only a pointer to the
    // DC, so the DC must stay alive while pages are drawn.
    printout.SetDC(&dc);
    printout.SetPageSizePixels(600, 400);
    printout.SetPPIScreen(96, 96);
    printout.SetPPIPrinter(96, 96);
    printout.OnPreparePrinting();
  }
  // Fill comes first because sizes can be set only for rows and columns that exist.
  void Layout(int rows, int cols, int colWidth, int rowHeight) {
    Fill(rows, cols);
    grid->SetRowLabelSize(50);
    grid->SetColLabelSize(30);
    for (int c = 0; c < cols; ++c) grid->SetColSize(c, colWidth);
    for (int r = 0; r < rows; ++r) grid->SetRowSize(r, rowHeight);
  }
};

TEST_F(GridPrintoutTest, ALargeTableRunsAcrossColumnBandsFirst) {
  // Four columns of 100 beside the 50 of the row labels fit 500; five rows of 50 below the 30 of
  // the column labels fit 300.
  Layout(10, 12, 100, 50);
  wxBitmap page(600, 400, 24);
  wxMemoryDC dc(page);
  dc.SetBackground(*wxWHITE_BRUSH);
  dc.Clear();
  wxGridPrintout printout(grid, wxGridPrintout::kAllLabels, "wxGridPrintout");
  Prepare(printout, dc);
  EXPECT_EQ(printout.GetPageWidth(), 500);
  EXPECT_EQ(printout.GetPageHeight(), 300);
  // Twelve columns at four a band make three bands across, and ten rows at five a band make two
  // down: 3 * 2 = 6 pages.
  EXPECT_EQ(printout.GetPageCount(), 6);
  int minPage, maxPage, from, to;
  printout.GetPageInfo(&minPage, &maxPage, &from, &to);
  EXPECT_EQ(maxPage, 6);
  wxGridPrintout::PageLayout layout;
  // Pages 1 to 3 cover rows 0 to 4, going across the columns, so page 4 returns to column 0 with
  // the second band of rows. The end values are one past the last row or column.
  ASSERT_TRUE(printout.GetPageLayout(4, layout));
  EXPECT_EQ(layout.firstCol, 0);
  EXPECT_EQ(layout.endCol, 4);
  EXPECT_EQ(layout.firstRow, 5);
  EXPECT_EQ(layout.endRow, 10);
  EXPECT_TRUE(layout.colLabels);
  EXPECT_TRUE(layout.rowLabels);
  ASSERT_TRUE(printout.OnPrintPage(4));
  EXPECT_FALSE(printout.DrawPage(dc, 7));
  // Releases the bitmap so that it can be read, and so that it can be selected into the second DC
  // below; a bitmap may be in only one memory DC at a time.
  dc.SelectObject(wxNullBitmap);
  // Both label strips are grey, and the margin stays white.
  const wxImage image = page.ConvertToImage();
  // (Points away from the label texts and the cell outlines, 50 pixels of margin added.)
  EXPECT_EQ(image.GetRed(50 + 5, 50 + 45), 192);
  EXPECT_EQ(image.GetRed(50 + 60, 50 + 5), 192);
  // This is 10 pixels right of the row labels, which end at 50 + 50, and 15 below the column
  // labels, which end at 50 + 30, so it lies inside the page's first cell.
  EXPECT_EQ(image.GetRed(50 + 60, 50 + 45), 255);
  EXPECT_EQ(image.GetRed(20, 20), 255);

  // Labels only on the first band of each direction.
  wxGridPrintout firstOnly(grid, wxGridPrintout::kColLabelsFirst | wxGridPrintout::kRowLabelsFirst,
                           "t");
  wxMemoryDC other(page);
  Prepare(firstOnly, other);
  // Page 4 opens the second band of rows but lies in the first band of columns, so it loses the
  // column labels and keeps the row labels.
  ASSERT_TRUE(firstOnly.GetPageLayout(4, layout));
  EXPECT_FALSE(layout.colLabels);
  EXPECT_TRUE(layout.rowLabels);
}

TEST_F(GridPrintoutTest, PaginationEndsForEverySize) {
  struct Case {
    int rows, cols, colWidth, rowHeight, pages;
  };
  // A band must take at least one row or column even when that is larger than the page, or the
  // pagination would not advance. Three rows of 900 on a height of 300 therefore give three pages,
  // and a single cell of 5000 by 5000 gives one.
  const Case cases[] = {
      {3, 3, 50, 20, 1},
      // Wider than the page beside the labels: each column on a band of its own.
      {2, 3, 700, 20, 3},
      {3, 2, 50, 900, 3},
      {1, 1, 5000, 5000, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.colWidth);
    // Each case needs a fresh grid because Layout creates the cells. The earlier grids stay
    // children of the frame and go with it.
    grid = new wxGridEx(frame, wxID_ANY);
    Layout(c.rows, c.cols, c.colWidth, c.rowHeight);
    wxBitmap page(600, 400, 24);
    wxMemoryDC dc(page);
    wxGridPrintout printout(grid, wxGridPrintout::kAllLabels, "t");
    Prepare(printout, dc);
    EXPECT_EQ(printout.GetPageCount(), c.pages);
    // The last page must print and the one after it must be refused, which pins the count from
    // both sides.
    EXPECT_TRUE(printout.OnPrintPage(c.pages));
    EXPECT_FALSE(printout.HasPage(c.pages + 1));
    EXPECT_FALSE(printout.DrawPage(dc, c.pages + 1));
  }
}

TEST(GridPrintoutWrapTest, ThreeShortWordsInANarrowCellTakeThreeLines) {
  wxBitmap bitmap(10, 10, 24);
  // Serves only to measure text, so the bitmap's size does not matter.
  wxMemoryDC dc(bitmap);
  dc.SetFont(*wxNORMAL_FONT);
  const int ab = dc.GetTextExtent("ab ").x;
  const int cd = dc.GetTextExtent("cd ").x;
  const int ef = dc.GetTextExtent("ef ").x;
  // One pixel less than the narrower pair of neighbours, so no two words share a line. If each
  // word took 20 pixels with its space, the limit would be 39.
  const int narrow = std::min(ab + cd, cd + ef) - 1;
  // Each word must still fit by itself, or the wrapping would be tested on words wider than the
  // cell. This depends on the font, so it is checked before going on.
  ASSERT_GE(narrow, std::max({ab, cd, ef}));
  const auto lines = wxGridPrintout::WrapCellText(dc, "ab cd ef", narrow);
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0], "ab ");
  EXPECT_EQ(lines[2], "ef ");
  // With 1000 pixels to spare, only the newline can break the text. The line before it ends in a
  // space, as the wrapped lines do.
  const auto wide = wxGridPrintout::WrapCellText(dc, "ab cd\nef", 1000);
  ASSERT_EQ(wide.size(), 2u);
  EXPECT_EQ(wide[0], "ab cd ");
}

}  // namespace
