// The view's state in its document: the draw_view writer, the reader on buffers and files, undo
// snapshots against saved files, and the document's id and title.
#include <gtest/gtest.h>

#include <wx/cmdproc.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "document/znDoc.h"
#include "document/znDocStorage.h"
#include "fileformat/znDocFileStorage.h"
#include "fileformat/znDocIO.h"
#include "render/geometry/znViewGeometry.h"
#include "toolkit/tests/support/TemporaryFolder.h"
#include "view/tests/support/ProgramDisplayDefaults.h"
#include "view/tests/support/SavedFigures.h"
#include "view/tests/support/ViewWindowTest.h"
#include "view/znDrawView.h"

namespace {

std::wstring Text(const std::vector<std::uint8_t>& bytes) {
  std::wstring text;
  for (std::size_t i = 0; i + 1 < bytes.size(); i += 2)
    text += static_cast<wchar_t>(bytes[i] | (bytes[i + 1] << 8));
  return text;
}

std::vector<std::uint8_t> Bytes(const std::wstring& text) {
  std::vector<std::uint8_t> bytes;
  for (wchar_t c : text) {
    bytes.push_back(static_cast<std::uint8_t>(c & 0xFF));
    bytes.push_back(static_cast<std::uint8_t>((c >> 8) & 0xFF));
  }
  return bytes;
}

// A document text around the given draw_view children.
std::wstring Document(const std::wstring& inside, const std::wstring& id = L"7",
                      const std::wstring& title = L"kept.vq") {
  return L"<?xml version=\"1.0\" encoding=\"UTF-16\"?><zn><document id=\"" + id + L"\" title=\"" +
         title + L"\" type=\"geometry\">" + inside + L"</document></zn>";
}

class ViewStateTest : public ViewWindowTest {
 protected:
  ProgramDisplayDefaults defaults_;
  void SetUp() override {
    ViewWindowTest::SetUp();
    if (HasFatalFailure()) return;
    geometry = view->GetGeometry();
    ASSERT_NE(geometry, nullptr);
  }
  std::wstring Written(bool save) {
    return Text(znDocIO::WriteText(
        *document, save ? znDocIO::kFileVariant : znDocIO::kSnapshotVariant, false));
  }
  bool Read(const std::wstring& text) {
    const std::vector<std::uint8_t> bytes = Bytes(text);
    return view->ReadViewState(bytes.data(), bytes.size());
  }

  znViewGeometry* geometry = nullptr;
};

TEST_F(ViewStateTest, TheWriterSpellsColoursScalesAndTheBannerAsTheFormatHasThem) {
  view->backgroundProperties.SetFillColour(wxColour(255, 0, 0));
  view->majorGridProperties.SetLineColour(wxColour(0, 0, 0));
  view->minorGridProperties.SetLineColour(wxColour(0x12, 0xab, 0xcd));
  const std::wstring file = Written(true);
  EXPECT_NE(file.find(L"<!--*****************-->"), std::wstring::npos) << file;
  EXPECT_NE(file.find(L"<!--*** draw view ***-->"), std::wstring::npos);
  EXPECT_NE(file.find(L"background_color=\"FF0000\""), std::wstring::npos);
  EXPECT_NE(file.find(L"major=\"1\" color=\"#000000\""), std::wstring::npos);
  EXPECT_NE(file.find(L"major=\"0\" color=\"#12ABCD\""), std::wstring::npos);
  EXPECT_NE(file.find(L" scale=\""), std::wstring::npos);
  EXPECT_EQ(file.find(L"scalex"), std::wstring::npos);
  EXPECT_NE(file.find(L"<display "), std::wstring::npos);
  // The view state is the document element's last child; a snapshot leaves out pan and zoom.
  EXPECT_LT(file.rfind(L"<draw_view"), file.rfind(L"</document>"));
  const std::wstring snapshot = Written(false);
  EXPECT_NE(snapshot.find(L"<draw_view"), std::wstring::npos);
  EXPECT_EQ(snapshot.find(L"<display "), std::wstring::npos);
  // A copy of items carries no view state.
  EXPECT_EQ(
      Text(znDocIO::WriteText(*document, znDocIO::kClipboardVariant, false)).find(L"draw_view"),
      std::wstring::npos);

  ASSERT_TRUE(geometry->SetModelScale(3.5, 0.25));
  const std::wstring unequal = Written(true);
  EXPECT_EQ(unequal.find(L" scale=\""), std::wstring::npos);
  EXPECT_NE(unequal.find(L"scalex=\"3.5"), std::wstring::npos);
  EXPECT_NE(unequal.find(L"scaley=\"0.25"), std::wstring::npos);
}

TEST_F(ViewStateTest, ASavedStateReadBackRestoresEverySetting) {
  std::mt19937 random(10);
  std::uniform_real_distribution<double> real(-200, 200);
  std::uniform_real_distribution<double> scale(0.01, 400);
  for (int round = 0; round < 8; ++round) {
    SCOPED_TRACE(round);
    ASSERT_TRUE(geometry->SetModelScale(scale(random), scale(random)));
    geometry->SetModelOrigin(s_point(real(random), real(random)));
    geometry->Zoom(std::exp(real(random) / 100));
    geometry->Pan(s_vector(real(random), real(random)));
    view->axesProperties.SetVisible(round % 2 == 0);
    view->majorGridProperties.SetVisible(round % 3 == 0);
    view->backgroundProperties.SetFillColour(wxColour(round * 30, 255 - round, 7));
    view->backgroundProperties.SetTransparency(round * 10);
    view->SetGridStyle(true, wxColour(1, 2, round), 100 + round % 3, 1 + round, 0);
    view->SetGridStyle(false, wxColour(round, 9, 8), 102, 2, 2 + round);
    const std::wstring text = Written(true);
    const s_point origin = geometry->GetModelOrigin();
    const double sx = geometry->GetModelScaleX(), sy = geometry->GetModelScaleY();
    const wxPoint probe = geometry->ModelToDevice(s_point(1.5, -2.5));
    const double zoom = geometry->ScaleToDevice().value;

    // Everything else first: the reader must put it all back.
    geometry->Reset();
    geometry->Zoom(1.7);
    geometry->Pan(s_vector(33, -12));
    view->axesProperties = znDisplayProperties();
    view->majorGridProperties = znDisplayProperties();
    view->minorGridProperties = znDisplayProperties();
    view->backgroundProperties = znDisplayProperties();
    ASSERT_TRUE(Read(text));
    EXPECT_NEAR(geometry->GetModelOrigin().x.value, origin.x.value, 1e-9);
    EXPECT_NEAR(geometry->GetModelOrigin().y.value, origin.y.value, 1e-9);
    EXPECT_NEAR(geometry->GetModelScaleX(), sx, 1e-12 * sx + 1e-14);
    EXPECT_NEAR(geometry->GetModelScaleY(), sy, 1e-12 * sy + 1e-14);
    EXPECT_NEAR(geometry->ScaleToDevice().value, zoom, 1e-12 * zoom);
    EXPECT_EQ(geometry->ModelToDevice(s_point(1.5, -2.5)), probe);
    EXPECT_EQ(view->AxesVisible(), round % 2 == 0);
    EXPECT_EQ(view->majorGridProperties.GetVisible(9), round % 3 == 0);
    EXPECT_EQ(view->backgroundProperties.GetFillColour(35), wxColour(round * 30, 255 - round, 7));
    EXPECT_EQ(view->backgroundProperties.GetTransparency(35), round * 10);
    EXPECT_EQ(view->majorGridProperties.GetLineColour(9), wxColour(1, 2, round));
    EXPECT_EQ(view->majorGridProperties.GetLineStyle(9), 100 + round % 3);
    EXPECT_EQ(view->majorGridProperties.GetLineWidth(9), 1 + round);
    EXPECT_EQ(view->minorGridProperties.GetLineColour(10), wxColour(round, 9, 8));
    EXPECT_EQ(view->minorGridProperties.GetAxisSubdivisions(10), 2 + round);
    // Read and written again, the text stays as it is.
    const std::wstring second = Written(true);
    ASSERT_TRUE(Read(second));
    EXPECT_EQ(Written(true), second);
  }
}

TEST_F(ViewStateTest, TheReaderTakesOnlyWhatStandsInItsPlace) {
  view->axesProperties.SetVisible(true);
  // Booleans are "1", "true" and "t", case-sensitive.
  ASSERT_TRUE(Read(Document(L"<draw_view><geometry axes_visible=\"True\"/></draw_view>")));
  EXPECT_FALSE(view->AxesVisible());
  ASSERT_TRUE(Read(Document(L"<draw_view><geometry axes_visible=\"t\"/></draw_view>")));
  EXPECT_TRUE(view->AxesVisible());
  // Without the attribute the flag stays.
  ASSERT_TRUE(Read(Document(L"<draw_view><geometry/></draw_view>")));
  EXPECT_TRUE(view->AxesVisible());

  const double scale = geometry->GetModelScale();
  const wxColour major = view->majorGridProperties.GetLineColour(9);
  // A grid outside style, style or geometry outside draw_view, children after a document
  // element: all ignored.
  ASSERT_TRUE(Read(Document(
      L"<grid major=\"1\" color=\"#FF0000\"/><draw_view><grid major=\"1\" color=\"#FF0000\"/>"
      L"</draw_view><style background_color=\"00FF00\"><grid major=\"1\" color=\"#FF0000\"/>"
      L"</style><geometry scale=\"3\"/>")));
  ASSERT_TRUE(
      Read(Document(L"<draw_view><document/><geometry scale=\"3\"/><style "
                    L"background_color=\"00FF00\"/></draw_view>")));
  EXPECT_EQ(geometry->GetModelScale(), scale);
  EXPECT_EQ(view->majorGridProperties.GetLineColour(9), major);
  EXPECT_EQ(view->backgroundProperties.GetFillColour(35), wxColour(255, 255, 255));

  // A scale out of range is refused while the same element's origin still applies; a colour
  // the toolkit cannot read leaves the record's own.
  ASSERT_TRUE(Read(Document(
      L"<draw_view><geometry originx=\"12.5\" originy=\"-4\" scale=\"7000000\"/>"
      L"<style background_color=\"nonsense\"><grid major=\"1\" color=\"#00ff00\" width=\"3\"/>"
      L"</style></draw_view>")));
  EXPECT_EQ(geometry->GetModelScale(), scale);
  EXPECT_NEAR(geometry->GetModelOrigin().x.value, 12.5, 1e-12);
  EXPECT_NEAR(geometry->GetModelOrigin().y.value, -4, 1e-12);
  EXPECT_EQ(view->backgroundProperties.GetFillColour(35), wxColour(255, 255, 255));
  EXPECT_EQ(view->majorGridProperties.GetLineColour(9), wxColour(0, 255, 0));
  EXPECT_EQ(view->majorGridProperties.GetLineWidth(9), 3);
  // Malformed text reads as a failure.
  EXPECT_FALSE(Read(L"<zn><document><draw_view></zn>"));
}

TEST_F(ViewStateTest, AFileRestoresTheDocumentsIdAndTitleAPastedCopyDoesNot) {
  document->documentId = 3;
  document->SetTitle("own.vq");
  ASSERT_TRUE(Read(Document(L"<draw_view/>", L"41", L"saved.vq")));
  EXPECT_EQ(document->documentId, 41);
  EXPECT_EQ(document->GetTitle(), "saved.vq");
  // A copy of items holds no view state: pasting it leaves this document's identity alone.
  ASSERT_TRUE(Read(Document(L"", L"99", L"other.vq")));
  EXPECT_EQ(document->documentId, 41);
  EXPECT_EQ(document->GetTitle(), "saved.vq");
}

TEST_F(ViewStateTest, AStateFileIsReadFromItsLocalPathAndAUrlIsNeverFetched) {
  const std::filesystem::path folder = std::filesystem::temp_directory_path() /
                                       ("quirelle-view-state-" + std::to_string(::getpid()));
  // A name that looks like a URL is a path like any other.
  const std::filesystem::path local = folder / "http:" / "" / "example.org" / "state.xml";
  std::filesystem::create_directories(local.parent_path());
  {
    const std::vector<std::uint8_t> bytes =
        Bytes(L"\xFEFF" + Document(L"<draw_view><geometry scale=\"2.5\"/></draw_view>"));
    std::ofstream out(local, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
  }
  const std::string spelled = folder.string() + "/http://example.org/state.xml";
  EXPECT_TRUE(view->ReadViewStateFile(spelled));
  EXPECT_DOUBLE_EQ(geometry->GetModelScale(), 2.5);
  // Nothing listens there, and nothing may be asked: a URL reads as a missing local file.
  EXPECT_FALSE(view->ReadViewStateFile("http://127.0.0.1:9/state.xml"));
  EXPECT_FALSE(view->ReadViewStateFile("file:///" + local.string()));
  EXPECT_DOUBLE_EQ(geometry->GetModelScale(), 2.5);
  std::filesystem::remove_all(folder);
}

// Undo steps are real snapshots.
class ViewStateUndoTest : public ViewStateTest {
 protected:
  ViewStateUndoTest() : before_(znDocFileStorage::InstallForProgram()) {}
  ~ViewStateUndoTest() override { znDocStorage::Install(std::move(before_)); }

 private:
  std::unique_ptr<znDocStorage> before_;
};

TEST_F(ViewStateUndoTest, UndoRestoresScaleOriginGridAndBackgroundButLeavesPanAndZoom) {
  wxCommandProcessor* history = document->GetCommandProcessor();
  ASSERT_NE(history, nullptr);
  const double scale = geometry->GetModelScale();
  const s_point origin = geometry->GetModelOrigin();
  ASSERT_TRUE(view->ScaleGeometryStep(true));
  EXPECT_NEAR(geometry->GetModelScale(), scale * std::sqrt(2.0), 1e-12);
  EXPECT_EQ(document->storedSteps.back(), "Scale Geometry Up");
  // Zoom and pan are no steps and no undo takes them back.
  geometry->Zoom(2);
  geometry->Pan(s_vector(5, 6));
  const wxPoint pagePoint = geometry->PageToDevice(s_point(10, 20));
  ASSERT_TRUE(history->CanUndo());
  history->Undo();
  EXPECT_NEAR(geometry->GetModelScale(), scale, 1e-12);
  EXPECT_NEAR(geometry->GetModelOrigin().x.value, origin.x.value, 1e-9);
  EXPECT_NEAR(geometry->GetModelOrigin().y.value, origin.y.value, 1e-9);
  EXPECT_EQ(geometry->PageToDevice(s_point(10, 20)), pagePoint);

  // The grid's switch is a step of the document, and its undo puts the grid back.
  const bool grid = view->majorGridProperties.GetVisible(znDrawView::kMajorGridCategory);
  SendCommand("VIEW_GRID");
  EXPECT_NE(view->majorGridProperties.GetVisible(znDrawView::kMajorGridCategory), grid);
  history->Undo();
  EXPECT_EQ(view->majorGridProperties.GetVisible(znDrawView::kMajorGridCategory), grid);
}

// Figures opened from files and saved again.
class ViewStateFileTest : public SavedFigureViewTest {
 protected:
  // The saved text's display element, or its geometry element.
  static std::wstring Element(const std::string& bytes, const std::wstring& tag) {
    for (const std::wstring& line : SavedFigureLines(bytes))
      if (line.rfind(L"<" + tag + L" ", 0) == 0) return line;
    return L"(no " + tag + L")";
  }
};

// The pan and zoom an opened figure is saved with are the ones it was read with, whatever the
// new view went through before the read.
TEST_F(ViewStateFileTest, AnOpenedFigureIsSavedWithThePanAndZoomItWasReadWith) {
  TemporaryFolder files;
  ASSERT_NE(document->AddPoint(s_point(3, 4), 0, ZQReal(0)), nullptr);
  znViewGeometry* first = view->GetGeometry();
  first->ZoomOut();
  first->Pan(s_vector(1.0 / 3, -2.0 / 7));
  const std::string path = files.File("figure.xml");
  // Named as opening the file names it.
  document->SetFilename(wxString(path), true);
  document->SetTitle("figure.xml");
  const std::string written = SaveSavedFigure(*document, path);
  ASSERT_FALSE(written.empty());

  struct Earlier {
    const char* name;
    std::function<void()> make;
  };
  const Earlier earlier[] = {
      {"new", [] {}},
      {"painted", [this] { PaintOffscreen(); }},
      {"painted, zoomed in and panned",
       [this] {
         PaintOffscreen();
         view->GetGeometry()->ZoomIn();
         view->GetGeometry()->Pan(s_vector(5.5, -1.25));
       }},
      {"at another zoom", [this] { view->GetGeometry()->Zoom(1.7); }},
  };
  for (const Earlier& state : earlier) {
    SCOPED_TRACE(state.name);
    FreshDocument();
    if (HasFatalFailure()) return;
    state.make();
    ASSERT_TRUE(document->OnOpenDocument(wxString(path)));
    ASSERT_TRUE(AwaitSavedFigureResults());
    const std::string again = SaveSavedFigure(*document, files.File("again.xml"));
    EXPECT_EQ(Element(again, L"display"), Element(written, L"display"));
    EXPECT_EQ(Element(again, L"geometry"), Element(written, L"geometry"));
    EXPECT_TRUE(again == written);
  }
}

}  // namespace
