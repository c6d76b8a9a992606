// Files dropped on the program's own frame, through its installed drop target (a simulated
// pointer cannot drag from outside the program): a picture goes into the figure that was
// current as one "Paste Image" step and a figure opens in a page of its own; a workbook, a
// broken picture and other files do nothing, and the broken picture is named once.
#include <gtest/gtest.h>

#include <wx/dcmemory.h>
#include <wx/dnd.h>
#include <wx/image.h>

#include "app/tests/support/FrameFigureSession.h"
#include "app/znDropTarget.h"
#include "document/items/znPicture.h"
#include "toolkit/tests/support/RecordingScreenServices.h"
#include "toolkit/tests/support/TemporaryFolder.h"
#include "toolkit/wxGCDCEx.h"
#include "view/tests/support/YieldUntil.h"

namespace znFileDropRoad_test {

class FileDropRoadTest : public FrameFigureSession {
 protected:
  void TearDown() override {
    for (wxObject* open : manager->GetDocuments())
      if (auto* figure = dynamic_cast<znDoc*>(open)) figure->Modify(false);
    FrameFigureSession::TearDown();
  }
  bool Drop(const std::vector<std::string>& names) {
    auto* target = dynamic_cast<znDropTarget*>(frame->GetDropTarget());
    EXPECT_NE(target, nullptr) << "the frame has no drop target of its own";
    if (!target) return false;
    wxArrayString files;
    for (const std::string& name : names) files.Add(folder.File(name));
    const bool dropped = target->OnDropFiles(200, 200, files);
    YieldPending();
    return dropped;
  }
  // A picture file of one colour.
  void Picture(const std::string& name, wxBitmapType type) {
    wxImage image(40, 30);
    image.SetRGB(wxRect(0, 0, 40, 30), 200, 30, 60);
    ASSERT_TRUE(image.SaveFile(folder.File(name), type));
  }

  TemporaryFolder folder;
  ScopedScreenRecorder answers;
};

TEST_F(FileDropRoadTest, APictureGoesIntoTheCurrentFigureAndAFigureOpensInANewPage) {
  Picture("a.PNG", wxBITMAP_TYPE_PNG);
  {
    // A figure file to open, written by a figure of its own.
    auto* source = dynamic_cast<znDoc*>(manager->CreateDocument(wxString(), wxDOC_NEW));
    ASSERT_NE(source, nullptr);
    source->AddPoint(s_point(1, 1), 0, ZQReal(0));
    ASSERT_TRUE(source->OnSaveDocument(folder.File("b.vq")));
    source->Modify(false);
    ASSERT_TRUE(manager->CloseDocument(source));
    YieldPending();
  }
  ASSERT_EQ(manager->GetCurrentDocument(), document);
  // A first step, so that the figure's history already holds its starting snapshot.
  PointAt({40, 40});
  const wxImage before = Paint();
  const std::size_t steps = Steps();

  EXPECT_TRUE(Drop({"a.PNG", "b.vq"}));
  EXPECT_EQ(Steps(), steps + 1);
  EXPECT_EQ(LastStep(), "Paste Image");
  const auto picture = Find<znPicture>();
  ASSERT_NE(picture, nullptr) << "no picture in the figure that was current";
  EXPECT_EQ(manager->GetDocuments().GetCount(), 2u);
  EXPECT_EQ(dynamic_cast<wxAuiNotebook*>(frame->GetNotebook())->GetPageCount(), 2u);
  EXPECT_TRUE(answers->messages.empty());

  // The picture's rectangle on the canvas holds its colour now, and did not before.
  ASSERT_TRUE(frame->SelectNotebookPage(0));
  YieldPending();
  Paint();
  const znItemExtentStore::Entry* entry = view->itemExtents.Find(picture);
  ASSERT_NE(entry, nullptr);
  const wxRect box = entry->shapes.GetBounds();
  ASSERT_FALSE(box.IsEmpty());
  const wxImage after = Paint();
  const wxPoint middle(box.x + box.width / 2, box.y + box.height / 2);
  ASSERT_TRUE(wxRect(after.GetSize()).Contains(middle));
  EXPECT_NE(before.GetRed(middle.x, middle.y), after.GetRed(middle.x, middle.y));
  EXPECT_EQ(after.GetRed(middle.x, middle.y), 200);
  EXPECT_EQ(after.GetGreen(middle.x, middle.y), 30);
  Screenshot("picture-dropped");
}

TEST_F(FileDropRoadTest, AWorkbookABrokenPictureAndOtherFilesDoNothingButOneMessage) {
  folder.Write("book.vqw", "PK not really");
  folder.Write("broken.png", "not a picture at all");
  folder.Write("notes.txt", "text");
  Picture("c.jpeg", wxBITMAP_TYPE_JPEG);
  PointAt({40, 40});
  const std::size_t steps = Steps();
  EXPECT_TRUE(Drop({"book.vqw", "broken.png", "notes.txt", "c.jpeg"}));
  EXPECT_TRUE(Drop({}));
  EXPECT_EQ(Steps(), steps);
  EXPECT_EQ(Find<znPicture>(), nullptr);
  EXPECT_EQ(manager->GetDocuments().GetCount(), 1u);
  ASSERT_EQ(answers->messages.size(), 1u);
  EXPECT_TRUE(answers->messages.front().text.Contains("broken.png"))
      << answers->messages.front().text;
}

}  // namespace znFileDropRoad_test
