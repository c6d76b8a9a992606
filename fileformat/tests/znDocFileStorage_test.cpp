// The document's undo steps as stored snapshots: the base and one step per outermost command,
// undo and redo through the history, roll-backs, failed snapshots and two open documents.
#include "fileformat/znDocFileStorage.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "document/model/znDocUndo.h"
#include "fileformat/tests/support/StoredFigure.h"
#include "fileformat/znDocXmlCommand.h"
#include "fileformat/znDocXmlCommandProcessor.h"

namespace znDocFileStorage_test {

// The file storage, whose snapshots can be made to fail.
class FailingStorage : public znDocFileStorage {
 public:
  std::unique_ptr<wxCommand> WriteSnapshot(znDoc& document, const wxString& name) override {
    if (fail) return nullptr;
    return znDocFileStorage::WriteSnapshot(document, name);
  }
  bool fail = false;
};

class FileStorageTest : public ::testing::Test {
 protected:
  FileStorageTest() : storage_(std::make_unique<FailingStorage>()) {
    failing = static_cast<FailingStorage*>(znDocStorage::Get());
  }
  std::shared_ptr<znItem> AddPoint(double x, double y) {
    return figure.document.AddPoint(s_point(x, y), 0, ZQReal(0));
  }
  void ExpectText(const std::wstring& expected) {
    std::string why;
    EXPECT_TRUE(SameFigureText(figure.Text(), expected, 1e-9, &why)) << why;
  }
  znDocXmlCommandProcessor& History() {
    return *static_cast<znDocXmlCommandProcessor*>(&figure.History());
  }

  StorageScope storage_;
  FailingStorage* failing = nullptr;
  StoredDocument figure;
};

TEST_F(FileStorageTest, ThreeCommandsGiveFourSnapshotsUndoneAndRedoneInTurn) {
  std::vector<std::wstring> texts{figure.Text()};
  for (int i = 1; i <= 3; ++i) {
    ASSERT_NE(AddPoint(i, 2 * i), nullptr);
    texts.push_back(figure.Text());
  }
  EXPECT_EQ(figure.History().GetCommands().GetCount(), 4u);
  EXPECT_NE(figure.History().GetUndoMenuLabel().Find("Add Point"), wxNOT_FOUND);
  for (int k = 2; k >= 0; --k) {
    ASSERT_TRUE(figure.History().CanUndo());
    ASSERT_TRUE(figure.History().Undo());
    ExpectText(texts[k]);
    EXPECT_EQ(figure.Items(), static_cast<std::size_t>(k));
  }
  EXPECT_FALSE(figure.History().CanUndo());
  EXPECT_FALSE(figure.History().Undo());
  ExpectText(texts[0]);
  for (int k = 1; k <= 3; ++k) {
    ASSERT_TRUE(figure.History().Redo());
    ExpectText(texts[k]);
  }
  EXPECT_FALSE(figure.History().CanRedo());
  // A new command after undoing drops the steps that could have been redone.
  ASSERT_TRUE(figure.History().Undo());
  ASSERT_TRUE(figure.History().Undo());
  ASSERT_NE(AddPoint(9, 9), nullptr);
  EXPECT_FALSE(figure.History().CanRedo());
  EXPECT_EQ(figure.History().GetCommands().GetCount(), 3u);
  EXPECT_EQ(figure.Items(), 2u);
}

TEST_F(FileStorageTest, NestedAndEmptyCommandsStoreNoStepOfTheirOwn) {
  ASSERT_NE(AddPoint(0, 0), nullptr);
  ASSERT_EQ(figure.History().GetCommands().GetCount(), 2u);
  {
    znDocUndo outer(&figure.document, "Outer Command");
    ASSERT_NE(AddPoint(1, 0), nullptr);
    ASSERT_NE(AddPoint(2, 0), nullptr);
    outer.discard = 0;
  }
  ASSERT_EQ(figure.History().GetCommands().GetCount(), 3u);
  EXPECT_EQ(figure.History().GetCurrentCommand()->GetName(), "Outer Command");
  { znDocUndo nothing(&figure.document, "Nothing"); }
  EXPECT_EQ(figure.History().GetCommands().GetCount(), 3u);
  // One undo takes back both points of the outer command.
  ASSERT_TRUE(figure.History().Undo());
  EXPECT_EQ(figure.Items(), 1u);
}

TEST_F(FileStorageTest, ARolledBackCommandLeavesTheFigureAndTheHistoryAsTheyWere) {
  ASSERT_NE(AddPoint(0, 0), nullptr);
  const std::wstring before = figure.Text();
  {
    znDocUndo command(&figure.document, "Abandoned");
    ASSERT_NE(AddPoint(5, 5), nullptr);
    ASSERT_EQ(figure.Items(), 2u);
    command.discard = 0;
    command.RequestRollBack();
  }
  EXPECT_EQ(figure.Items(), 1u);
  ExpectText(before);
  EXPECT_EQ(figure.History().GetCommands().GetCount(), 2u);
  EXPECT_TRUE(figure.History().CanUndo());
}

TEST_F(FileStorageTest, ASnapshotThatCouldNotBeWrittenIsNotStored) {
  ASSERT_NE(AddPoint(0, 0), nullptr);
  failing->fail = true;
  ASSERT_NE(AddPoint(1, 1), nullptr);
  failing->fail = false;
  // The change stays, without a step of its own; undo still reaches every earlier step.
  EXPECT_EQ(figure.Items(), 2u);
  EXPECT_EQ(figure.History().GetCommands().GetCount(), 2u);
  ASSERT_TRUE(figure.History().Undo());
  EXPECT_EQ(figure.Items(), 0u);
  ASSERT_TRUE(figure.History().Redo());
  EXPECT_EQ(figure.Items(), 1u);
}

TEST_F(FileStorageTest, AStepThatDoesNotInflateChangesNeitherFigureNorPosition) {
  ASSERT_NE(AddPoint(0, 0), nullptr);
  ASSERT_NE(AddPoint(1, 0), nullptr);
  const std::wstring now = figure.Text();
  auto* previous = dynamic_cast<znDocXmlCommand*>(History().GetPreviousCommand());
  ASSERT_NE(previous, nullptr);
  std::vector<std::uint8_t>& bytes = previous->CompressedBytes();
  for (std::size_t i = 2; i < bytes.size(); ++i) bytes[i] ^= 0x5a;
  const wxCommand* current = figure.History().GetCurrentCommand();
  EXPECT_FALSE(figure.History().Undo());
  EXPECT_EQ(figure.History().GetCurrentCommand(), current);
  ExpectText(now);
}

TEST_F(FileStorageTest, UndoInOneDocumentNeverTouchesAnother) {
  StoredDocument second;
  ASSERT_NE(second.document.AddPoint(s_point(4, 4), 0, ZQReal(0)), nullptr);
  ASSERT_NE(AddPoint(0, 0), nullptr);
  ASSERT_NE(AddPoint(1, 0), nullptr);
  const std::wstring other = second.Text();
  ASSERT_TRUE(figure.History().Undo());
  ASSERT_TRUE(figure.History().Undo());
  EXPECT_EQ(figure.Items(), 0u);
  EXPECT_EQ(second.Items(), 1u);
  EXPECT_EQ(second.Text(), other);
}

TEST_F(FileStorageTest, PageAndExportSettingsStayAsTheyAreAcrossUndo) {
  ASSERT_NE(AddPoint(0, 0), nullptr);
  ASSERT_NE(AddPoint(1, 0), nullptr);
  figure.document.pageSetup.SetMarginTopLeft(wxPoint(7, 9));
  figure.document.htmlSettings.title = "Kept";
  ASSERT_TRUE(figure.History().Undo());
  EXPECT_EQ(figure.Items(), 1u);
  EXPECT_EQ(figure.document.pageSetup.GetMarginTopLeft(), wxPoint(7, 9));
  EXPECT_EQ(figure.document.htmlSettings.title, "Kept");
}

TEST_F(FileStorageTest, AHiddenPointAndAPointAtTheSamePlaceBothComeBack) {
  const auto hidden = AddPoint(1, 1);
  ASSERT_NE(hidden, nullptr);
  figure.document.SetItemHidden(hidden, true);
  {
    znDocUndo command(&figure.document, "Second Point");
    const gobject_ptr object =
        figure.document.engine->add_point_xy(SymScalar(ZQReal(1)), SymScalar(ZQReal(1)), true);
    ASSERT_NE(figure.document.AddPointForObject(object, false), nullptr);
    command.discard = 0;
  }
  ASSERT_EQ(figure.Items(), 2u);
  const std::wstring both = figure.Text();
  ASSERT_TRUE(figure.History().Undo());
  ASSERT_TRUE(figure.History().Redo());
  EXPECT_EQ(figure.Items(), 2u);
  ExpectText(both);
}

}  // namespace znDocFileStorage_test
