// The box adds: each makes its item on a null object without a step or a solve and marks the
// document modified; a refused pasted or file picture adds nothing and tells the user why.
#include <gtest/gtest.h>

#include "document/edit/znBoxSettings.h"
#include "document/items/znImageManager.h"
#include "document/items/znPicture.h"
#include "document/items/znPlotBox.h"
#include "document/items/znTableBox.h"
#include "document/items/znText.h"
#include "document/tests/support/DocFigure.h"
#include "geometry/solver/gobject_kind.h"
#include "toolkit/tests/support/RecordingScreenServices.h"
#include "toolkit/tests/support/TemporaryFolder.h"

namespace znDocAddBox_test {

// Drives the document's calls for text, plot, table and picture boxes and checks what each one
// leaves behind. Each item made goes through ExpectMadeQuietly, which also clears the modified
// flag, so the next add must set it again. The second test then lowers the limits of the shared
// image manager and compares item and engine object counts taken before two refused pictures. The
// recorder member collects the messages that explain those refusals.
class AddBoxTest : public DocFigure {
 protected:
  AddBoxTest() { Settle(); }
  // The image manager is shared through Get(), so the limit of 100 set in the picture test would
  // otherwise carry over into later tests.
  ~AddBoxTest() override { znImageManager::Get().SetLimits(znImageLimits()); }
  // Made without a step and a solve, held on a null object, the document marked modified.
  void ExpectMadeQuietly(const std::shared_ptr<znItem>& item) {
    // A failed ASSERT here returns from this helper and not from the test that called it.
    ASSERT_NE(item, nullptr);
    EXPECT_TRUE(Alive(item));
    ASSERT_TRUE(item->GetGeometry());
    EXPECT_EQ(item->GetGeometry()->kind(), gk_null_object);
    EXPECT_TRUE(document.storedSteps.empty());
    EXPECT_EQ(document.solveCount, 0);
    EXPECT_TRUE(document.IsModified());
    // Cleared so that the next call proves its own add sets the flag. The check after the refused
    // pictures relies on this too.
    document.Modify(false);
  }

  TemporaryFolder folder;
  ScopedScreenRecorder screen;
};

TEST_F(AddBoxTest, EveryBoxIsMadeWithoutAStep) {
  znTextSettings text;
  text.rectangle = wxRealRect(1, 2, 30, 10);
  text.text = "<html><b>bold</b></html>";
  bool converted = false;
  const auto t = document.AddText(text, &converted);
  ExpectMadeQuietly(t);
  EXPECT_TRUE(converted);
  EXPECT_TRUE(std::static_pointer_cast<znText>(t)->text.StartsWith("<?xml"));
  text.text = "<html><b>open";
  // The flag is still true from the first text, so reading false afterwards shows that the call
  // writes it on failure as well. The item is made all the same, with empty text.
  const auto refused = document.AddText(text, &converted);
  ExpectMadeQuietly(refused);
  EXPECT_FALSE(converted);
  EXPECT_TRUE(std::static_pointer_cast<znText>(refused)->text.empty());

  const auto data = std::make_shared<znPlotData>("t");
  znBoxSettings box;
  box.rectangle = wxRealRect(0, 0, 50, 40);
  const auto plot = document.AddPlotBox(box, 2, data, 5);
  ExpectMadeQuietly(plot);
  EXPECT_EQ(std::static_pointer_cast<znPlotBox>(plot)->GetPlotData(), data);
  EXPECT_EQ(std::static_pointer_cast<znPlotBox>(plot)->plotOptions, 5);
  const auto table = document.AddTableBox(box, 1, data);
  ExpectMadeQuietly(table);
  EXPECT_EQ(std::static_pointer_cast<znTableBox>(table)->tableKind, 1);

  znPictureSettings picture;
  picture.rectangle = wxRealRect(0, 0, 6.4, 3.2);
  picture.sourceSize = wxSize(64, 32);
  picture.hasDisplayProperties = true;
  picture.displayProperties.SetPinned(true);
  const auto stored = document.AddPicture(picture);
  ExpectMadeQuietly(stored);
  // No image was supplied, so the add makes one of the given source size, 64 wide.
  const auto* blank = static_cast<const znPicture*>(stored.get());
  ASSERT_TRUE(blank->HasImage());
  EXPECT_EQ(blank->GetImage()->GetWidth(), 64);
  EXPECT_TRUE(blank->displayProperties.GetPinned(22));
  // A key the cache holds is the same picture again, with no new entry.
  picture.key = blank->key;
  const std::size_t entries = znImageManager::Get().Size();
  const auto again = document.AddPicture(picture);
  ExpectMadeQuietly(again);
  EXPECT_EQ(static_cast<const znPicture*>(again.get())->key, blank->key);
  EXPECT_EQ(znImageManager::Get().Size(), entries);
  EXPECT_TRUE(screen->messages.empty());
}

TEST_F(AddBoxTest, PastedAndFilePicturesTakeTheirImagesSizeOrAreRefused) {
  znPictureSettings settings;
  settings.rectangle = wxRealRect(5, 5, 10, 10);
  const auto pasted = document.AddPastedPicture(settings, wxImage(5000, 3000));
  ExpectMadeQuietly(pasted);
  // The corner (5, 5) is kept and the 10 by 10 size is replaced. 5000 x 3000 comes out at a
  // quarter, 1250 x 750, while the 30 x 20 file below keeps its size.
  EXPECT_EQ(static_cast<const znPicture*>(pasted.get())->rectangle, wxRealRect(5, 5, 1250, 750));
  ASSERT_TRUE(wxImage(30, 20).SaveFile(folder.File("p.png"), wxBITMAP_TYPE_PNG));
  const auto file = document.AddPictureFromFile(settings, folder.File("p.png"));
  ExpectMadeQuietly(file);
  EXPECT_EQ(static_cast<const znPicture*>(file.get())->rectangle, wxRealRect(5, 5, 30, 20));
  EXPECT_EQ(static_cast<const znPicture*>(file.get())->GetImageName(), folder.File("p.png"));

  znImageLimits small;
  small.maxSide = 100;
  znImageManager::Get().SetLimits(small);
  const std::size_t items = document.itemSet->Size();
  const std::int32_t objects = document.engine->objects().count();
  // The width of 101 is one over the limit of 100 and the height of 5 is well under it, so one
  // side is enough to refuse.
  EXPECT_EQ(document.AddPastedPicture(settings, wxImage(101, 5)), nullptr);
  EXPECT_EQ(document.AddPictureFromFile(settings, folder.File("missing.png")), nullptr);
  EXPECT_EQ(document.itemSet->Size(), items);
  EXPECT_EQ(document.engine->objects().count(), objects);
  EXPECT_FALSE(document.IsModified());
  // Asserted before indexing, with one message for each refused picture. The first names the size
  // that was too large.
  ASSERT_EQ(screen->messages.size(), 2u);
  EXPECT_TRUE(screen->messages[0].text.Contains("101 x 5")) << screen->messages[0].text;
}

}  // namespace znDocAddBox_test
