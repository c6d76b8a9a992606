// Printing a real view through a PostScript file printer: each item once, no highlight, no
// file beside the program, the print modes chosen by transparency, the preview's zoom and the
// page setup.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <wx/generic/printps.h>
#include <wx/print.h>

#include "document/items/znDisplayProperties.h"
#include "toolkit/tests/support/RunCommand.h"
#include "toolkit/tests/support/TemporaryFolder.h"
#include "toolkit/wxPageSetupDialogDataEx.h"
#include "toolkit/wxPrintPreviewEx.h"
#include "view/tests/support/FigureViewTest.h"
#include "view/znDrawViewPrintout.h"
#include "view/znExportDialogs.h"

namespace {

// Prints to a PostScript file without a dialog, and answers the page setup as told.
class FilePrinter : public znExportDialogs {
 public:
  bool AskImageExport(wxWindow*, wxString&, int&, int&) override { return false; }
  wxString AskSaveFile(wxWindow*, const wxString&, const wxString&) override { return {}; }
  bool AskPageSetup(wxWindow*, wxPageSetupDialogDataEx& data) override {
    ++pageSetups;
    // Only a confirmed setup touches the data; a refused one hands it back as it came. The margin
    // of 20 by 20 is what the page setup test later looks for in the document.
    if (pageSetupOk) data.SetMarginTopLeft(wxPoint(20, 20));
    return pageSetupOk;
  }
  bool Print(wxWindow*, wxPrintout& printout, wxPrintDialogData& data, bool& cancelled) override {
    // A printout of another type adds a title but no mode, so the two lists share indexes only
    // while figures alone are printed.
    if (auto* figure = dynamic_cast<znDrawViewPrintout*>(&printout))
      modes.push_back(figure->GetMode());
    titles.push_back(printout.GetTitle());
    // The file mode and name go in before the printer is built, because wxPrinter copies the
    // dialog data in its constructor.
    data.GetPrintData().SetPrintMode(wxPRINT_MODE_FILE);
    data.GetPrintData().SetFilename(file);
    wxPostScriptPrinter printer(&data);
    // A print that fails is reported through the result alone, not as a cancel.
    cancelled = false;
    return printer.Print(nullptr, &printout, false);
  }
  wxString file;
  std::vector<int> modes;
  std::vector<wxString> titles;
  int pageSetups = 0;
  bool pageSetupOk = true;
};

class PrintTest : public FigureViewTest {
 protected:
  void SetUp() override {
    FigureViewTest::SetUp();
    // A fatal assertion in the base SetUp returns only from that function, so the failure has to
    // be checked here before the view is used.
    if (HasFatalFailure()) return;
    auto fake = std::make_unique<FilePrinter>();
    // The plain pointer is taken before ownership moves to the installed dialogs; it is good until
    // TearDown puts the previous ones back.
    printer = fake.get();
    previous = znExportDialogs::Install(std::move(fake));
    // Without the grid's pictures the files stay small.
    view->majorGridProperties.SetVisible(false);
    view->minorGridProperties.SetVisible(false);
  }
  void TearDown() override {
    znExportDialogs::Install(std::move(previous));
    FigureViewTest::TearDown();
  }
  // A triangle inside the page as the screen shows it.
  void Triangle() {
    wxRect page, printable;
    ASSERT_TRUE(view->GetPageRects(page, printable));
    const wxPoint o = page.GetTopLeft();
    // Corners are fractions of the page, so they stay inside it for any paper: on a page 100 wide
    // they lie 20, 80 and 50 from its left edge.
    corners[0] = PointAt(o + wxPoint(page.width / 5, page.height / 5));
    corners[1] = PointAt(o + wxPoint(page.width * 4 / 5, page.height / 5));
    corners[2] = PointAt(o + wxPoint(page.width / 2, page.height * 3 / 5));
    // The remainder closes the figure: the sides run 0 to 1, 1 to 2 and 2 to 0.
    for (int i = 0; i < 3; ++i)
      sides[i] = document->AddLineSegment(corners[i], corners[(i + 1) % 3]);
    Paint();
  }
  // The PostScript of a print, without the lines that name the time.
  std::string PrintToFile(const std::string& name) {
    printer->file = folder.File(name);
    wxCommandEvent print(wxEVT_MENU, wxID_PRINT);
    view->ProcessEvent(print);
    // A file that was not written reads as an empty string, which is why a test checks that its
    // text is not empty before comparing.
    std::ifstream in(folder.File(name), std::ios::binary);
    std::ostringstream read;
    read << in.rdbuf();
    // A page printed through a bitmap is megabytes of hexadecimal, which std::regex takes
    // twenty seconds over under ASan.
    std::string text = read.str();
    const std::string stamp = "%%CreationDate:";
    // After an erase the search resumes at the same place, where the following line has moved up.
    // Two prints made at different seconds then compare equal.
    for (std::size_t at = text.find(stamp); at != std::string::npos; at = text.find(stamp, at)) {
      const std::size_t end = text.find('\n', at);
      if (end == std::string::npos) break;
      text.erase(at, end + 1 - at);
    }
    return text;
  }
  // Counts plain substrings, also inside longer words and in the PostScript prologue, so the tests
  // compare a count with that of another print where the exact number matters.
  static int Count(const std::string& text, const std::string& what) {
    int n = 0;
    for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1))
      ++n;
    return n;
  }

  TemporaryFolder folder;
  FilePrinter* printer = nullptr;
  std::unique_ptr<znExportDialogs> previous;
  std::shared_ptr<znItem> corners[3];
  std::shared_ptr<znItem> sides[3];
};

TEST_F(PrintTest, EachItemIsPrintedOnceAndASelectedOneWithoutHighlight) {
  // The print without a triangle gives the number of "lineto" that the page has anyway; the three
  // sides are counted on top of it.
  const std::string empty = PrintToFile("empty.ps");
  Triangle();
  const std::string plain = PrintToFile("plain.ps");
  document->SelectAll();
  sides[0]->highlight = 13;
  Paint();
  const std::string selected = PrintToFile("selected.ps");
  ASSERT_FALSE(plain.empty());
  // Three sides, one line each.
  EXPECT_EQ(Count(plain, "lineto"), Count(empty, "lineto") + 3);
  EXPECT_EQ(selected, plain);
  EXPECT_TRUE(sides[1]->IsSelected());
  EXPECT_EQ(sides[0]->highlight, 13);
  int status = 0;
  // Ghostscript interprets the whole page and draws it nowhere, so a nonzero status means
  // malformed PostScript; its messages are caught for the failure text.
  const std::string gs = RunCommand(
      "gs -q -dSAFER -dBATCH -dNOPAUSE -sDEVICE=nullpage '" + folder.File("plain.ps") + "' 2>&1",
      &status);
  EXPECT_EQ(status, 0) << gs;
  ASSERT_EQ(printer->modes.size(), 3u);
  // Index 1 is the plain triangle, printed between the empty page and the selected figure.
  EXPECT_EQ(printer->modes[1], 2);
  EXPECT_EQ(printer->titles[1], view->GetTitle());
}

TEST_F(PrintTest, ATransparentFigurePrintsThroughMemoryAndLeavesNoFileBehind) {
  // A small paper keeps the page's bitmap small.
  document->pageSetup.SetPaperId(wxPAPER_A6);
  document->pageSetup.SetPaperSize(wxSize(105, 148));
  document->pageSetup.GetPrintData().SetPaperId(wxPAPER_A6);
  // The paper must be set first, since the corners are computed from the page rectangles.
  Triangle();
  const std::string direct = PrintToFile("direct.ps");
  const auto circle = document->AddCircle(corners[0], corners[1]);
  ASSERT_NE(circle, nullptr);
  znDisplayProperties faded;
  faded.SetTransparency(50);
  circle->SetDisplayProperties(faded);
  ASSERT_EQ(view->HasTransparency(), 1);
  TemporaryFolder working;
  const std::filesystem::path before = std::filesystem::current_path();
  // With an empty folder as the working one, any file written under a bare name shows up there.
  // The old folder is restored before the checks, so a failing assertion cannot leave the process
  // inside it.
  std::filesystem::current_path(working.Path());
  const std::string throughBitmap = PrintToFile("bitmap.ps");
  std::filesystem::current_path(before);
  EXPECT_TRUE(std::filesystem::is_empty(working.Path()));
  ASSERT_EQ(printer->modes.size(), 2u);
  EXPECT_EQ(printer->modes[0], 2);
  EXPECT_EQ(printer->modes[1], 1);
  // The page is one picture: no line of its own.
  EXPECT_GT(Count(direct, "lineto"), Count(throughBitmap, "lineto"));
  EXPECT_GT(Count(throughBitmap, "image"), 0);
  int status = 0;
  const std::string gs = RunCommand(
      "gs -q -dSAFER -dBATCH -dNOPAUSE -sDEVICE=nullpage '" + folder.File("bitmap.ps") + "' 2>&1",
      &status);
  EXPECT_EQ(status, 0) << gs;
}

TEST_F(PrintTest, APreviewZoomLaysTheGridOutAgainAndPreviewsInModeZero) {
  Triangle();
  std::unique_ptr<wxPrintPreviewEx> preview(view->MakePrintPreview());
  ASSERT_NE(preview, nullptr);
  auto* shown = dynamic_cast<znDrawViewPrintout*>(preview->GetPrintout());
  auto* printed = dynamic_cast<znDrawViewPrintout*>(preview->GetPrintoutForPrinting());
  ASSERT_NE(shown, nullptr);
  ASSERT_NE(printed, nullptr);
  EXPECT_EQ(shown->GetMode(), 0);
  EXPECT_EQ(printed->GetMode(), 2);
  // Cleared just before the zoom, so that the flag seen afterwards comes from the zoom.
  view->gridDirty = false;
  preview->SetZoom(50);
  EXPECT_TRUE(view->gridDirty);
}

TEST_F(PrintTest, ConfirmingThePageSetupMarksTheDocumentModifiedAndStoresNoStep) {
  ForgetSteps();
  document->Modify(false);
  printer->pageSetupOk = false;
  wxCommandEvent setup(wxEVT_MENU, wxID_PRINT_SETUP);
  view->ProcessEvent(setup);
  EXPECT_FALSE(document->IsModified());
  printer->pageSetupOk = true;
  view->ProcessEvent(setup);
  // Both requests reached the dialog, so the unmodified document after the first is due to the
  // refusal and not to an event nobody handled.
  EXPECT_EQ(printer->pageSetups, 2);
  EXPECT_TRUE(document->IsModified());
  EXPECT_EQ(document->pageSetup.GetMarginTopLeft(), wxPoint(20, 20));
  EXPECT_TRUE(TakeSteps().empty());
}

}  // namespace
