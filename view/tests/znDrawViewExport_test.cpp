// Image, SVG and EPS exports of a real view, the files judged by outside programs (PIL,
// xmllint, rsvg-convert, Ghostscript), and the screen left as it was.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <wx/dataobj.h>
#include <wx/dcscreen.h>
#include <wx/image.h>
#include <wx/xrc/xmlres.h>

#include "document/items/znDisplayProperties.h"
#include "engine/core/tests/patterns/TextPattern.h"
#include "toolkit/tests/support/RunCommand.h"
#include "toolkit/tests/support/TemporaryFolder.h"
#include "view/modes/znFileExportMode.h"
#include "view/modes/znModeId.h"
#include "view/tests/support/FigureViewTest.h"
#include "view/znExportDialogs.h"
#include "view/znImageExportRequest.h"

namespace {

// Answers the export dialogs as a test sets them and counts the questions.
class FakeExportDialogs : public znExportDialogs {
 public:
  // Fills all three results even when imageOk is false, so the return value alone tells the caller
  // whether the dialog was accepted.
  bool AskImageExport(wxWindow*, wxString& file, int& dpi, int& type) override {
    ++imageQuestions;
    file = imageFile;
    dpi = imageDpi;
    type = imageType;
    return imageOk;
  }
  // Records caption and wildcard joined by a bar, so one string checks both. An empty saveAnswer
  // plays the part of a cancelled dialog.
  wxString AskSaveFile(wxWindow*, const wxString& message, const wxString& wildcard) override {
    saveQuestions.push_back(message + "|" + wildcard);
    return saveAnswer;
  }
  bool AskPageSetup(wxWindow*, wxPageSetupDialogDataEx&) override { return false; }
  bool Print(wxWindow*, wxPrintout&, wxPrintDialogData&, bool& cancelled) override {
    cancelled = true;
    return false;
  }
  int imageQuestions = 0;
  bool imageOk = true;
  wxString imageFile;
  int imageDpi = 72;
  // The tests pair the type numbers with formats: 0 is BMP, 1 JPEG, 2 TIFF, 3 PNG and 4 XPM.
  int imageType = 3;
  std::vector<wxString> saveQuestions;
  wxString saveAnswer;
};

// Runs each test on a real view with the file dialogs replaced, so that menu commands can be sent
// without anything waiting for a user.
class ExportTest : public FigureViewTest {
 protected:
  void SetUp() override {
    FigureViewTest::SetUp();
    // A fatal failure inside the base SetUp returns from that function alone, so it has to be
    // asked for here before the view is used.
    if (HasFatalFailure()) return;
    // Image handlers are registered for the whole process, so they are added for the first test
    // and found by the later ones.
    if (!wxImage::FindHandler(wxBITMAP_TYPE_PNG)) wxInitAllImageHandlers();
    auto fake = std::make_unique<FakeExportDialogs>();
    // The plain pointer is taken before ownership moves into Install; afterwards the unique_ptr is
    // empty.
    dialogs = fake.get();
    previousDialogs = znExportDialogs::Install(std::move(fake));
  }
  void TearDown() override {
    // Puts back the dialogs that SetUp displaced, so the fake does not outlast its test. The
    // dialogs pointer must not be used after this.
    znExportDialogs::Install(std::move(previousDialogs));
    FigureViewTest::TearDown();
  }

  // A triangle of three points and three segments, painted so that picking knows it.
  void Triangle() {
    // The first two corners share y = 150, which makes sides[0] horizontal; the later pick at
    // (350, 150) relies on hitting its middle.
    corners[0] = PointAt({250, 150});
    corners[1] = PointAt({450, 150});
    corners[2] = PointAt({350, 330});
    // Each side joins a corner to the next; for i = 2 the remainder gives corner 0 and closes the
    // triangle.
    for (int i = 0; i < 3; ++i)
      sides[i] = document->AddLineSegment(corners[i], corners[(i + 1) % 3]);
    Paint();
  }
  // Device pixels per page millimetre made exactly `n`.
  void PixelsPerMillimetre(double n) {
    znViewGeometry* geometry = view->GetGeometry();
    // Zoom takes a factor relative to the present scale, so the wanted density is divided by the
    // current one: going from 2 pixels per millimetre to 4 asks for a factor of 2.
    geometry->Zoom(n / (geometry->GetDeviceUnitsPerPageUnit() * geometry->ScaleToDevice().value));
    Paint();
  }
  // What a Python snippet over PIL prints for the file.
  static std::string Pil(const std::string& script, const std::string& file, int* status) {
    // The script sits inside a double-quoted shell argument, so snippets must use single quotes
    // for their own strings. The file arrives as argv[1], and joining stderr to the output puts a
    // Python traceback into the text that a failed check prints.
    return RunCommand(
        "/usr/bin/python3 -c \"from PIL import Image; import sys; im = "
        "Image.open(sys.argv[1]); " +
            script + "\" '" + file + "' 2>&1",
        status);
  }
  // Reads the bytes unchanged, line endings included. A file that cannot be opened gives an empty
  // string, not an error.
  static std::string Read(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  int CommandId(const char* name) const { return wxXmlResource::GetXRCID(name); }
  // Asks the view as the menu would, by sending it an update event. The event starts out not
  // enabled, so true means that a handler enabled the command.
  bool Enabled(const char* name) {
    wxUpdateUIEvent event(CommandId(name));
    event.SetEventObject(view);
    view->ProcessEvent(event);
    return event.GetEnabled();
  }

  TemporaryFolder folder;
  // Borrowed: the installed unique_ptr owns the object, and tests use this pointer to set answers
  // and read the recorded questions.
  FakeExportDialogs* dialogs = nullptr;
  std::unique_ptr<znExportDialogs> previousDialogs;
  std::shared_ptr<znItem> corners[3];
  std::shared_ptr<znItem> sides[3];
};

TEST_F(ExportTest, AnImageIsTheRegionsMillimetresAtTheResolution) {
  Triangle();
  PixelsPerMillimetre(4);
  // 401 by 201 pixels span 100 by 50 mm, both corner pixels included.
  const wxRect region(100, 100, 401, 201);
  for (const int dpi : {72, 150, 300}) {
    const std::string file = folder.File("region" + std::to_string(dpi) + ".png");
    ASSERT_TRUE(view->ExportImage(file, dpi, 3, nullptr, region)) << dpi;
    int status = 0;
    const std::string size = Pil("print(im.size[0], im.size[1])", file, &status);
    ASSERT_EQ(status, 0) << size;
    // The added 1 counts the second corner pixel and the cast cuts off the fraction: at 72 dpi,
    // 100 mm gives 283.46 + 1, so 284, and 50 mm gives 141.73 + 1, so 142.
    const int width = static_cast<int>(100 * dpi / 25.4 + 1);
    const int height = static_cast<int>(50 * dpi / 25.4 + 1);
    EXPECT_EQ(size, std::to_string(width) + " " + std::to_string(height) + "\n") << dpi;
  }
  int status = 0;
  // The same 72 dpi file is checked against literal numbers, so the expectation does not rest on
  // the formula above alone.
  EXPECT_EQ(Pil("print(im.size)", folder.File("region72.png"), &status), "(284, 142)\n");
}

TEST_F(ExportTest, TheVisibleAreaIsExportedAtTheLargestWholeResolutionThatFitsTheLibrarysPicture) {
  Triangle();
  // The window keeps its size while the zoom changes, so each density covers a different number of
  // millimetres and calls for a different resolution.
  for (const double pixels : {4.0, 1.5, 9.0}) {
    PixelsPerMillimetre(pixels);
    const std::string file = folder.File("visible.png");
    // The return value is the resolution that was chosen; the test takes zero or less as failure.
    const int dpi = view->ExportVisibleImage(file);
    ASSERT_GT(dpi, 0) << pixels;
    int status = 0;
    std::istringstream size(Pil("print(im.size[0], im.size[1])", file, &status));
    ASSERT_EQ(status, 0);
    int width = 0, height = 0;
    size >> width >> height;
    EXPECT_LE(width, 688) << pixels;
    EXPECT_LE(height, 585) << pixels;
    // One dot per inch more no longer fits.
    const std::string larger = folder.File("larger.png");
    // The empty rectangle stands for the visible area, so this file covers the same ground as the
    // one above and differs in resolution alone.
    ASSERT_TRUE(view->ExportImage(larger, dpi + 1, 3, nullptr, wxRect()));
    std::istringstream more(Pil("print(im.size[0], im.size[1])", larger, &status));
    int moreWidth = 0, moreHeight = 0;
    more >> moreWidth >> moreHeight;
    // One side over its limit is enough, because the tighter of the two dimensions decides the
    // resolution.
    EXPECT_TRUE(moreWidth > 688 || moreHeight > 585)
        << pixels << ": " << moreWidth << " x " << moreHeight;
  }
}

TEST_F(ExportTest, JpegIsWrittenAtFullQualityAndTiffUncompressed) {
  Triangle();
  const wxRect region(200, 100, 300, 260);
  const std::string jpeg = folder.File("a.jpg");
  const std::string tiff = folder.File("a.tif");
  ASSERT_TRUE(view->ExportImage(jpeg, 96, 1, nullptr, region));
  ASSERT_TRUE(view->ExportImage(tiff, 96, 2, nullptr, region));
  int status = 0;
  // Quality 100 quantises every coefficient by 1.
  EXPECT_EQ(Pil("print(im.format, all(v == 1 for t in im.quantization.values() for v in t))", jpeg,
                &status),
            "JPEG True\n");
  // PIL calls an uncompressed TIFF "raw". The stored resolution is rounded because it may come
  // back as a fraction close to 96.
  EXPECT_EQ(
      Pil("print(im.format, im.info.get('compression'), round(im.info['dpi'][0]))", tiff, &status),
      "TIFF raw 96\n");
  ASSERT_TRUE(view->ExportImage(folder.File("a.bmp"), 96, 0, nullptr, region));
  // The page millimetres between the corner pixels at 96 dpi, to the pixel the corners round to.
  const wxRect2DDouble page = view->GetGeometry()->DeviceToPageRect(region);
  // The zoom is not set in this test, so the expected size comes from the view's own page
  // rectangle and not from fixed millimetres. The 1 again counts the far corner pixel.
  const double width = page.m_width * 96 / 25.4 + 1, height = page.m_height * 96 / 25.4 + 1;
  int w = 0, h = 0;
  const std::string bmp = Pil("print(im.format, im.size)", folder.File("a.bmp"), &status);
  // Text that does not begin with "BMP (" converts no numbers, so the count of 2 checks the format
  // as well as the presence of both sizes.
  ASSERT_EQ(std::sscanf(bmp.c_str(), "BMP (%d, %d)", &w, &h), 2) << bmp;
  EXPECT_NEAR(w, width, 1);
  EXPECT_NEAR(h, height, 1);
  // PIL reads only one character per pixel: ImageMagick judges the XPM.
  ASSERT_TRUE(view->ExportImage(folder.File("a.xpm"), 96, 4, nullptr, region));
  const std::string xpm =
      RunCommand("identify -format '%m %w %h' '" + folder.File("a.xpm") + "' 2>&1", &status);
  ASSERT_EQ(std::sscanf(xpm.c_str(), "XPM %d %d", &w, &h), 2) << xpm;
  EXPECT_NEAR(w, width, 1);
  EXPECT_NEAR(h, height, 1);
}

TEST_F(ExportTest, TheCullingRectangleGrowsByTheWholeMultiplesOfSeventyTwoDpi) {
  const wxRect visible(10, 20, 100, 50);
  struct Case {
    int dpi;
    int k;
  };
  for (const Case c :
       {Case{300, 4}, Case{72, 1}, Case{143, 1}, Case{144, 2}, Case{71, 0}, Case{1, 0}}) {
    const wxRect grown = znDrawView::ExportCullingRect(visible, c.dpi);
    // The rectangle gains k of its own widths and heights on every side, k being dpi / 72 rounded
    // down. At 300 dpi k is 4: x = 10 - 400 = -390, y = 20 - 200 = -180, and the size is 900 by
    // 450. Below 72 dpi k is 0 and the rectangle stays as it is.
    EXPECT_EQ(grown, wxRect(10 - c.k * 100, 20 - c.k * 50, 100 * (2 * c.k + 1), 50 * (2 * c.k + 1)))
        << c.dpi;
  }
}

TEST_F(ExportTest, AfterAnExportTheScreenIsAsBeforeAndPicksFindTheScreensItems) {
  Triangle();
  znViewGeometry* geometry = view->GetGeometry();
  const wxSize size = canvas->GetSize();
  const double zoom = geometry->ScaleToDevice().value;
  const s_vector pan = geometry->GetPan();
  const wxPoint origin = geometry->ModelToDevice(s_point(0, 0));
  const s_region visible = geometry->GetVisibleRegion();
  const std::size_t recorded = view->itemExtents.GetCount();
  const wxPoint onSide(350, 150);
  // Shows that the pick works beforehand; without this the same check after the exports would
  // prove nothing about them.
  ASSERT_TRUE(view->PickTarget(onSide, 3, 0));
  document->SetItemsSelected({sides[0]}, true, true);

  ASSERT_TRUE(
      view->ExportImage(folder.File("big.png"), 300, 3, nullptr, wxRect(150, 100, 400, 300)));
  ASSERT_TRUE(view->ExportSVG(folder.File("a.svg"), wxRect(150, 100, 400, 300), 72.0));

  // Compares the pointer first: the view must hold the very same geometry object again, and the
  // checks below then show that its contents are unchanged too.
  EXPECT_EQ(view->GetGeometry(), geometry);
  EXPECT_EQ(canvas->GetSize(), size);
  EXPECT_DOUBLE_EQ(geometry->ScaleToDevice().value, zoom);
  EXPECT_DOUBLE_EQ(geometry->GetPan().x.value, pan.x.value);
  EXPECT_DOUBLE_EQ(geometry->GetPan().y.value, pan.y.value);
  EXPECT_EQ(geometry->ModelToDevice(s_point(0, 0)), origin);
  EXPECT_DOUBLE_EQ(geometry->GetVisibleRegion().left.value, visible.left.value);
  EXPECT_DOUBLE_EQ(geometry->GetVisibleRegion().bottom.value, visible.bottom.value);
  // Picking depends on the extents recorded by painting, so items drawn for an export must neither
  // add to them nor replace them with positions at the export's scale.
  EXPECT_EQ(view->itemExtents.GetCount(), recorded);
  EXPECT_TRUE(view->PickTarget(onSide, 3, 0));
  EXPECT_EQ(document->GetSelectionCount(), 1);
  EXPECT_TRUE(sides[0]->IsSelected());
  EXPECT_EQ(view->GetCurrentModeId(), kSelectModeId);
}

TEST_F(ExportTest, AFileThatCannotBeWrittenIsReportedAndLeavesNothing) {
  Triangle();
  // This folder is never created, so each of the three exports fails when it comes to write its
  // file.
  const std::string missing = folder.File("no such folder");
  screen->messages.clear();
  EXPECT_FALSE(view->ExportImage(missing + "/a.png", 72, 3, nullptr, wxRect(0, 0, 100, 100)));
  EXPECT_FALSE(view->ExportSVG(missing + "/a.svg", wxRect(0, 0, 100, 100), 72.0));
  EXPECT_FALSE(view->ExportEPS(missing + "/a.eps", wxRect(0, 0, 100, 100)));
  // One message for each failed export; a second report of the same failure would break the count.
  ASSERT_EQ(screen->messages.size(), 3u);
  for (const auto& message : screen->messages) {
    EXPECT_EQ(message.caption, "Export Error");
    // The style is a set of flags, so the icon's bit is tested by itself, whatever buttons go with
    // it.
    EXPECT_NE(message.style & wxICON_ERROR, 0);
  }
  EXPECT_FALSE(std::filesystem::exists(missing));
  EXPECT_TRUE(std::filesystem::is_empty(folder.Path()));
}

TEST_F(ExportTest, SvgNamesGetTheirExtensionOnlyWhenTheyLackIt) {
  struct Case {
    const char* chosen;
    const char* used;
  };
  // The ending is compared without regard to case and the chosen spelling is kept. It must be the
  // last extension, dot included: "a.svg.txt" still gains ".svg", and a bare "svg" becomes
  // "svg.svg".
  for (const Case c :
       {Case{"a.SVG", "a.SVG"}, Case{"a.svg", "a.svg"}, Case{"a.Svg", "a.Svg"},
        Case{"a.svg.txt", "a.svg.txt.svg"}, Case{"a", "a.svg"}, Case{"svg", "svg.svg"}})
    EXPECT_EQ(znDrawView::SvgFileName(c.chosen), c.used) << c.chosen;

  dialogs->saveAnswer = folder.File("b.svg.txt");
  SendCommand("FILE_EXPORT_SVG");
  // The command asks for the name first and then enters a mode that waits for a region. The cast
  // shows which export's mode is current, and fileName is the name it will write to.
  auto* svg = dynamic_cast<znSVGExportMode*>(view->CurrentMode().get());
  ASSERT_NE(svg, nullptr);
  EXPECT_EQ(svg->fileName, folder.File("b.svg.txt.svg"));
  EXPECT_EQ(svg->GetModeId(), kRegionModeId);
  // Leaves the region mode without choosing a region, so the next command starts from the select
  // mode.
  view->PopMode();

  dialogs->saveAnswer = folder.File("figure");
  SendCommand("FILE_EXPORT_EPS");
  auto* eps = dynamic_cast<znEPSExportMode*>(view->CurrentMode().get());
  ASSERT_NE(eps, nullptr);
  // Unlike the SVG command, the EPS command passes the chosen name on without adding an extension.
  EXPECT_EQ(eps->fileName, folder.File("figure"));
  ASSERT_EQ(dialogs->saveQuestions.size(), 2u);
  EXPECT_EQ(dialogs->saveQuestions[0], "Export SVG file|SVG files (*.svg)|*.svg");
  EXPECT_EQ(dialogs->saveQuestions[1], "Export EPS file|EPS files (*.eps)|*.eps");
  view->PopMode();

  dialogs->imageFile = folder.File("c.png");
  dialogs->imageDpi = 150;
  dialogs->imageType = 3;
  SendCommand("FILE_EXPORT_BITMAP");
  auto* image = dynamic_cast<znImageExportMode*>(view->CurrentMode().get());
  ASSERT_NE(image, nullptr);
  EXPECT_EQ(image->dpi, 150);
  EXPECT_EQ(image->type, 3);
  view->PopMode();
  // Refuses all three dialogs: the bitmap dialog through its return value, the other two through
  // an empty file name. The select mode must then stay current, with no export mode entered.
  dialogs->imageOk = false;
  dialogs->saveAnswer.clear();
  for (const char* command : {"FILE_EXPORT_BITMAP", "FILE_EXPORT_SVG", "FILE_EXPORT_EPS"}) {
    SendCommand(command);
    EXPECT_EQ(view->GetCurrentModeId(), kSelectModeId) << command;
  }
}

TEST_F(ExportTest, TheSvgOfASelectedTriangleShowsNoHighlightAndIsValid) {
  Triangle();
  const wxRect region(200, 100, 300, 280);
  const std::string plain = folder.File("plain.svg");
  ASSERT_TRUE(view->ExportSVG(plain, region, 72.0));
  document->SelectAll();
  // Gives one corner a highlight on top of the selection, so both kinds of screen decoration must
  // be left out of the export and restored after it.
  corners[1]->highlight = 13;
  Paint();
  const std::string file = folder.File("triangle.svg");
  ASSERT_TRUE(view->ExportSVG(file, region, 72.0));
  // Selected and highlighted, the figure exports exactly as it does without either; only the
  // title names the file.
  const std::string svg = Read(file);
  // The title holds the file name, which differs between the two exports. The pattern stops at the
  // next "<", so it removes the title element and nothing after it.
  const TextPattern title("<title>SVG Picture created as [^<]*</title>");
  const std::string a = title.ReplaceAll(svg, "");
  const std::string b = title.ReplaceAll(Read(plain), "");
  // Comparing inside EXPECT_TRUE keeps a failure from printing both whole documents.
  EXPECT_TRUE(a == b) << "the selected figure's SVG differs";
  // Two unreadable files would both read as empty and compare equal; finding a path shows that
  // something was really drawn.
  EXPECT_NE(svg.find("<path"), std::string::npos);
  int status = 0;
  // With --noout xmllint prints problems and not the document, and --nonet keeps it from fetching
  // a DTD over the network.
  const std::string lint = RunCommand("xmllint --noout --nonet '" + file + "' 2>&1", &status);
  EXPECT_EQ(status, 0) << lint;
  const std::string png = folder.File("triangle.png");
  const std::string rendered =
      RunCommand("rsvg-convert -o '" + png + "' '" + file + "' 2>&1", &status);
  EXPECT_EQ(status, 0) << rendered;
  EXPECT_TRUE(std::filesystem::exists(png));
  // The selection and the highlight are back on screen.
  EXPECT_TRUE(sides[1]->IsSelected());
  EXPECT_TRUE(corners[2]->IsSelected());
  EXPECT_EQ(corners[1]->highlight, 13);
}

TEST_F(ExportTest, TheEpsHeaderCarriesItsBoundingBoxAndGhostscriptReadsIt) {
  Triangle();
  const std::string file = folder.File("triangle.eps");
  ASSERT_TRUE(view->ExportEPS(file, wxRect(200, 100, 300, 280)));
  const std::string eps = Read(file);
  // The bounding box must follow the title line directly. Its four whole numbers may be negative,
  // and either style of line ending is accepted.
  const TextPattern header(
      "%%Title: Quirelle EPS Exported File\\.\\.\\.\\r?\\n"
      "%%BoundingBox: -?\\d+ -?\\d+ -?\\d+ -?\\d+\\r?\\n");
  EXPECT_FALSE(header.Search(eps).empty()) << eps.substr(0, 400);
  int status = 0;
  const std::string gs =
      RunCommand("gs -q -dSAFER -dBATCH -dNOPAUSE -sDEVICE=nullpage '" + file + "' 2>&1", &status);
  EXPECT_EQ(status, 0) << gs;
}

TEST_F(ExportTest, ASemiTransparentItemWarnsBeforeEpsAndCancelWritesNothing) {
  Triangle();
  // The answer is not a plain yes or no: the opaque triangle gives 2 and the half-transparent
  // circle below turns it into 1, so testing for non-zero would not tell them apart.
  EXPECT_EQ(view->HasTransparency(), 2);
  const std::shared_ptr<znItem> circle = document->AddCircle(corners[0], corners[1]);
  ASSERT_NE(circle, nullptr);
  znDisplayProperties faded;
  faded.SetTransparency(50);
  circle->SetDisplayProperties(faded);
  EXPECT_EQ(view->HasTransparency(), 1);

  dialogs->saveAnswer = folder.File("t.eps");
  screen->messages.clear();
  // Sets the answer that the warning box will get; cancelling it must end the command before the
  // file dialog is shown.
  screen->messageAnswer = wxCANCEL;
  SendCommand("FILE_EXPORT_EPS");
  ASSERT_EQ(screen->messages.size(), 1u);
  EXPECT_EQ(screen->messages[0].text,
            "Semi-transparent objects or images with transparent backgrounds may not appear "
            "correctly when exported to EPS.");
  EXPECT_EQ(screen->messages[0].caption, "Export Warning");
  EXPECT_EQ(screen->messages[0].style, wxOK | wxCANCEL | wxICON_EXCLAMATION);
  EXPECT_TRUE(dialogs->saveQuestions.empty());
  EXPECT_EQ(view->GetCurrentModeId(), kSelectModeId);

  screen->messageAnswer = wxOK;
  SendCommand("FILE_EXPORT_EPS");
  // The list was empty after the cancelled attempt, so a single question shows that accepting the
  // warning leads on to the file dialog.
  EXPECT_EQ(dialogs->saveQuestions.size(), 1u);
  EXPECT_NE(dynamic_cast<znEPSExportMode*>(view->CurrentMode().get()), nullptr);
  // Entering the mode writes nothing yet, even though the name is known; the file has to wait for
  // a region.
  EXPECT_TRUE(std::filesystem::is_empty(folder.Path()));
}

TEST_F(ExportTest, MetafileExportIsDisabledAndWritesNothing) {
  EXPECT_FALSE(Enabled("FILE_EXPORT_EMF"));
  EXPECT_TRUE(Enabled("FILE_EXPORT_SVG"));
  EXPECT_TRUE(Enabled("EDIT_COPY_DRAWING"));
  EXPECT_FALSE(view->ExportEMF(folder.File("a.emf"), wxRect(0, 0, 10, 10)));
  // The menu command is disabled, so the mode is built by hand and given a region directly, to
  // show that this route writes no file either.
  znEMFExportMode mode(view, folder.File("b.emf"));
  mode.OnRegion(wxRect(0, 0, 10, 10));
  EXPECT_TRUE(std::filesystem::is_empty(folder.Path()));
}

TEST_F(ExportTest, TheRegionCopyOffersSvgFirstAndABitmapOfTheRegion) {
  Triangle();
  wxDataObjectComposite composite;
  const wxRect region(200, 100, 300, 280);
  view->AddRegionToDataObject(composite, region);
  // A composite offers its preferred format first, so a program that accepts both receives the
  // vector drawing before the bitmap.
  EXPECT_EQ(composite.GetPreferredFormat(), wxDataFormat("image/svg+xml"));
  const std::size_t svgLength = composite.GetDataSize(wxDataFormat("image/svg+xml"));
  ASSERT_GT(svgLength, 0u);
  // GetDataHere copies into memory supplied by the caller, so the string must already have the
  // size that GetDataSize reported.
  std::string svg(svgLength, '\0');
  ASSERT_TRUE(composite.GetDataHere(wxDataFormat("image/svg+xml"), svg.data()));
  folder.Write("copy.svg", svg);
  int status = 0;
  const std::string lint =
      RunCommand("xmllint --noout --nonet '" + folder.File("copy.svg") + "' 2>&1", &status);
  EXPECT_EQ(status, 0) << lint;
  EXPECT_TRUE(composite.IsSupported(wxDF_BITMAP));
  // The composite keeps ownership of the object it returns, so this pointer is valid as long as
  // the composite lives and must not be deleted.
  auto* bitmap = dynamic_cast<wxBitmapDataObject*>(composite.GetObject(wxDF_BITMAP));
  ASSERT_NE(bitmap, nullptr);
  // At the screen's resolution: the page millimetres between the region's corner pixels.
  const int ppi = wxScreenDC().GetPPI().x;
  const wxRect2DDouble page = view->GetGeometry()->DeviceToPageRect(region);
  // Same rule as for exported files, with the screen's pixels per inch in place of a chosen
  // resolution; the tolerance of 1 covers the rounding of the corners.
  EXPECT_NEAR(bitmap->GetBitmap().GetWidth(), page.m_width * ppi / 25.4 + 1, 1);
  EXPECT_NEAR(bitmap->GetBitmap().GetHeight(), page.m_height * ppi / 25.4 + 1, 1);
}

}  // namespace
