// The view's state across a save and an open in the program's own frame: the reopened figure's
// view has the origin, scale, zoom, pan, axes, grid and background it was saved with, and the
// document its id.
#include <gtest/gtest.h>

#include <wx/docview.h>

#include <filesystem>
#include <string>

#include <unistd.h>

#include "app/tests/support/FrameFigureSession.h"
#include "document/znDoc.h"
#include "fileformat/znDocIO.h"
#include "render/geometry/znViewGeometry.h"
#include "toolkit/wxDocManagerEx.h"
#include "view/znDrawView.h"

namespace znViewStateRoad_test {

using ViewStateRoad = FrameFigureSession;

TEST_F(ViewStateRoad, AReopenedFigureShowsItsViewAsItWasSaved) {
  namespace fs = std::filesystem;
  // The process id in the name keeps test processes running at the same time out of each other's
  // folder.
  const fs::path folder =
      fs::temp_directory_path() / ("quirelle-view-state-road-" + std::to_string(::getpid()));
  fs::create_directories(folder);
  const fs::path file = folder / "state.vq";
  ASSERT_NE(document->AddPoint(s_point(1, -2), 0, ZQReal(0)), nullptr);
  znViewGeometry* geometry = view->GetGeometry();
  ASSERT_NE(geometry, nullptr);
  // The two scales differ, so a reader that swapped x and y would fail the checks below.
  ASSERT_TRUE(geometry->SetModelScale(31.25, 27.5));
  geometry->SetModelOrigin(s_point(123.5, 98.25));
  geometry->Zoom(1.75);
  geometry->Pan(s_vector(-14.5, 6.125));
  view->axesProperties.SetVisible(true);
  view->majorGridProperties.SetVisible(true);
  view->backgroundProperties.SetFillColour(wxColour(250, 240, 230));
  document->documentId = 4242;
  // Origin, zoom and the probe's pixel are read after Zoom and Pan, so the reopened view is
  // compared with the final state and not with the numbers passed in.
  const s_point origin = geometry->GetModelOrigin();
  const double zoom = geometry->ScaleToDevice().value;
  const wxPoint probe = geometry->ModelToDevice(s_point(1, -2));
  ASSERT_TRUE(znDocIO::SaveFile(*document, file, true, nullptr));
  // With the modified flag cleared, the unforced close has no reason to ask about saving.
  document->Modify(false);
  ASSERT_TRUE(manager->CloseDocuments(false));
  // Closing destroys the document and its view, so the fixture's pointers are cleared before an
  // assertion below can end the test early.
  document = nullptr;
  view = nullptr;

  auto* reopened = dynamic_cast<znDoc*>(manager->CreateDocument(file.string(), wxDOC_SILENT));
  ASSERT_NE(reopened, nullptr);
  // Only the fixture's document is set again; its view stays null, and the checks go through
  // reopenedView.
  document = reopened;
  auto* reopenedView = dynamic_cast<znDrawView*>(reopened->GetFirstView());
  ASSERT_NE(reopenedView, nullptr);
  znViewGeometry* shown = reopenedView->GetGeometry();
  ASSERT_NE(shown, nullptr);
  EXPECT_NEAR(shown->GetModelScaleX(), 31.25, 1e-12);
  EXPECT_NEAR(shown->GetModelScaleY(), 27.5, 1e-12);
  EXPECT_NEAR(shown->GetModelOrigin().x.value, origin.x.value, 1e-9);
  EXPECT_NEAR(shown->GetModelOrigin().y.value, origin.y.value, 1e-9);
  EXPECT_NEAR(shown->ScaleToDevice().value, zoom, 1e-12);
  // Device points are whole pixels, so this compares exactly, and one point tests scale, origin,
  // zoom and pan together.
  EXPECT_EQ(shown->ModelToDevice(s_point(1, -2)), probe);
  EXPECT_TRUE(reopenedView->AxesVisible());
  EXPECT_TRUE(reopenedView->majorGridProperties.GetVisible(znDrawView::kMajorGridCategory));
  EXPECT_EQ(reopenedView->backgroundProperties.GetFillColour(znDrawView::kBackgroundCategory),
            wxColour(250, 240, 230));
  EXPECT_EQ(reopened->documentId, 4242);
  EXPECT_EQ(reopened->GetTitle(), "state.vq");
  EXPECT_FALSE(reopened->IsModified());
  // A failed EXPECT does not leave the test, so the folder is still removed after one.
  fs::remove_all(folder);
}

}  // namespace znViewStateRoad_test
