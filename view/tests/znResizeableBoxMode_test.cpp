// The box tools over a real view: their commands replace the mode stack, a dragged rectangle
// (Shift: a square) asks its dialog and adds the box as one step, Cancel makes and stores
// nothing, the text tool's box is at least 80 by 24 pixels at zoom 1 and smaller than a Letter
// page, and after one rectangle the select mode is current. Placed pictures with an alpha
// channel count as transparency.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include <wx/filedlg.h>
#include <wx/filename.h>
#include <wx/image.h>
#include <wx/testing.h>
#include <wx/xrc/xmlres.h>

#include "document/items/znItemVisitor.h"
#include "document/items/znPicture.h"
#include "document/items/znPlotBox.h"
#include "document/items/znPlotData.h"
#include "document/items/znTableBox.h"
#include "document/items/znText.h"
#include "render/geometry/znViewGeometry.h"
#include "view/modes/znBoxContentDialogs.h"
#include "view/modes/znCursorTable.h"
#include "view/modes/znModeId.h"
#include "view/modes/znPictureMode.h"
#include "view/modes/znTextMode.h"
#include "view/tests/support/DrawModeTest.h"
#include "view/znHasAlphaVisitor.h"

namespace znResizeableBoxMode_test {

// Runs the box-drawing tools in a real view by sending their menu commands and simulated drags,
// then checks the boxes in the document, the steps recorded and the mode left current. The fixture
// installs a fake for the text, plot and table dialogs, while the picture tool's file dialog is
// answered through the toolkit's modal hook. A visitor collects the boxes, whose page rectangles
// are converted back to pixels, so expectations can be written in the same units as the drags.
// Tests that draw several times remove each box first, because the collection covers the whole
// document.
class BoxCensus final : public znItemVisitor {
 public:
  void VisitPicture(znPicture&, const znItemHandle& item) override { boxes.push_back(item.lock()); }
  void VisitPlotBox(znPlotBox&, const znItemHandle& item) override { boxes.push_back(item.lock()); }
  void VisitTableBox(znTableBox&, const znItemHandle& item) override {
    boxes.push_back(item.lock());
  }
  void VisitText(znText&, const znItemHandle& item) override { boxes.push_back(item.lock()); }
  std::vector<std::shared_ptr<znItem>> boxes;
};

// Answers each dialog as told and keeps what it was given.
class FakeDialogs final : public znBoxContentDialogs {
 public:
  bool EditNewText(const wxRealRect& page, const wxRect& device, wxString& html) override {
    ++asked;
    textPage = page;
    textDevice = device;
    // The caller's string is written only on OK, so a cancelled dialog leaves it as it was.
    if (ok) html = text;
    return ok;
  }
  bool RunForNewPlot(znDoc&, znPlotData& data) override { return Fill(data); }
  bool RunForNewTable(znDoc&, znPlotData& data) override { return Fill(data); }
  // Plot and table share this answer. The call is counted before the result is decided, so a
  // cancelled dialog still shows up in the count.
  bool Fill(znPlotData& data) {
    ++asked;
    if (ok) data.variable = "t";
    return ok;
  }
  bool ok = true;
  wxString text = "<html><body>\r\nHello</body></html>";
  int asked = 0;
  wxRealRect textPage;
  wxRect textDevice;
};

// The toolkit's file dialog, answered with a path; what it was shown with is kept.
class ChooseFile : public wxExpectModal<wxFileDialog> {
 public:
  ChooseFile(const wxString& path, int id, wxString* shownMessage, int* shownFilter)
      : wxExpectModal<wxFileDialog>(path, id), message(shownMessage), filter(shownFilter) {}

 protected:
  // The hook is const, so what it sees goes out through the two pointers, which must outlive the
  // dialog call. The base call then sets the path and returns the chosen button id.
  int OnInvoked(wxFileDialog* dialog) const override {
    *message = dialog->GetMessage();
    *filter = dialog->GetFilterIndex();
    return wxExpectModal<wxFileDialog>::OnInvoked(dialog);
  }
  wxString* message;
  int* filter;
};

class ResizeableBoxModeTest : public DrawModeTest {
 protected:
  void SetUp() override {
    DrawModeTest::SetUp();
    // A fatal assertion in the base SetUp only returns from that function, so without this check
    // the lines below could use a view that was never made.
    if (HasFatalFailure()) return;
    auto fake = std::make_unique<FakeDialogs>();
    // Ownership moves away in the next statement, so the plain pointer has to be taken first. It
    // may be used only until TearDown.
    dialogs = fake.get();
    znBoxContentDialogs::Install(std::move(fake));
    // The smallest text box is stated in pixels at zoom 1, so the zoom is fixed here and only the
    // pan is kept.
    view->GetGeometry()->SetZoomAndPan(ZQReal(1), view->GetGeometry()->GetPan());
  }
  void TearDown() override {
    // The dialogs are installed through a static call and not per view, so the fake is taken out
    // here lest it answer in a later test.
    znBoxContentDialogs::Install(nullptr);
    DrawModeTest::TearDown();
  }
  // The event is handled before ProcessEvent returns, so the tool is current when this ends. Steps
  // recorded so far are dropped, which leaves TakeSteps with those of the drag that follows.
  void Command(const char* name) {
    wxCommandEvent command(wxEVT_MENU, wxXmlResource::GetXRCID(name));
    view->ProcessEvent(command);
    ForgetSteps();
  }
  std::vector<std::shared_ptr<znItem>> Boxes() {
    BoxCensus census;
    document->Accept(census, false);
    return census.boxes;
  }
  // The box's page rectangle in the view's pixels: its corners, both included.
  wxRect DeviceBox(const std::shared_ptr<znItem>& item) {
    const wxRealRect r = std::dynamic_pointer_cast<znResizeableBox>(item)->GetRect();
    const wxPoint p = view->GetGeometry()->PageToDevice(s_point(r.x, r.y));
    const wxPoint q = view->GetGeometry()->PageToDevice(s_point(r.x + r.width, r.y + r.height));
    // The rectangle made from two points includes both of them, so its size is one more than their
    // difference: corners (150, 100) and (300, 200) give 151 by 101.
    return wxRect(p, q);
  }
  // A picture file of 4 by 4 pixels, with an alpha channel or without.
  wxString PictureFile(bool alpha) {
    // Image handlers are registered for the whole process, so PNG is added only when an earlier
    // test has not done it. The toolkit owns the handler from then on.
    if (!wxImage::FindHandler(wxBITMAP_TYPE_PNG)) wxImage::AddHandler(new wxPNGHandler);
    wxImage image(4, 4);
    image.SetRGB(wxRect(0, 0, 4, 4), 200, 40, 40);
    if (alpha) {
      image.InitAlpha();
      // One fully transparent pixel is enough, since the channel starts out opaque everywhere
      // else.
      image.SetAlpha(0, 0, 0);
    }
    // CreateTempFileName already creates an empty file under the name without the extension, so
    // each picture leaves two files on disk.
    const wxString path = wxFileName::CreateTempFileName("quirelle-box-mode") + ".png";
    EXPECT_TRUE(image.SaveFile(path, wxBITMAP_TYPE_PNG));
    files.push_back(path);
    return path;
  }
  ~ResizeableBoxModeTest() override {
    for (const wxString& file : files) {
      wxRemoveFile(file);
      // Cutting the name at its last dot gives back the empty temporary file that reserved it.
      wxRemoveFile(file.BeforeLast('.'));
    }
  }

  FakeDialogs* dialogs = nullptr;
  std::vector<wxString> files;
};

TEST_F(ResizeableBoxModeTest, EachCommandReplacesTheStackWithItsTool) {
  struct Case {
    const char* command;
    int id;
    const char* prompt;
    int cursor;
  };
  for (const Case& c :
       {Case{"DRAW_TEXT_MODE", kTextModeId, "Inserting Text", znCursorTable::kText},
        Case{"DRAW_PICTURE_MODE", kPictureModeId, "Inserting Picture", znCursorTable::kPicture},
        Case{"DRAW_PLOT_MODE", kPlotModeId, "Inserting Plot", znCursorTable::kPlot},
        Case{"DRAW_TABLE_MODE", kTableModeId, "Inserting Table", znCursorTable::kTable}}) {
    SCOPED_TRACE(c.command);
    view->SetSelectMode();
    // A second mode is put on the stack first. Only then does a size of 1 after the tool's command
    // show that the stack was replaced and not pushed onto.
    Command("VIEW_TOGGLE_SHOW");
    ASSERT_EQ(view->modes.size(), 2u);
    Command(c.command);
    EXPECT_EQ(view->GetCurrentModeId(), c.id);
    EXPECT_EQ(view->modes.size(), 1u);
    EXPECT_EQ(frame->prompts.back(), c.prompt);
    EXPECT_EQ(view->CurrentMode()->GetCursor(), znCursorTable::Get()->GetCursor(c.cursor));
    // The menu item's check mark is asked for through the same update event that the toolkit
    // sends, and must be set while the tool is current.
    wxUpdateUIEvent update(wxXmlResource::GetXRCID(c.command));
    view->ProcessEvent(update);
    EXPECT_TRUE(update.GetChecked());
  }
}

// The drag covers 31 by 11 pixels, below the minimum both ways. Dragged in either direction, the
// box must keep (100, 120) as its top left corner and grow to the right and down.
TEST_F(ResizeableBoxModeTest, ASmallTextDragGrowsToEightyByTwentyFourFromItsTopLeftEitherWay) {
  for (const bool upLeft : {false, true}) {
    SCOPED_TRACE(upLeft);
    Command("DRAW_TEXT_MODE");
    const wxPoint topLeft(100, 120), bottomRight(130, 130);
    if (upLeft)
      DragFromTo(bottomRight, topLeft);
    else
      DragFromTo(topLeft, bottomRight);
    EXPECT_EQ(view->GetCurrentModeId(), kSelectModeId);
    EXPECT_EQ(TakeSteps(), (std::vector<wxString>{"Add Text"}));
    const auto boxes = Boxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(DeviceBox(boxes[0]), wxRect(100, 120, 80, 24));
    EXPECT_EQ(dialogs->textDevice.GetSize(), wxSize(80, 24));
    const wxRealRect page = std::dynamic_pointer_cast<znText>(boxes[0])->GetRect();
    // The dialog must have been given the page rectangle after it grew, the same one the box gets,
    // or the text would be laid out for another width.
    EXPECT_NEAR(dialogs->textPage.x, page.x, 1e-9);
    EXPECT_NEAR(dialogs->textPage.y, page.y, 1e-9);
    EXPECT_NEAR(dialogs->textPage.width, page.width, 1e-9);
    EXPECT_NEAR(dialogs->textPage.height, page.height, 1e-9);
    document->itemSet->Remove(boxes[0]);
  }
}

// From (300, 200) to (150, 100) is 151 by 101 pixels with both corners counted, over 80 by 24, so
// only the corners are put in order.
TEST_F(ResizeableBoxModeTest, ALargeTextDragAlreadyBigEnoughKeepsItsRectangle) {
  Command("DRAW_TEXT_MODE");
  DragFromTo({300, 200}, {150, 100});
  const auto boxes = Boxes();
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(DeviceBox(boxes[0]), wxRect(150, 100, 151, 101));
}

TEST_F(ResizeableBoxModeTest, ATextBoxOfALetterPageOrMoreMakesNothingAndAsksNothing) {
  znViewGeometry* geometry = view->GetGeometry();
  // At a quarter of the zoom a page-sized drag needs a quarter of the pixels.
  geometry->Zoom(0.25);
  const s_point origin = geometry->DeviceToPage(wxPoint(50, 50));
  // Beyond the size by a device pixel, whatever the rounding to pixels.
  const double pixel = geometry->DeviceToPageVector(wxSize(1, 1)).x.value;
  struct Case {
    double width, height;
  };
  // The first case is too large by its width alone, the second by its height alone and the third
  // by both, so one side reaching the limit is enough to refuse the box.
  for (const Case& c : {Case{215.9, 100}, Case{100, 279.4}, Case{240, 300}}) {
    SCOPED_TRACE(c.width);
    Command("DRAW_TEXT_MODE");
    const wxPoint far = geometry->PageToDevice(
        s_point(origin.x.value + c.width + pixel, origin.y.value + c.height + pixel));
    DragFromTo({50, 50}, far);
    EXPECT_EQ(view->GetCurrentModeId(), kSelectModeId);
    EXPECT_TRUE(Boxes().empty());
    EXPECT_TRUE(TakeSteps().empty());
    EXPECT_EQ(dialogs->asked, 0);
  }
}

// Two ways to end without a box: the dialog is cancelled, or it is accepted with a body that holds
// nothing but a line break. The count of 2 shows that the dialog did run both times, and the undo
// level of 0 that no step was left open.
TEST_F(ResizeableBoxModeTest, ACancelledOrEmptyTextMakesNothing) {
  dialogs->ok = false;
  Command("DRAW_TEXT_MODE");
  DragFromTo({100, 100}, {200, 160});
  dialogs->ok = true;
  dialogs->text = "<html><body>\r\n</body></html>";
  Command("DRAW_TEXT_MODE");
  DragFromTo({100, 100}, {200, 160});
  EXPECT_EQ(dialogs->asked, 2);
  EXPECT_TRUE(Boxes().empty());
  EXPECT_TRUE(TakeSteps().empty());
  EXPECT_EQ(document->undoLevel, 0);
}

// The cancelled drag comes first, so a box or step it left behind would spoil the counts of the
// accepted one. The second drag runs from the lower right and must still give the rectangle from
// (100, 100), 121 by 81 pixels.
TEST_F(ResizeableBoxModeTest, APlotOrTableIsOneStepOnOkAndNothingOnCancel) {
  struct Case {
    const char* command;
    const char* step;
  };
  for (const Case& c : {Case{"DRAW_PLOT_MODE", "Add Plot"}, Case{"DRAW_TABLE_MODE", "Add Table"}}) {
    SCOPED_TRACE(c.command);
    dialogs->ok = false;
    Command(c.command);
    DragFromTo({100, 100}, {220, 180});
    EXPECT_EQ(view->GetCurrentModeId(), kSelectModeId);
    EXPECT_TRUE(Boxes().empty());
    EXPECT_TRUE(TakeSteps().empty());
    dialogs->ok = true;
    Command(c.command);
    DragFromTo({220, 180}, {100, 100});
    EXPECT_EQ(view->GetCurrentModeId(), kSelectModeId);
    EXPECT_EQ(TakeSteps(), (std::vector<wxString>{c.step}));
    const auto boxes = Boxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(DeviceBox(boxes[0]), wxRect(100, 100, 121, 81));
    document->itemSet->Remove(boxes[0]);
  }
}

// The longer side wins and each axis keeps its own sign. From (200, 100) to (170, 140) the drag is
// 30 left and 40 down, so the corner lands at (160, 140).
TEST_F(ResizeableBoxModeTest, ShiftMakesTheSquareOfTheLargerSideInTheDirectionDragged) {
  struct Case {
    wxPoint from, to, corner;
  };
  for (const Case& c :
       {Case{{100, 100}, {160, 120}, {160, 160}}, Case{{200, 200}, {180, 150}, {150, 150}},
        Case{{200, 100}, {170, 140}, {160, 140}}}) {
    SCOPED_TRACE(c.to.x);
    Command("DRAW_PLOT_MODE");
    DragFromTo(c.from, c.to, 5, wxMOD_SHIFT);
    const auto boxes = Boxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(DeviceBox(boxes[0]), wxRect(c.from, c.corner));
    document->itemSet->Remove(boxes[0]);
  }
}

TEST_F(ResizeableBoxModeTest, AClickWithoutADragMakesNothingAndEndsTheTool) {
  Command("DRAW_TABLE_MODE");
  ClickAt({150, 150});
  EXPECT_EQ(view->GetCurrentModeId(), kSelectModeId);
  EXPECT_EQ(dialogs->asked, 0);
  EXPECT_TRUE(Boxes().empty());
}

TEST_F(ResizeableBoxModeTest, APictureComesFromTheFileDialogAndItsAlphaChannelIsTransparency) {
  wxString message;
  int filter = -1;
  // Cancel makes nothing.
  Command("DRAW_PICTURE_MODE");
  // The modal dialog opens inside the drag, so the drag itself has to be the code that the macro
  // runs under its hook.
  wxTEST_DIALOG(DragFromTo({100, 100}, {180, 160}),
                ChooseFile(PictureFile(false), wxID_CANCEL, &message, &filter));
  EXPECT_EQ(message, "Select Image File");
  EXPECT_EQ(filter, znPictureMode::kAllFilesFilter);
  EXPECT_TRUE(Boxes().empty());
  EXPECT_TRUE(TakeSteps().empty());

  Command("DRAW_PICTURE_MODE");
  wxTEST_DIALOG(DragFromTo({100, 100}, {180, 160}),
                ChooseFile(PictureFile(false), wxID_OK, &message, &filter));
  EXPECT_EQ(view->GetCurrentModeId(), kSelectModeId);
  EXPECT_EQ(TakeSteps(), (std::vector<wxString>{"Add Picture"}));
  auto boxes = Boxes();
  ASSERT_EQ(boxes.size(), 1u);
  const auto opaque = std::dynamic_pointer_cast<znPicture>(boxes[0]);
  ASSERT_TRUE(opaque && opaque->HasImage());
  znDrawView::HasAlphaVisitor none;
  document->Accept(none, false);
  // The opaque picture must count as having no alpha, otherwise the two later results would prove
  // nothing.
  EXPECT_FALSE(none.HasAlpha());

  // Faded by its own transparency.
  znDisplayProperties faded =
      opaque->GetDisplayProperties() ? *opaque->GetDisplayProperties() : znDisplayProperties();
  // The change is made to a copy, starting from defaults when the picture has no properties of its
  // own, and is then set back on the item.
  faded.SetTransparency(30);
  opaque->SetDisplayProperties(faded);
  znDrawView::HasAlphaVisitor byTransparency;
  document->Accept(byTransparency, false);
  EXPECT_TRUE(byTransparency.HasAlpha());
  // The faded picture has to go, or it alone would make the next visitor report alpha.
  document->itemSet->Remove(boxes[0]);

  Command("DRAW_PICTURE_MODE");
  wxTEST_DIALOG(DragFromTo({100, 100}, {180, 160}),
                ChooseFile(PictureFile(true), wxID_OK, &message, &filter));
  boxes = Boxes();
  ASSERT_EQ(boxes.size(), 1u);
  znDrawView::HasAlphaVisitor byImage;
  document->Accept(byImage, false);
  EXPECT_TRUE(byImage.HasAlpha());
}

}  // namespace znResizeableBoxMode_test
