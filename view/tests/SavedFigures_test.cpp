// The saved figures of tests/figures/: each file is opened through the document reader in a
// fresh document and view, solved with its results awaited, drawn offscreen (the picture kept
// as an artefact, PIL finding ink where nearly every item recorded its shapes) and saved by the
// writer, which must write the file's bytes again.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include <wx/bitmap.h>
#include <wx/dcmemory.h>

#include "document/items/znItem.h"
#include "document/znDoc.h"
#include "render/renderers/tests/support/PilInk.h"
#include "toolkit/tests/support/TemporaryFolder.h"
#include "toolkit/wxGCDCEx.h"
#include "view/tests/support/SavedFigures.h"
#include "view/znCanvas.h"
#include "view/znDrawView.h"
#include "view/znItemExtentStore.h"

namespace {

class SavedFiguresTest : public SavedFigureViewTest {
 protected:
  // The canvas drawn offscreen as a paint draws it, saved as a PNG.
  void DrawTo(const std::filesystem::path& png) {
    const wxSize size = canvas->GetClientSize();
    wxBitmap bitmap(size.x, size.y, 24);
    {
      wxMemoryDC memory(bitmap);
      memory.SetBackground(*wxWHITE_BRUSH);
      memory.Clear();
      {
        wxGCDCEx context(memory);
        canvas->Draw(context, true, true);
      }
      memory.SelectObject(wxNullBitmap);
    }
    ASSERT_TRUE(bitmap.SaveFile(wxString(png.string()), wxBITMAP_TYPE_PNG)) << png;
  }
};

// The first line where the texts part, with the line of each.
std::string FirstDifference(const std::string& saved, const std::string& file) {
  const std::vector<std::wstring> a = SavedFigureLines(saved), b = SavedFigureLines(file);
  std::size_t at = 0;
  while (at < a.size() && at < b.size() && a[at] == b[at]) ++at;
  const auto line = [](const std::vector<std::wstring>& lines, std::size_t i) {
    return i < lines.size() ? wxString(lines[i]).ToStdString() : std::string("(end)");
  };
  return "line " + std::to_string(at + 1) + "\n  saved: " + line(a, at) +
         "\n  file:  " + line(b, at);
}

TEST_F(SavedFiguresTest, EachFigureOpensDrawsWithInkAndSavesAsItsFile) {
  std::filesystem::path folder;
  ASSERT_TRUE(SavedFigureFolder(folder));
  const std::vector<std::filesystem::path> files = SavedFigureFiles(folder);
  ASSERT_FALSE(files.empty()) << "no .xml figure in " << folder;
  const std::filesystem::path artefacts = ArtifactFolderOfCurrentTest();
  std::error_code error;
  std::filesystem::create_directories(artefacts, error);
  TemporaryFolder saves;
  for (const std::filesystem::path& file : files) {
    const std::string name = file.stem().string();
    SCOPED_TRACE(name);
    Open(file);
    if (HasFatalFailure()) return;

    // The items put ink where they recorded their shapes: nearly all of them, as a filled shape
    // may cover what lies below it.
    const std::filesystem::path png = artefacts / (name + ".png");
    DrawTo(png);
    const PilInk ink = PilInk::Read(png.string(), PilInk::kDark);
    ASSERT_TRUE(ink.read) << ink.output;
    const wxRect whole(wxPoint(0, 0), canvas->GetClientSize());
    int recorded = 0, inked = 0;
    for (const znItemExtentStore::Entry* entry : view->itemExtents.EntriesMeeting(whole, false)) {
      if (entry->bounds.IsEmpty()) continue;
      ++recorded;
      const wxRect bounds = entry->bounds.Intersect(whole).Inflate(2);
      inked += std::any_of(ink.pixels.begin(), ink.pixels.end(),
                           [&](const auto& p) { return bounds.Contains(p.first, p.second); });
    }
    EXPECT_GT(recorded, 0);
    EXPECT_GE(4 * inked, 3 * recorded) << inked << " of " << recorded << " items inked";

    const std::string saved = SaveSavedFigure(*document, saves.File(name + ".xml"));
    const std::string want = ReadWholeFile(file);
    EXPECT_TRUE(saved == want) << FirstDifference(saved, want);
    // What was saved instead, beside the picture.
    if (saved != want)
      std::filesystem::copy_file(saves.File(name + ".xml"), artefacts / (name + ".saved.xml"),
                                 std::filesystem::copy_options::overwrite_existing, error);
  }
}

}  // namespace
