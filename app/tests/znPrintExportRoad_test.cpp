// Printing and exporting a new figure in the program's own frame with the real keys and pointer:
// File > Print Preview and File > Print to a PDF file, the SVG and EPS exports of a dragged region
// (the EPS text where the window shows it) and Edit > Copy Drawing, each output read back by its
// real consumer (Ghostscript, poppler, librsvg, PIL); and a figure file holding a plain-text box
// opened again.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <wx/choice.h>
#include <wx/clipbrd.h>
#include <wx/dataobj.h>
#include <wx/filedlg.h>
#include <wx/log.h>
#include <wx/print.h>
#include <wx/timer.h>
#include <wx/xrc/xmlres.h>

#include "app/tests/support/FrameFigureSession.h"
#include "app/tests/support/MenuKeys.h"
#include "app/tests/support/ToolkitDialogAnswer.h"
#include "document/edit/znBoxSettings.h"
#include "document/items/znDisplayProperties.h"
#include "document/items/znText.h"
#include "document/results/znValueObject.h"
#include "engine/core/tests/patterns/TextPattern.h"
#include "engine/nodes/SymScalar.h"
#include "engine/nodes/ZQName.h"
#include "render/geometry/znViewGeometry.h"
#include "toolkit/tests/support/RunCommand.h"
#include "toolkit/tests/support/TemporaryFolder.h"
#include "view/modes/znModeId.h"
#include "view/tests/support/YieldUntil.h"

namespace znPrintExportRoad_test {

namespace fs = std::filesystem;

// The errors the program logs while a test runs, kept instead of shown.
class ErrorLog : public wxLog {
 public:
  ErrorLog() : previous_(wxLog::SetActiveTarget(this)) {}
  ~ErrorLog() override { wxLog::SetActiveTarget(previous_); }
  std::vector<wxString> errors;

 protected:
  void DoLogRecord(wxLogLevel level, const wxString& message, const wxLogRecordInfo&) override {
    if (level <= wxLOG_Error) errors.push_back(message);
  }

 private:
  wxLog* previous_;
};

// A run of a consumer: what it printed, and a failure when it is missing or fails.
std::string Consume(const std::string& command) {
  int status = 0;
  const std::string out = RunCommand(command + " 2>&1", &status);
  EXPECT_EQ(status, 0) << command << "\n" << out;
  return out;
}

// The four numbers after a "%%BoundingBox:" in a text.
std::vector<double> BoundingBox(const std::string& text) {
  static const TextPattern box("%%BoundingBox: (-?\\d+) (-?\\d+) (-?\\d+) (-?\\d+)");
  const auto m = box.Search(text);
  if (m.empty()) return {};
  return {std::stod(m[1]), std::stod(m[2]), std::stod(m[3]), std::stod(m[4])};
}

// The picture's size and whether each point (x, y) has dark ink within 3 pixels, read by PIL.
struct PictureCheck {
  int width = 0, height = 0;
  std::vector<bool> inked;
};
PictureCheck CheckPicture(const std::string& png, const std::vector<wxRealPoint>& at) {
  std::string points;
  for (const wxRealPoint& p : at) points += " " + std::to_string(p.x) + "," + std::to_string(p.y);
  const std::string script =
      "import sys\n"
      "from PIL import Image\n"
      "im = Image.open(sys.argv[1]).convert('L')\n"
      "w, h = im.size\n"
      "out = [str(w), str(h)]\n"
      "for a in sys.argv[2:]:\n"
      "    x, y = (int(round(float(v))) for v in a.split(','))\n"
      "    ink = any(im.getpixel((i, j)) < 128 for i in range(max(0, x - 3), min(w, x + 4))\n"
      "              for j in range(max(0, y - 3), min(h, y + 4)))\n"
      "    out.append('1' if ink else '0')\n"
      "print(' '.join(out))\n";
  const std::string file = png + ".py";
  std::ofstream(file) << script;
  std::istringstream read(Consume("/usr/bin/python3 '" + file + "' '" + png + "'" + points));
  PictureCheck check;
  read >> check.width >> check.height;
  for (std::string flag; read >> flag;) check.inked.push_back(flag == "1");
  check.inked.resize(at.size(), false);
  return check;
}

class PrintExportRoadTest : public FrameFigureSession {
 protected:
  void SetUp() override {
    FrameFigureSession::SetUp();
    if (HasFatalFailure()) return;
    NewFigure();
  }
  void TearDown() override {
    // The printed file lands in the working folder: none is left there.
    std::error_code error;
    fs::remove(fs::current_path() / "output.pdf", error);
    FrameFigureSession::TearDown();
  }

  // File > New: a figure whose first paint is the screen's, as a person's is.
  void NewFigure() {
    znDoc* before = document;
    MenuKeys keys(*frame, simulator);
    ASSERT_TRUE(keys.Choose(wxID_NEW));
    ASSERT_TRUE(YieldUntil([&] {
      auto* current = dynamic_cast<znDoc*>(manager->GetCurrentDocument());
      auto* shown = current ? dynamic_cast<znDrawView*>(current->GetFirstView()) : nullptr;
      return current && current != before && shown && shown->GetCanvas() && shown->GetGeometry() &&
             shown->GetGeometry()->IsResolutionSet();
    })) << "File > New showed no figure";
    before->Modify(false);
    document = dynamic_cast<znDoc*>(manager->GetCurrentDocument());
    view = dynamic_cast<znDrawView*>(document->GetFirstView());
    canvas = view->GetCanvas();
    ASSERT_TRUE(YieldUntil([&] { return canvas->GetClientSize().x > 500; }));
    // Without the grid the ink is the figure's.
    view->majorGridProperties.SetVisible(false);
    view->minorGridProperties.SetVisible(false);
  }

  // A triangle about the middle of the window, where a person draws it.
  void Triangle() {
    const wxSize client = canvas->GetClientSize();
    const wxPoint middle(client.x / 2, client.y / 2);
    corners = {middle + wxPoint(-200, -120), middle + wxPoint(200, -80),
               middle + wxPoint(-20, 150)};
    std::shared_ptr<znItem> points[3];
    for (int i = 0; i < 3; ++i) points[i] = PointAt(corners[i]);
    for (int i = 0; i < 3; ++i) document->AddLineSegment(points[i], points[(i + 1) % 3]);
    document->UpdateAllViews();
    YieldPending();
    Screenshot("triangle");
  }
  // The middles of the sides, in canvas pixels.
  std::vector<wxRealPoint> SideMiddles() const {
    std::vector<wxRealPoint> middles;
    for (int i = 0; i < 3; ++i)
      middles.emplace_back((corners[i].x + corners[(i + 1) % 3].x) / 2.0,
                           (corners[i].y + corners[(i + 1) % 3].y) / 2.0);
    return middles;
  }

  // The menu entry chosen with the keys; the toolkit's own dialog it opens (a file chooser, the
  // print dialog: no window of the program's) is answered with the key steps.
  bool ChooseAndAnswer(int id, const std::vector<std::function<void()>>& steps,
                       const std::string& shot) {
    bool chosen = false;
    const bool answered = AnswerToolkitDialog(
        *frame, simulator,
        [&] {
          MenuKeys menu(*frame, simulator);
          chosen = menu.Choose(id);
        },
        steps, [&] { ScreenScreenshot(shot); });
    return chosen && answered;
  }
  // A file chooser answered with a path typed into its name field.
  std::vector<std::function<void()>> TypePath(const std::string& path) {
    return {[this, path] { simulator.Text(path.c_str()); }, [] {},
            [this] { simulator.Char(WXK_RETURN); }};
  }

  // The export command's file chooser answered with the path typed in; then the region dragged
  // with the real pointer from `from` to `to` on the canvas.
  void ExportRegion(const char* command, const std::string& path, const wxPoint& from,
                    const wxPoint& to) {
    ASSERT_TRUE(ChooseAndAnswer(wxXmlResource::GetXRCID(command), TypePath(path),
                                std::string(command) + "-chooser"))
        << command;
    ASSERT_TRUE(YieldUntil([&] { return view->GetCurrentModeId() == kRegionModeId; }, 10000))
        << "no export region mode after " << command;
    ASSERT_TRUE(YieldUntilActive(frame));
    const wxPoint a = canvas->ClientToScreen(from), b = canvas->ClientToScreen(to);
    simulator.MouseMove(a);
    ASSERT_TRUE(YieldUntil([&] { return wxGetMousePosition() == a; }));
    simulator.MouseDown();
    leftHeld = true;
    for (int step = 1; step <= 8; ++step) {
      const wxPoint at = a + (b - a) * step / 8;
      simulator.MouseMove(at);
      YieldUntil([&] { return wxGetMousePosition() == at; }, 2000);
    }
    simulator.MouseUp();
    leftHeld = false;
    ASSERT_TRUE(YieldUntil([&] { return fs::exists(path) && fs::file_size(path) > 0; }, 20000))
        << "nothing written to " << path;
    YieldPending();
  }

  TemporaryFolder folder;
  std::vector<wxPoint> corners;
};

// Where a page point in millimetres stands in a picture of the page `box` (left, top, width,
// height in the picture's pixels) of a paper `paper` millimetres large.
wxRealPoint OnPage(const s_point& mm, const wxRect& box, const wxSize& paper) {
  return wxRealPoint(box.x + mm.x.value / paper.x * box.width,
                     box.y + mm.y.value / paper.y * box.height);
}

TEST_F(PrintExportRoadTest, ANewFiguresPageLiesUnderTheWindowAndPrintsWhatItShows) {
  Triangle();
  const wxSize client = canvas->GetClientSize();
  wxRect page, printable;
  ASSERT_TRUE(view->GetPageRects(page, printable));
  // The page is centred on the window a person draws in.
  EXPECT_LE(std::abs(page.x + page.width / 2 - client.x / 2), 2) << page.x << " " << page.width;
  EXPECT_LE(std::abs(page.y + page.height / 2 - client.y / 2), 2) << page.y << " " << page.height;
  const wxSize paper = document->pageSetup.GetOrientedPaperSize();
  std::vector<s_point> middles;
  for (const wxRealPoint& m : SideMiddles())
    middles.push_back(view->GetGeometry()->DeviceToPage(wxPoint(int(m.x), int(m.y))));

  // File > Print Preview at 35 %: the sides drawn on the page where the window shows them.
  MenuKeys keys(*frame, simulator);
  ASSERT_TRUE(keys.Choose(wxID_PREVIEW));
  wxPreviewFrame* preview = nullptr;
  ASSERT_TRUE(YieldUntil([&] {
    for (wxWindow* window : wxTopLevelWindows)
      if (auto* found = dynamic_cast<wxPreviewFrame*>(window); found && found->IsShownOnScreen())
        preview = found;
    return preview != nullptr;
  })) << "no preview frame";
  wxChoice* zoom = nullptr;
  for (wxWindow* child : preview->GetChildren())
    for (wxWindow* inner : child->GetChildren())
      if (auto* choice = dynamic_cast<wxChoice*>(inner)) zoom = choice;
  ASSERT_NE(zoom, nullptr);
  zoom->SetStringSelection("35%");
  wxCommandEvent chosen(wxEVT_CHOICE, zoom->GetId());
  chosen.SetEventObject(zoom);
  zoom->GetEventHandler()->ProcessEvent(chosen);
  YieldUntil([] { return false; }, 1000);
  const std::string shot = ArtifactFolder() + "/screen-preview.png";
  ScreenScreenshot("preview");
  wxImage screen(shot, wxBITMAP_TYPE_PNG);
  ASSERT_TRUE(screen.IsOk());
  // The page: the white area of the preview's canvas.
  wxWindow* pageCanvas = nullptr;
  for (wxWindow* child : preview->GetChildren())
    if (dynamic_cast<wxPreviewCanvas*>(child)) pageCanvas = child;
  ASSERT_NE(pageCanvas, nullptr);
  const wxRect area = pageCanvas->GetScreenRect().Intersect(wxRect(screen.GetSize()));
  wxRect white;
  for (int y = area.y; y < area.GetBottom(); ++y)
    for (int x = area.x; x < area.GetRight(); ++x)
      if (screen.GetRed(x, y) == 255 && screen.GetGreen(x, y) == 255 && screen.GetBlue(x, y) == 255)
        white = white.IsEmpty() ? wxRect(x, y, 1, 1) : white.Union(wxRect(x, y, 1, 1));
  ASSERT_GT(white.width, 100);
  for (const s_point& m : middles) {
    const wxRealPoint at = OnPage(m, white, paper);
    bool ink = false;
    for (int y = int(at.y) - 3; y <= int(at.y) + 3; ++y)
      for (int x = int(at.x) - 3; x <= int(at.x) + 3; ++x)
        if (white.Contains(x, y) && screen.GetRed(x, y) < 200) ink = true;
    EXPECT_TRUE(ink) << "no side at " << at.x << "," << at.y << " of the previewed page";
  }
  preview->Close(true);
  YieldPending();

  // File > Print, "Print to File" chosen with the keys: a PDF of the page with the sides on it.
  const fs::path pdf = fs::current_path() / "output.pdf";
  fs::remove(pdf);
  // The first printer, "Print to File", chosen and printed to.
  ASSERT_TRUE(ChooseAndAnswer(
      wxID_PRINT, {[&] { simulator.Char(WXK_DOWN); }, [&] { simulator.Char(WXK_RETURN); }},
      "print-dialog"));
  ASSERT_TRUE(YieldUntil([&] { return fs::exists(pdf); }, 30000)) << "no PDF printed";
  const fs::path kept = fs::path(ArtifactFolder()) / "printed.pdf";
  fs::rename(pdf, kept);
  const std::string info = Consume("pdfinfo '" + kept.string() + "'");
  const auto size = TextPattern("Page size: +([0-9.]+) x ([0-9.]+) pts").Search(info);
  ASSERT_FALSE(size.empty()) << info;
  const double widthPt = std::stod(size[1]), heightPt = std::stod(size[2]);
  EXPECT_GT(widthPt, 100);
  EXPECT_GT(heightPt, 100);
  const std::vector<double> ink =
      BoundingBox(Consume("gs -q -dSAFER -dBATCH -dNOPAUSE -sDEVICE=bbox '" + kept.string() + "'"));
  ASSERT_EQ(ink.size(), 4u);
  EXPECT_LT(ink[0], ink[2]) << "the printed page is blank";
  const std::string rendered = ArtifactFolder() + "/printed";
  Consume("pdftoppm -r 72 -singlefile -png '" + kept.string() + "' '" + rendered + "'");
  std::vector<wxRealPoint> at;
  for (const s_point& m : middles)
    at.push_back(OnPage(m, wxRect(0, 0, int(widthPt), int(heightPt)), paper));
  const PictureCheck printed = CheckPicture(rendered + ".png", at);
  for (std::size_t i = 0; i < at.size(); ++i)
    EXPECT_TRUE(printed.inked[i]) << "no side at " << at[i].x << "," << at[i].y << " printed";
}

TEST_F(PrintExportRoadTest, SvgEpsAndCopiedPicturesHaveTheRegionsSizeAndItsInk) {
  Triangle();
  const wxSize client = canvas->GetClientSize();
  const wxPoint from(client.x / 2 - 310, client.y / 2 - 260), to(from + wxPoint(619, 519));
  const wxRect region(from, to);
  const std::vector<wxRealPoint> middles = SideMiddles();
  const auto inRegion = [&](double scale) {
    std::vector<wxRealPoint> at;
    for (const wxRealPoint& m : middles)
      at.emplace_back((m.x - region.x) * scale, (m.y - region.y) * scale);
    return at;
  };

  // File > Export > SVG: librsvg draws it at the screen's resolution at the region's size.
  const std::string svg = folder.File("region.svg");
  ExportRegion("FILE_EXPORT_SVG", svg, from, to);
  if (HasFatalFailure()) return;
  const std::string svgPng = ArtifactFolder() + "/region-svg.png";
  Consume("rsvg-convert -b white -o '" + svgPng + "' '" + svg + "'");
  const PictureCheck drawn = CheckPicture(svgPng, inRegion(1.0));
  EXPECT_NEAR(drawn.width, region.width, region.width * 0.02);
  EXPECT_NEAR(drawn.height, region.height, region.height * 0.02);
  for (std::size_t i = 0; i < middles.size(); ++i) EXPECT_TRUE(drawn.inked[i]) << "svg side " << i;

  // File > Export > EPS: its box holds what Ghostscript finds drawn, and cropped to that box the
  // sides stand where they stood in the region.
  const std::string eps = folder.File("region.eps");
  ExportRegion("FILE_EXPORT_EPS", eps, from, to);
  if (HasFatalFailure()) return;
  std::ifstream in(eps, std::ios::binary);
  const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  const std::vector<double> declared = BoundingBox(text);
  const std::vector<double> found =
      BoundingBox(Consume("gs -q -dSAFER -dBATCH -dNOPAUSE -sDEVICE=bbox '" + eps + "'"));
  ASSERT_EQ(declared.size(), 4u);
  ASSERT_EQ(found.size(), 4u);
  EXPECT_LT(found[0], found[2]) << "nothing drawn";
  EXPECT_GE(found[0], declared[0] - 1);
  EXPECT_GE(found[1], declared[1] - 1);
  EXPECT_LE(found[2], declared[2] + 1);
  EXPECT_LE(found[3], declared[3] + 1);
  const std::string epsPng = ArtifactFolder() + "/region-eps.png";
  Consume("gs -q -dSAFER -dBATCH -dNOPAUSE -dEPSCrop -r72 -sDEVICE=png16m -o '" + epsPng + "' '" +
          eps + "'");
  const double pointsPerPixel = (declared[2] - declared[0]) / region.width;
  const PictureCheck cropped = CheckPicture(epsPng, inRegion(pointsPerPixel));
  EXPECT_NEAR(cropped.width, declared[2] - declared[0], 2);
  for (std::size_t i = 0; i < middles.size(); ++i)
    EXPECT_TRUE(cropped.inked[i]) << "eps side " << i;

  // Edit > Copy Drawing: the whole window as a picture at the screen's resolution.
  ASSERT_TRUE(YieldUntilActive(frame));
  MenuKeys keys(*frame, simulator);
  ASSERT_TRUE(keys.Choose(wxXmlResource::GetXRCID("EDIT_COPY_DRAWING")));
  YieldPending();
  wxBitmapDataObject copied;
  ASSERT_TRUE(wxTheClipboard->Open());
  const bool got = wxTheClipboard->GetData(copied);
  wxTheClipboard->Close();
  ASSERT_TRUE(got);
  const std::string copyPng = ArtifactFolder() + "/copied.png";
  ASSERT_TRUE(copied.GetBitmap().ConvertToImage().SaveFile(copyPng, wxBITMAP_TYPE_PNG));
  const PictureCheck copy = CheckPicture(copyPng, middles);
  EXPECT_NEAR(copy.width, client.x, client.x * 0.02);
  EXPECT_NEAR(copy.height, client.y, client.y * 0.02);
  for (std::size_t i = 0; i < middles.size(); ++i)
    EXPECT_TRUE(copy.inked[i]) << "copied side " << i;
}

// The box of the pixels that are not about white inside the rectangle of an image; empty when
// there are none.
wxRect InkIn(const wxImage& image, const wxRect& within) {
  wxRect ink;
  const wxRect r = within.Intersect(wxRect(image.GetSize()));
  for (int y = r.y; y < r.GetBottom() + 1; ++y)
    for (int x = r.x; x < r.GetRight() + 1; ++x)
      if (image.GetRed(x, y) + image.GetGreen(x, y) + image.GetBlue(x, y) < 3 * 200)
        ink = ink.IsEmpty() ? wxRect(x, y, 1, 1) : ink.Union(wxRect(x, y, 1, 1));
  return ink;
}

// A distance's value label exported to EPS and drawn by Ghostscript pixel for pixel of the
// window: the text has the window's size and stands where the window shows it, beside its line.
TEST_F(PrintExportRoadTest, EpsTextStandsWhereTheWindowShowsIt) {
  // The program's display categories, whichever test ran before: the distance's line, which
  // breaks for its label, in its own colour.
  znDisplayProperties::InitDefaultsTable();
  const wxSize client = canvas->GetClientSize();
  const wxPoint middle(client.x / 2, client.y / 2);
  const auto a = PointAt(middle + wxPoint(-150, 40)), b = PointAt(middle + wxPoint(150, 40));
  ASSERT_NE(document->AddLineSegment(a, b), nullptr);
  const SymScalar d(ZQName(L"d"), ZQReal(300), false);
  ASSERT_TRUE(document->AddDistanceConstraint(a, b, MakeValueObject(SymExpression(d))));
  document->ClearSelection();
  document->UpdateAllViews();
  YieldPending();
  const wxImage window = Paint();
  Screenshot("distance");
  struct Search : znItemVisitor {
    void VisitItem(znItem& item, const znItemHandle& self) override {
      if (dynamic_cast<znDistanceConstraint*>(&item)) found = self.lock();
    }
    std::shared_ptr<znItem> found;
  } search;
  document->Accept(search, false);
  ASSERT_NE(search.found, nullptr);
  const wxRect label = view->itemExtents.Find(search.found)->shapes.GetKeyBounds(1);
  ASSERT_FALSE(label.IsEmpty());
  // Beside the label, not as far as its line.
  const wxRect shown = InkIn(window, wxRect(label).Inflate(1, 6));
  ASSERT_FALSE(shown.IsEmpty());

  const wxPoint from(middle.x - 250, middle.y - 150), to(middle.x + 250, middle.y + 150);
  const wxRect region(from, to);
  const std::string eps = folder.File("text.eps");
  ExportRegion("FILE_EXPORT_EPS", eps, from, to);
  if (HasFatalFailure()) return;
  std::ifstream in(eps, std::ios::binary);
  const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  const std::vector<double> declared = BoundingBox(text);
  ASSERT_EQ(declared.size(), 4u);
  const double pointsPerPixel = (declared[2] - declared[0]) / region.width;
  ASSERT_GT(pointsPerPixel, 0);
  const std::string png = ArtifactFolder() + "/text-eps.png";
  Consume("gs -q -dSAFER -dBATCH -dNOPAUSE -dEPSCrop -r" + std::to_string(72 / pointsPerPixel) +
          " -sDEVICE=png16m -o '" + png + "' '" + eps + "'");
  const wxImage page(png, wxBITMAP_TYPE_PNG);
  ASSERT_TRUE(page.IsOk());
  const wxRect inRegion(shown.GetPosition() - region.GetPosition(), shown.GetSize());
  const wxRect printed = InkIn(page, wxRect(inRegion).Inflate(2, 8));
  ASSERT_FALSE(printed.IsEmpty()) << "no text in the EPS";
  // Another face of the same size: its edges within two pixels of the window's.
  EXPECT_NEAR(printed.y, inRegion.y, 2) << "top";
  EXPECT_NEAR(printed.GetBottom(), inRegion.GetBottom(), 2) << "bottom";
  EXPECT_NEAR(printed.x, inRegion.x, 2) << "left";
  EXPECT_NEAR(printed.GetRight(), inRegion.GetRight(), 2) << "right";
}

TEST_F(PrintExportRoadTest, AFigureWithAPlainTextBoxOpensWithItsText) {
  // A figure file whose text box holds plain text, as figure files from elsewhere do.
  znTextSettings settings;
  const wxSize client = canvas->GetClientSize();
  const s_point corner = view->GetGeometry()->DeviceToPage(wxPoint(client.x / 2 - 100, 100));
  settings.rectangle = wxRealRect(corner.x.value, corner.y.value, 60, 20);
  settings.text = "plain words";
  ASSERT_NE(document->AddText(settings), nullptr);
  const std::string written = folder.File("written.vq"), file = folder.File("plain-text.vq");
  ASSERT_TRUE(document->OnSaveDocument(written));
  // Opened as a file of its own, not as the figure that wrote it.
  fs::copy_file(written, file);
  std::ifstream saved(file, std::ios::binary);
  const std::string bytes((std::istreambuf_iterator<char>(saved)), {});
  ASSERT_FALSE(bytes.empty());

  ErrorLog log;
  znDoc* before = document;
  ASSERT_TRUE(ChooseAndAnswer(wxID_OPEN, TypePath(file), "open-chooser"));
  ASSERT_TRUE(YieldUntil([&] {
    auto* current = dynamic_cast<znDoc*>(manager->GetCurrentDocument());
    return current && current != before;
  })) << "the figure did not open";
  before->Modify(false);
  document = dynamic_cast<znDoc*>(manager->GetCurrentDocument());
  view = dynamic_cast<znDrawView*>(document->GetFirstView());
  canvas = view->GetCanvas();
  YieldPending();
  wxTheApp->ProcessIdle();
  YieldPending();
  const auto text = Find<znText>();
  ASSERT_NE(text, nullptr) << "the box was lost";
  EXPECT_EQ(text->GetText(), "plain words");
  // Its words drawn inside it, and nothing reported.
  const wxImage image = Paint();
  Screenshot("opened");
  const znItemExtentStore::Entry* entry = view->itemExtents.Find(text);
  ASSERT_NE(entry, nullptr);
  wxRect box = entry->shapes.GetBounds();
  box.Deflate(3, 3);
  int dark = 0;
  for (int y = std::max(0, box.y); y < std::min(image.GetHeight(), box.GetBottom()); ++y)
    for (int x = std::max(0, box.x); x < std::min(image.GetWidth(), box.GetRight()); ++x)
      if (image.GetRed(x, y) < 128) ++dark;
  EXPECT_GT(dark, 20) << "no words in the box";
  for (const wxString& error : log.errors) ADD_FAILURE() << error.utf8_str().data();
}

}  // namespace znPrintExportRoad_test
