// The figure's copy, cut and paste through the system clipboard, the image paste, the arrange
// commands, and what the commands do under the conflict lock.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include <wx/clipbrd.h>
#include <wx/cmdproc.h>
#include <wx/dataobj.h>
#include <wx/image.h>
#include <wx/xrc/xmlres.h>

#include "document/items/znPoint.h"
#include "document/items/znResizeableBox.h"
#include "document/model/znDocItemSet.h"
#include "document/results/znValueObject.h"
#include "document/znDocStorage.h"
#include "engine/nodes/SymScalar.h"
#include "fileformat/znDocFileStorage.h"
#include "render/drawing/znDataObjectFactory.h"
#include "render/renderers/znItemImage.h"
#include "render/renderers/znResizeableBoxImage.h"
#include "view/tests/support/FigureViewTest.h"
#include "view/tests/support/ProgramDisplayDefaults.h"

namespace {

// An editor's stand-in: it takes the clipboard commands and writes down which it got.
class ClipboardEditorMode final : public LoggingMode {
 public:
  using LoggingMode::LoggingMode;
  // The three overrides differ only in the word they log, so taken holds the commands in the order
  // they reached the mode.
  int HandleCopy(wxCommandEvent&) override { return Took("copy"); }
  int HandleCut(wxCommandEvent&) override { return Took("cut"); }
  int HandlePaste(wxCommandEvent&) override { return Took("paste"); }
  std::vector<std::string> taken;

 private:
  int Took(const char* what) {
    taken.push_back(what);
    return 1;
  }
};

// Swaps the document storage for the length of one test and drives the view through its events, so
// the view's own event handling takes part in what is checked.
class ClipboardTest : public FigureViewTest {
 protected:
  // The program's storage: steps are snapshots that undo restores.
  ClipboardTest() : storage_(znDocFileStorage::InstallForProgram()) {}
  // What InstallForProgram returned was held back and goes in again here. This runs after
  // TearDown, so the base class still takes the figure down under the storage the test ran with.
  ~ClipboardTest() override { znDocStorage::Install(std::move(storage_)); }
  void TearDown() override {
    // The clipboard belongs to the whole system and would carry one test's data into the next, so
    // it is emptied before the view and document go.
    if (wxTheClipboard->Open()) {
      wxTheClipboard->Clear();
      wxTheClipboard->Close();
    }
    FigureViewTest::TearDown();
  }
  // ProcessEvent handles the event before it returns, so a test can look at the result on the next
  // line without yielding.
  void Command(int id) {
    wxCommandEvent command(wxEVT_MENU, id);
    view->ProcessEvent(command);
  }
  // An update event starts out not enabled. True therefore means that a handler answered for this
  // id and enabled it; an id nobody handles reads as false.
  bool Enabled(int id) {
    wxUpdateUIEvent event(id);
    event.SetEventObject(view);
    view->ProcessEvent(event);
    return event.GetEnabled();
  }
  // The document's items in drawing order.
  std::vector<std::shared_ptr<znItem>> Items() const {
    // The entries are copied into a vector of shared pointers, so the list stays valid while the
    // document changes. It does not follow later changes: call again after a command.
    const auto& entries = document->itemSet->drawOrder.Entries();
    return std::vector<std::shared_ptr<znItem>>(entries.begin(), entries.end());
  }
  std::vector<std::shared_ptr<znItem>> Points() const {
    std::vector<std::shared_ptr<znItem>> points;
    // The drawing order is kept, so back() is the point painted last, which after a paste is the
    // pasted one.
    for (const auto& item : Items())
      if (std::dynamic_pointer_cast<znPoint>(item)) points.push_back(item);
    return points;
  }
  // Whether the clipboard offers the format now.
  static bool Offers(const wxDataFormat& format) {
    // A clipboard that will not open counts as not offering the format. It has to be closed again
    // after the query, since the commands under test open it themselves.
    if (!wxTheClipboard->Open()) return false;
    const bool offered = wxTheClipboard->IsSupported(format);
    wxTheClipboard->Close();
    return offered;
  }
  static void PutOnClipboard(wxDataObject* data) {
    ASSERT_TRUE(wxTheClipboard->Open());
    // SetData takes over the data object, so callers pass a plain new object and must not delete
    // it afterwards.
    wxTheClipboard->SetData(data);
    wxTheClipboard->Close();
  }
  void Select(const std::vector<std::shared_ptr<znItem>>& items) {
    // The selection is set through handles made from the shared pointers, and the change is
    // announced by a separate call.
    document->SetItemsSelected(std::list<znItemHandle>(items.begin(), items.end()), true, true);
    document->OnSelectionChanged();
  }

 private:
  // The storage that was installed before the fixture's, kept only to be put back by the
  // destructor.
  std::unique_ptr<znDocStorage> storage_;
};

TEST_F(ClipboardTest, CopyingNothingSelectedPutsTheWholeFigureAndChangesNothing) {
  const auto a = PointAt({200, 200}), b = PointAt({400, 300});
  document->AddLineSegment(a, b);
  Paint();
  // Drops the steps and the modified flag left by building the figure, so that whatever shows up
  // below can only come from the copy.
  ForgetSteps();
  document->Modify(false);
  const std::size_t depth = view->modes.size();
  const auto mode = view->CurrentMode();
  Command(wxID_COPY);
  EXPECT_TRUE(Offers(znDataObjectFactory::GetXmlFormat()));
  EXPECT_TRUE(Offers(znDataObjectFactory::GetSvgFormat()));
  EXPECT_TRUE(Offers(wxDF_BITMAP));
  EXPECT_EQ(document->GetSelectionCount(), 0);
  EXPECT_FALSE(document->IsModified());
  EXPECT_TRUE(TakeSteps().empty());
  // The rendering does not leave the mode on the stack twice.
  EXPECT_EQ(view->modes.size(), depth);
  EXPECT_EQ(view->CurrentMode(), mode);
  // Pasted into a new figure of ours, the fragment is the whole figure.
  const std::size_t count = document->itemSet->Size();
  Command(wxID_PASTE);
  // The count is measured before the paste rather than written as a number: whatever the set holds
  // besides the points and the segment must come back once as well.
  EXPECT_EQ(document->itemSet->Size(), 2 * count);
  EXPECT_EQ(TakeSteps(), (std::vector<wxString>{"Paste"}));
}

TEST_F(ClipboardTest, TheRenderedCopyOfASelectionShowsTheSelectedItemsAlone) {
  // The program's colours: the selection's differs from every line's.
  const ProgramDisplayDefaults defaults;
  const auto a = PointAt({200, 200}), b = PointAt({400, 300});
  const auto side = document->AddLineSegment(a, b);
  Paint();
  // Gives an empty text when the clipboard will not open or holds no SVG. Searches for something
  // absent would then succeed by accident, so each text is first searched for something it must
  // contain.
  const auto svgOnClipboard = [] {
    wxCustomDataObject svg(znDataObjectFactory::GetSvgFormat());
    std::string text;
    if (wxTheClipboard->Open()) {
      if (wxTheClipboard->GetData(svg))
        text.assign(static_cast<const char*>(svg.GetData()), svg.GetSize());
      wxTheClipboard->Close();
    }
    return text;
  };
  // The whole figure draws its points; the segment alone draws none of them.
  Command(wxID_COPY);
  const std::string whole = svgOnClipboard();
  EXPECT_NE(whole.find("<ellipse"), std::string::npos);
  Select({side});
  Command(wxID_COPY);
  const std::string alone = svgOnClipboard();
  EXPECT_NE(alone.find("<path"), std::string::npos);
  EXPECT_EQ(alone.find("<ellipse"), std::string::npos);
  // Nor is it outlined in the selection's colour, which a paint of the view shows.
  const auto colourText = [](const wxColour& c) {
    // Upper-case hex with two digits a channel, so (200, 30, 30) becomes #C81E1E. The search in
    // the SVG is case-sensitive and relies on this form.
    return wxString::Format("#%02X%02X%02X", c.Red(), c.Green(), c.Blue()).ToStdString();
  };
  Paint();
  // The paint just above recorded the segment's shapes while it was selected; their keys are what
  // the renderer is asked about below.
  const znItemExtentStore::Entry* drawn = view->itemExtents.Find(side);
  znItemImage* renderer = view->images.GetFor(*side);
  ASSERT_TRUE(drawn && renderer);
  wxColour selection;
  int width = 0;
  // Asks for each shape of the segment until the renderer names a highlight colour. If none does,
  // the colour stays invalid and the assertion after the loop stops the test.
  for (const int key : drawn->shapes.GetKeys())
    if (renderer->GetHighlightColour(side, key, &width, &selection)) break;
  ASSERT_TRUE(selection.IsOk());
  const wxColour line = side->GetDisplayProperties()->GetLineColour(side->GetDisplayCategory());
  // The last two searches expect one colour and rule out the other, which proves something only
  // while the two differ. This is why the test sets up the program's colours first.
  ASSERT_NE(colourText(selection), colourText(line));
  EXPECT_NE(alone.find(colourText(line)), std::string::npos);
  EXPECT_EQ(alone.find(colourText(selection)), std::string::npos);
  // Afterwards everything is drawn again and the selection stands.
  EXPECT_TRUE(view->renderedAlone.empty());
  EXPECT_TRUE(side->IsSelected());
  EXPECT_EQ(document->GetSelectionCount(), 1);
}

TEST_F(ClipboardTest, RepeatedPastesOfOneFragmentMoveTwentyPixelsFurtherEachTime) {
  const auto a = PointAt({300, 300});
  Paint();
  Select({a});
  Command(wxID_COPY);
  ForgetSteps();
  // Positions are compared in device pixels, since the shift is a distance on the screen and not
  // in the figure.
  const wxPoint original = DeviceOf(a);
  // The offset counts from the copied point, not from the last paste: the third paste lands 60
  // pixels right and 60 up. Up is negative because device y grows downwards. A tolerance of one
  // pixel allows for rounding.
  for (int n = 1; n <= 3; ++n) {
    Command(wxID_PASTE);
    const auto points = Points();
    // The original and n pastes. The selection moves to the pasted point each time, but the
    // clipboard still holds the first fragment.
    ASSERT_EQ(points.size(), static_cast<std::size_t>(n + 1));
    const wxPoint at = DeviceOf(points.back());
    EXPECT_NEAR(at.x - original.x, 20 * n, 1) << n;
    EXPECT_NEAR(at.y - original.y, -20 * n, 1) << n;
    // The pasted point alone is selected.
    EXPECT_EQ(document->GetSelectionCount(), 1);
    EXPECT_TRUE(points.back()->IsSelected());
  }
  EXPECT_EQ(TakeSteps().size(), 3u);
  // Another fragment starts again at 20.
  Select({a});
  // Four points become three, and the first one left is an earlier paste. Copying it makes a new
  // fragment, so its paste is measured from that point's own place and the count of pastes starts
  // over.
  Command(wxID_CUT);
  ASSERT_TRUE(a.use_count() >= 1);
  const auto left = Points();
  Select({left.front()});
  Command(wxID_COPY);
  Command(wxID_PASTE);
  const wxPoint from = DeviceOf(left.front());
  const wxPoint at = DeviceOf(Points().back());
  EXPECT_NEAR(at.x - from.x, 20, 1);
  EXPECT_NEAR(at.y - from.y, -20, 1);
}

TEST_F(ClipboardTest, AFragmentPastedIntoAnEmptySpotStaysWhereItWas) {
  const auto a = PointAt({300, 300});
  Paint();
  Select({a});
  Command(wxID_CUT);
  // Placing the point may have stored steps too, as nothing was forgotten in this test, so only
  // the last one is looked at.
  EXPECT_EQ(TakeSteps().back(), "Cut");
  EXPECT_TRUE(Points().empty());
  Command(wxID_PASTE);
  const auto points = Points();
  ASSERT_EQ(points.size(), 1u);
  // The cut left nothing at the old place, so the point returns to (300, 300) without the 20 pixel
  // shift that a paste beside its original gets.
  EXPECT_NEAR(DeviceOf(points[0]).x, 300, 1);
  EXPECT_NEAR(DeviceOf(points[0]).y, 300, 1);
}

TEST_F(ClipboardTest, CutIsOneStepThatUndoTakesBack) {
  const auto a = PointAt({200, 200}), b = PointAt({400, 300});
  const auto side = document->AddLineSegment(a, b);
  Paint();
  const std::size_t count = document->itemSet->Size();
  Select({side});
  document->storedSteps.clear();
  Command(wxID_CUT);
  EXPECT_EQ(TakeSteps(), (std::vector<wxString>{"Cut"}));
  // Only a drop is asked for, not a drop by one, because removing the segment may take other items
  // with it. The undo below must bring all of them back in one go.
  EXPECT_LT(document->itemSet->Size(), count);
  EXPECT_TRUE(Offers(znDataObjectFactory::GetXmlFormat()));
  wxCommandProcessor* history = document->GetCommandProcessor();
  ASSERT_TRUE(history && history->CanUndo());
  history->Undo();
  EXPECT_EQ(document->itemSet->Size(), count);
}

TEST_F(ClipboardTest, AFragmentThatInsertsNothingShowsWhyAndStoresNoStep) {
  PointAt({200, 200});
  Paint();
  // A graph's fragment, and bytes that are no fragment at all.
  document->documentType = 1;
  document->SelectAll();
  wxCustomDataObject* graph = znDataObjectFactory::MakeXml(*document);
  // The document counts as a graph only while the fragment is made, which marks the fragment as a
  // graph's. It is a geometry document again when the paste comes.
  document->documentType = 0;
  document->ClearSelection();
  ASSERT_NE(graph, nullptr);
  struct Case {
    wxCustomDataObject* data;
    const char* message;
  };
  // Both objects are passed to the clipboard in the loop, which then owns them; nothing here
  // deletes them.
  auto* broken = new wxCustomDataObject(znDataObjectFactory::GetXmlFormat());
  const char bytes[] = "<\0n\0o\0";
  // The array has seven bytes with its terminator, and six are handed over: three characters of
  // two bytes each, low byte first, reading <no. That is a tag without an end, so the parser has
  // to give up.
  broken->SetData(sizeof bytes - 1, bytes);
  for (const Case& c : {Case{graph,
                             "Copy and paste between geometry and graph documents is not "
                             "supported"},
                        Case{broken, "Parse error"}}) {
    SCOPED_TRACE(c.message);
    PutOnClipboard(c.data);
    ForgetSteps();
    screen->messages.clear();
    const std::size_t count = document->itemSet->Size();
    Command(wxID_PASTE);
    // One message for each refused paste, with the reason as its text; the figure and the step
    // list stay as they were.
    ASSERT_EQ(screen->messages.size(), 1u);
    EXPECT_EQ(screen->messages[0].text, c.message);
    EXPECT_EQ(screen->messages[0].caption, "Paste Error");
    EXPECT_TRUE(TakeSteps().empty());
    EXPECT_EQ(document->itemSet->Size(), count);
  }
}

TEST_F(ClipboardTest, APastedImageIsCentredAndFittedToNineTenthsOfTheCanvas) {
  struct Case {
    wxSize image, expected;
  };
  // The canvas is 800 by 600, so the limits are 720 by 540. The first image scales by
  // min(720/2000, 540/1000) = 0.36 to 720 by 360, the last by min(2.4, 0.45) = 0.45 to 135 by 540.
  // The second fits already and is not enlarged.
  for (const Case& c : {Case{{2000, 1000}, {720, 360}}, Case{{100, 100}, {100, 100}},
                        Case{{300, 1200}, {135, 540}}}) {
    SCOPED_TRACE(c.image.x);
    ForgetSteps();
    wxImage image(c.image.x, c.image.y);
    image.SetRGB(wxRect(0, 0, c.image.x, c.image.y), 200, 30, 30);
    PutOnClipboard(new wxBitmapDataObject(wxBitmap(image)));
    Command(wxID_PASTE);
    EXPECT_EQ(TakeSteps(), (std::vector<wxString>{"Paste"}));
    std::shared_ptr<znResizeableBox> box;
    for (const auto& item : Items())
      if (auto found = std::dynamic_pointer_cast<znResizeableBox>(item)) box = found;
    ASSERT_TRUE(box);
    const wxRealRect r = box->GetRect();
    znViewGeometry* geometry = view->GetGeometry();
    // Two opposite corners are converted and then sorted with min and abs, so the result holds
    // whichever way the page's axes run against the device's.
    const wxPoint p = geometry->PageToDevice(s_point(r.x, r.y));
    const wxPoint q = geometry->PageToDevice(s_point(r.x + r.width, r.y + r.height));
    const wxRect device(wxPoint(std::min(p.x, q.x), std::min(p.y, q.y)),
                        wxSize(std::abs(q.x - p.x), std::abs(q.y - p.y)));
    EXPECT_NEAR(device.width, c.expected.x, 1);
    EXPECT_NEAR(device.height, c.expected.y, 1);
    // Centring splits the free space evenly: 720 by 360 leaves (800 - 720) / 2 = 40 at the left
    // and (600 - 360) / 2 = 120 at the top.
    EXPECT_NEAR(device.x, (800 - c.expected.x) / 2, 1);
    EXPECT_NEAR(device.y, (600 - c.expected.y) / 2, 1);
    // Takes the picture out again so that the next case starts without it.
    document->SetItemsSelected({box}, true, true);
    document->RemoveSelectedItems();
  }
}

// At full zoom a pasted picture covers its own pixels, as painted, whatever the device's
// resolution and wherever the page lies in the window.
TEST_F(ClipboardTest, APastedPictureCoversItsOwnPixelsAtFullZoom) {
  znViewGeometry* geometry = view->GetGeometry();
  ASSERT_TRUE(geometry->IsResolutionSet());
  // Kept so that each round starts from the same origin, whatever centring and zooming did to it
  // in the round before.
  const s_point origin = geometry->GetModelOrigin();
  for (const int ppi : {96, 72, 101, 144})
    for (const wxSize size : {wxSize(301, 157), wxSize(640, 480), wxSize(37, 523)}) {
      SCOPED_TRACE(std::to_string(ppi) + " ppi, " + std::to_string(size.x) + "x" +
                   std::to_string(size.y));
      // The set-up for a device of that resolution, then full zoom.
      geometry->SetResolution(wxSize(ppi, ppi));
      // The factor offsets the resolution: 1 at 96 ppi, about 1.33 at 72 and about 0.67 at 144. It
      // follows SetResolution, and the origin is restored only after both.
      geometry->Zoom(96.0 / ppi);
      geometry->SetModelOrigin(origin);
      view->CentrePage();
      view->SetViewZoom(1.0, s_point(0, 0), false);
      ASSERT_DOUBLE_EQ(view->GetViewZoom(), 1.0);
      wxImage image(size.x, size.y);
      image.SetRGB(wxRect(0, 0, size.x, size.y), 30, 30, 200);
      // Pastes straight into the view, without the clipboard, as only the size and place of the
      // picture matter here.
      ASSERT_TRUE(view->PasteImage(image));
      std::shared_ptr<znResizeableBox> box;
      for (const auto& item : Items())
        if (auto found = std::dynamic_pointer_cast<znResizeableBox>(item)) box = found;
      ASSERT_TRUE(box);
      // The pixels the paint gave the picture's colour.
      const wxSize client = canvas->GetClientSize();
      wxBitmap bitmap(client.x, client.y, 24);
      {
        wxMemoryDC memory(bitmap);
        memory.SetBackground(*wxWHITE_BRUSH);
        memory.Clear();
        {
          wxGCDCEx context(memory);
          canvas->Draw(context, true, true);
        }
        // The drawing context has ended with its inner block, so its output has reached the
        // bitmap. The bitmap must then leave the memory DC before it can be converted to an image.
        memory.SelectObject(wxNullBitmap);
      }
      const wxImage shown = bitmap.ConvertToImage();
      // The bounds start inside out. If no pixel has the picture's colour, the width comes out as
      // minus the client width and the checks below fail.
      int left = client.x, right = -1, top = client.y, bottom = -1;
      // Only pixels of exactly the picture's colour count. Edge pixels blended with the background
      // drop out, which the tolerance of one pixel absorbs.
      for (int y = 0; y < client.y; ++y)
        for (int x = 0; x < client.x; ++x)
          if (shown.GetRed(x, y) == 30 && shown.GetGreen(x, y) == 30 &&
              shown.GetBlue(x, y) == 200) {
            left = std::min(left, x), right = std::max(right, x);
            top = std::min(top, y), bottom = std::max(bottom, y);
          }
      // Both bounds are inclusive, hence the one added: columns 250 to 550 are 301 pixels.
      EXPECT_NEAR(right - left + 1, size.x, 1);
      EXPECT_NEAR(bottom - top + 1, size.y, 1);
      // The middle of an inclusive range needs the same one: columns 250 to 550 have their centre
      // at 400.5, within one of 400 on an 800 pixel canvas.
      EXPECT_NEAR((left + right + 1) / 2.0, client.x / 2.0, 1);
      EXPECT_NEAR((top + bottom + 1) / 2.0, client.y / 2.0, 1);
      document->SetItemsSelected({box}, true, true);
      document->RemoveSelectedItems();
    }
}

TEST_F(ClipboardTest, AnInPlaceEditorKeepsTheClipboardCommandsToItself) {
  const auto a = PointAt({300, 300});
  Paint();
  // With a point selected, a cut that got past the editor would have something to remove and would
  // show in the item count.
  Select({a});
  auto mode = std::make_shared<ClipboardEditorMode>(view, 0, log, "editor");
  view->PushMode(mode);
  ForgetSteps();
  const std::size_t count = document->itemSet->Size();
  for (const int id : {int(wxID_COPY), int(wxID_CUT), int(wxID_PASTE)}) Command(id);
  EXPECT_EQ(mode->taken, (std::vector<std::string>{"copy", "cut", "paste"}));
  EXPECT_EQ(document->itemSet->Size(), count);
  EXPECT_TRUE(TakeSteps().empty());
}

TEST_F(ClipboardTest, ArrangingChangesThePaintingOrderAndAnEmptyArrangementIsNoStep) {
  const auto a = PointAt({300, 300}), b = PointAt({320, 300});
  Paint();
  ForgetSteps();
  const int front = wxXmlResource::GetXRCID("BRING_TO_FRONT");
  const int back = wxXmlResource::GetXRCID("SEND_TO_BACK");
  Command(back);
  EXPECT_TRUE(TakeSteps().empty());
  Select({b});
  // The second point was added later and so is painted above the first; sending it back has to
  // move it.
  Command(back);
  EXPECT_EQ(TakeSteps(), (std::vector<wxString>{"Arrange"}));
  auto items = Items();
  EXPECT_LT(std::find(items.begin(), items.end(), b), std::find(items.begin(), items.end(), a));
  // It is at the back already, so the order does not change and no step is stored.
  Command(back);
  EXPECT_TRUE(TakeSteps().empty());
  Command(front);
  // The earlier list is a copy and still shows the order from before the command.
  items = Items();
  EXPECT_EQ(items.back(), b);
  EXPECT_EQ(TakeSteps(), (std::vector<wxString>{"Arrange"}));
}

TEST_F(ClipboardTest, SelectingByKindTakesEveryItemOfTheKindAndOnlyThose) {
  const auto a = PointAt({300, 300}), b = PointAt({400, 300});
  const auto side = document->AddLineSegment(a, b);
  const auto constraint =
      document->AddDistanceConstraint(a, b, MakeValueObject(SymExpression(SymScalar(ZQReal(100)))));
  const auto measure = document->AddDistanceMeasure(a, side, 0, nullptr, nullptr, false);
  ASSERT_TRUE(side && constraint && measure);
  Paint();
  ForgetSteps();
  struct Case {
    const char* command;
    std::vector<std::shared_ptr<znItem>> expected;
  };
  for (const Case& c :
       {Case{"EDIT_SELECT_ALL_POINTS", {a, b}}, Case{"EDIT_SELECT_ALL_CONSTRAINTS", {constraint}},
        Case{"EDIT_SELECT_ALL_MEASUREMENTS", {measure}}}) {
    SCOPED_TRACE(c.command);
    // Another mode is put in place each time, so that mode 0 afterwards shows that the command
    // itself left it.
    SetLoggingMode(7, "draw");
    Command(wxXmlResource::GetXRCID(c.command));
    EXPECT_EQ(view->GetCurrentModeId(), 0);
    // The count together with the check of each expected item proves that the selection is exactly
    // that set: two points, one constraint or one measure.
    EXPECT_EQ(document->GetSelectionCount(), static_cast<int>(c.expected.size()));
    for (const auto& item : c.expected) EXPECT_TRUE(item->IsSelected());
  }
  // Selecting is no step.
  EXPECT_TRUE(TakeSteps().empty());
}

TEST_F(ClipboardTest, TheConflictLockDisablesTheCommands) {
  const char* names[] = {"EDIT_DELETE",          "BRING_TO_FRONT",   "BRING_FORWARD",
                         "SEND_BACKWARD",        "SEND_TO_BACK",     "EDIT_SELECT_ALL",
                         "EDIT_CLEAR_SELECTION", "EDIT_COPY_DRAWING"};
  std::vector<int> ids = {wxID_COPY, wxID_CUT, wxID_PASTE};
  for (const char* name : names) ids.push_back(wxXmlResource::GetXRCID(name));
  // The commands must be enabled before the lock, even with nothing selected; otherwise an id
  // without a handler would pass as disabled below.
  for (const int id : ids) EXPECT_TRUE(Enabled(id)) << id;
  view->SetResolvingConflict(true);
  for (const int id : ids) EXPECT_FALSE(Enabled(id)) << id;
  view->SetResolvingConflict(false);
}

}  // namespace
