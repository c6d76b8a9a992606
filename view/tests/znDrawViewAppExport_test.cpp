// The app exports of a real view: the JavaScript page, the Lua program and the widget bundle,
// written at once or after a dragged region, with the dialogs answered by a fake.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <wx/clipbrd.h>
#include <wx/dataobj.h>
#include <wx/image.h>
#include <wx/xrc/xmlres.h>

#include "document/results/tests/support/EvaluationGate.h"
#include "document/results/znBackgroundEvaluate.h"
#include "document/results/znBackgroundEvaluateCancel.h"
#include "document/tests/support/RecordingAppGenerators.h"
#include "engine/layout/MUIObject.h"
#include "toolkit/ResourcePath.h"
#include "toolkit/tests/support/SourceFile.h"
#include "toolkit/tests/support/TemporaryFolder.h"
#include "view/modes/znFileExportMode.h"
#include "view/modes/znModeId.h"
#include "view/tests/support/FigureViewTest.h"
#include "view/tests/support/HeldEvaluation.h"
#include "view/tests/support/YieldUntil.h"
#include "view/znAppExportRequest.h"
#include "view/znExportDialogs.h"
#include "view/znImageExportRequest.h"

namespace {

// Answers the app dialogs with the settings a test gives, and keeps what each was asked with.
class FakeAppDialogs : public znExportDialogs {
 public:
  // The image, save-file and page-setup questions answer as if the user had cancelled, so a
  // command that strayed into one of them would get no path to write to.
  bool AskImageExport(wxWindow*, wxString&, int&, int&) override { return false; }
  wxString AskSaveFile(wxWindow*, const wxString&, const wxString&) override { return {}; }
  bool AskPageSetup(wxWindow*, wxPageSetupDialogDataEx&) override { return false; }
  bool Print(wxWindow*, wxPrintout&, wxPrintDialogData&, bool& cancelled) override {
    // Sets the flag as well as returning false, so the caller sees a cancelled print and not a
    // failed one.
    cancelled = true;
    return false;
  }
  // The request is recorded before anything in it changes, so asked holds what the command offered
  // and not what the test answered. With ok false the request goes back untouched. Otherwise edit
  // may change the settings first, and the two paths are then set over whatever the command
  // proposed.
  bool AskAppExport(wxWindow*, znDrawView*, znAppExportRequest& request) override {
    asked.push_back(request);
    if (!ok) return false;
    if (edit) edit(request.settings);
    request.outputPath = output;
    request.pagePath = page;
    return true;
  }
  // With every kind offered, TheCommandsFollowTheCommonRule can expect enabling to hang on
  // conflictLock alone.
  bool OffersAppExport(int) const override { return true; }
  bool ok = true;
  // May be empty, in which case the settings come back as they were offered. It runs inside
  // SendCommand, so whatever it captures by reference must live until that call returns.
  std::function<void(znAppletSettings&)> edit;
  wxString output, page;
  // Holds copies, one per question in the order asked, so the requests can be read after the
  // command has finished.
  std::vector<znAppExportRequest> asked;
};

// The command, the dialog's output and the file the app lands in, per kind.
struct Kind {
  // Doubles as the XRC name from which the command id is looked up. The tests tell kinds apart by
  // comparing this pointer, which works because copies of a Kind keep the pointer of the constant
  // they came from.
  const char* command;
  const char* title;
  const char* dialogName;
  // Includes the dot, so it can be appended directly to a base name: "app" and ".lua" give
  // "app.lua".
  const char* extension;
};
const Kind kJavaScript{"FILE_EXPORT_JAVASCRIPT", "JavaScript Applet Generator", "JavaScriptDialog",
                       ".html"};
const Kind kLua{"FILE_EXPORT_LUA", "Lua App Generator", "LuaDialog", ".lua"};
// GoogleTest finds this overload through the namespace of Kind and uses it to print the parameter
// of AppExportStopTest. Without it a failure would show the raw bytes of the struct.
void PrintTo(const Kind& kind, std::ostream* out) {
  *out << kind.command;
}
const Kind kWidget{"FILE_EXPORT_WIDGET", "OS X Dashboard Widget Generator", "WidgetDialog",
                   ".wdgt"};

// Runs the view's export commands end to end with three things replaced: the dialogs, the lookup
// of resource files and the code generators. A test draws a figure, sets the dialog's reply with
// Answer, sends a command and then reads the files in folder and the settings the generators were
// called with. The generators produce empty text here, so an exported file holds just the scripts
// that are added around it.
class AppExportTest : public FigureViewTest {
 protected:
  void SetUp() override {
    FigureViewTest::SetUp();
    // A fatal failure in the base SetUp only returns from that function, so it has to be asked for
    // here before the view and document are used.
    if (HasFatalFailure()) return;
    // The widget tests load Default.png, which needs the PNG handler. The check keeps the handlers
    // from being registered a second time by the next test in the same process.
    if (!wxImage::FindHandler(wxBITMAP_TYPE_PNG)) wxInitAllImageHandlers();
    auto fake = std::make_unique<FakeAppDialogs>();
    // The raw pointer has to be taken before the move, as Install takes over ownership. It stays
    // usable until TearDown puts the previous dialogs back.
    dialogs = fake.get();
    previousDialogs = znExportDialogs::Install(std::move(fake));
    // The runtime scripts and widget templates, which the program does not carry itself.
    Write(resources.File("common.js"), "function runtime() {}\r\n// js end");
    Write(resources.File("common.lua"), "function on.paint(gc) end\n-- lua end\n");
    Write(resources.File("widget.plist"),
          "<id>%ID%</id>\n<name>%NAME%</name><main>%HTML%</main>\n<w>%WIDTH%</w><h>%HEIGHT%</h>");
    // The length is given because the text contains a zero byte. Built from the bare literal, the
    // string would end after 4 of its 9 bytes and the copy check would miss a cut-off icon.
    Write(resources.File("widget.png"), std::string("\x89PNG\0icon", 9));
    // The hook captures this and reads resources, so it must be gone before the fixture is
    // destroyed. TearDown sees to that.
    previousHook = SetResourcePathHook([this, previous = previousHook](const wxString& name) {
      static const std::set<wxString> ours{"common.js", "common.lua", "widget.plist", "widget.png"};
      if (ours.count(name)) return wxString(resources.File(name.ToStdString()));
      return previous ? previous(name) : wxString();
    });
    Write(folder.File("style.css"), "body { margin: 0 }\n");
    Write(folder.File("extra.js"), "var extra = 1;");
    // Both extras are named by full path. The page embeds the text of the style sheet, whereas the
    // widget refers to it by its bare file name.
    document->appletSettings.cssFile = folder.File("style.css");
    document->appletSettings.jsFile = folder.File("extra.js");
    // A size inside the accepted range and unequal on both sides, so a refused size or a swapped
    // width and height shows up in the checks.
    document->appletSettings.width = 400;
    document->appletSettings.height = 300;
    // An app's files are named after it; an unnamed app is refused.
    document->appletSettings.name = "app";
    generators = std::make_unique<ScopedRecordingAppGenerators>();
    (*generators)->told = [this](const RecordingAppGenerators::Call& call) {
      // The widget's page comes from the JavaScript generator too, so its calls are kept in this
      // list and its flags overwrite those of an earlier page. Each call adds to one list at most,
      // which lets Generations add the two sizes.
      if (call.kind == RecordingAppGenerators::kJavaScript) {
        javaScript.push_back(call.settings);
        styleInline = call.embedStyle;
        styleText = call.styleSheet;
        pageFlag = call.showCredit;
      } else if (call.kind == RecordingAppGenerators::kLua) {
        lua.push_back(call.settings);
      }
    };
  }
  // The replacements go in reverse order of their installation and before the base class tears
  // down the view, since the generator callback and the hook both point into this fixture.
  void TearDown() override {
    generators.reset();
    SetResourcePathHook(previousHook);
    znExportDialogs::Install(std::move(previousDialogs));
    FigureViewTest::TearDown();
  }

  // Binary mode keeps the CR LF and the zero byte of the fake resources as given. The stream is a
  // temporary, so the file is flushed and closed by the time the function returns.
  static void Write(const std::string& file, const std::string& text) {
    std::ofstream(file, std::ios::binary) << text;
  }
  // A file that cannot be opened reads as an empty string. Tests that care whether a file is there
  // therefore ask std::filesystem::exists instead.
  static std::string Read(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  // The three segments share their end points, which gives one closed figure with a real width and
  // height for the export bounds.
  void Triangle() {
    const auto a = PointAt({250, 150}), b = PointAt({450, 150}), c = PointAt({350, 330});
    document->AddLineSegment(a, b);
    document->AddLineSegment(b, c);
    document->AddLineSegment(c, a);
    Paint();
  }
  // The dialog answers with its output in the temporary folder.
  std::string Answer(const Kind& kind, bool autoScale) {
    // The base name "app" matches the name SetUp gives the app. A test that renames the app or
    // wants another path sets dialogs->output after this call.
    const std::string output = folder.File(std::string("app") + kind.extension);
    dialogs->output = output;
    // For the JavaScript page the output is itself the page, so both paths are equal. The
    // extension is compared as a std::string because two char pointers would compare addresses.
    dialogs->page = kind.extension == std::string(".html") ? output : folder.File("app.html");
    // Captures by value since the function object outlives this call. A test that assigns its own
    // edit must do so after Answer, and it then replaces the autoScale choice made here as well.
    dialogs->edit = [autoScale](znAppletSettings& s) { s.autoScale = autoScale; };
    return output;
  }
  // Where each kind's app lands.
  std::string Landed(const Kind& kind) {
    // The page in a bundle is named after the app in capitals, so this path holds while the app is
    // called "Region", as the drag test sets it.
    if (kind.command == kWidget.command) return folder.File("app.wdgt/REGION.html");
    return folder.File(std::string("app") + kind.extension);
  }
  // The figure's extent with a tenth more around it, as left, bottom, right, top.
  std::vector<double> EnlargedExtent() {
    // Half of the tenth goes on each side. An extent starting at 10 with width 20 gives 10 - 1 = 9
    // on the left and 10 + 21 = 31 on the right, so the width grows from 20 to 22.
    const wxRect2DDouble r = view->GetFigureExtent();
    return {r.m_x - r.m_width * 0.05, r.m_y - r.m_height * 0.05, r.m_x + r.m_width * 1.05,
            r.m_y + r.m_height * 1.05};
  }
  // The order left, bottom, right, top is shared with EnlargedExtent and the literal lists in the
  // tests. Changing it here would quietly compare the wrong sides.
  static std::vector<double> Sides(const s_region& r) {
    return {r.left.value, r.bottom.value, r.right.value, r.top.value};
  }
  // The index in the message tells which side differs: 0 left, 1 bottom, 2 right, 3 top. The
  // tolerance absorbs rounding from scaling the extent.
  static void ExpectSides(const s_region& r, const std::vector<double>& expected) {
    const std::vector<double> sides = Sides(r);
    for (int i = 0; i < 4; ++i) EXPECT_NEAR(sides[i], expected[i], 1e-9) << i;
  }
  // Sends a stop at the midpoint before the end point, so the mode sees real movement. A drag from
  // (300, 200) to (100, 80) passes through (200, 140).
  void Drag(const wxPoint& from, const wxPoint& to) {
    SendMouse(wxEVT_LEFT_DOWN, from, 1);
    SendMouse(wxEVT_MOTION, (from + to) / 2, 1);
    SendMouse(wxEVT_MOTION, to, 1);
    SendMouse(wxEVT_LEFT_UP, to, 0);
  }
  // Counts pages and programs together, so a test that loops over the kinds need not know which
  // generator a kind uses.
  int Generations() const { return static_cast<int>(javaScript.size() + lua.size()); }

  TemporaryFolder folder;
  TemporaryFolder resources;
  // Not owned: the installed dialogs belong to znExportDialogs until TearDown swaps them out.
  FakeAppDialogs* dialogs = nullptr;
  std::unique_ptr<znExportDialogs> previousDialogs;
  ResourcePathHook previousHook;
  std::unique_ptr<ScopedRecordingAppGenerators> generators;
  std::vector<znAppletSettings> javaScript, lua;
  // Starts at -1 so that neither an expected 0 nor an expected 1 can pass when no JavaScript call
  // was made.
  int styleInline = -1, pageFlag = -1;
  wxString styleText;
};

// The scripts are joined with plain line feeds: the CR LF in common.js arrives as LF, and
// common.js and extra.js, which both lack a final line break, each gain one.
TEST_F(AppExportTest, AutoScaledTheJavaScriptPageIsWrittenAtOnceOverTheEnlargedFigure) {
  Triangle();
  Answer(kJavaScript, true);
  SendCommand("FILE_EXPORT_JAVASCRIPT");
  // Fatal, because the lines below index the first request.
  ASSERT_EQ(dialogs->asked.size(), 1u);
  EXPECT_EQ(dialogs->asked[0].title, kJavaScript.title);
  EXPECT_EQ(dialogs->asked[0].dialogName, kJavaScript.dialogName);
  EXPECT_EQ(dialogs->asked[0].extension, kJavaScript.extension);
  EXPECT_EQ(dialogs->asked[0].settings.width, 400);
  // No region is asked for.
  EXPECT_EQ(view->GetCurrentModeId(), kSelectModeId);
  ASSERT_EQ(javaScript.size(), 1u);
  // The empty rectangle keeps the bounds the command took from the figure.
  const std::vector<double> enlarged = EnlargedExtent();
  ExpectSides(javaScript[0].exportRegion, enlarged);
  ExpectSides(document->appletSettings.exportRegion, enlarged);
  // Guards the comparison above: if the figure had no extent, zero bounds on both sides would
  // match and prove nothing.
  EXPECT_GT(enlarged[2] - enlarged[0], 0);
  EXPECT_EQ(styleInline, 1);
  EXPECT_EQ(pageFlag, 1);
  EXPECT_EQ(styleText, "body { margin: 0 }\n");
  // Head, program and tail are the generator's (empty here); the runtime and the extra script
  // lie between program and tail, line by line.
  EXPECT_EQ(Read(folder.File("app.html")), "function runtime() {}\n// js end\nvar extra = 1;\n");
  EXPECT_TRUE(document->IsModified());
}

// No Triangle is drawn, so there is no extent to enlarge. The extras name files that do not exist,
// and the page is still written with nothing in their place.
TEST_F(AppExportTest, AnEmptyFiguresBoundsStayZeroAndMissingExtrasCountAsEmpty) {
  document->appletSettings.cssFile = folder.File("gone.css");
  document->appletSettings.jsFile = folder.File("gone.js");
  Answer(kJavaScript, true);
  SendCommand("FILE_EXPORT_JAVASCRIPT");
  ASSERT_EQ(javaScript.size(), 1u);
  ExpectSides(javaScript[0].exportRegion, {0, 0, 0, 0});
  ExpectSides(document->appletSettings.fixedBounds, {0, 0, 0, 0});
  EXPECT_EQ(styleText, "");
  EXPECT_EQ(Read(folder.File("app.html")), "function runtime() {}\n// js end\n");
  // The widget's picture of no region at all is the canvas.
  Answer(kWidget, true);
  SendCommand("FILE_EXPORT_WIDGET");
  // The widget still names the missing style sheet in its page, but no file of that name turns up
  // in the bundle.
  EXPECT_EQ(styleText, "gone.css");
  EXPECT_FALSE(std::filesystem::exists(folder.File("app.wdgt/gone.css")));
  wxImage picture;
  ASSERT_TRUE(picture.LoadFile(folder.File("app.wdgt/Default.png"), wxBITMAP_TYPE_PNG));
  const wxSize client = canvas->GetClientSize();
  // The proportions are compared and not the pixel counts, with some slack because both sides of
  // the picture are whole pixels.
  EXPECT_NEAR(double(picture.GetWidth()) / picture.GetHeight(), double(client.x) / client.y, 0.02);
}

TEST_F(AppExportTest, WithoutAutoScaleNothingIsWrittenUntilTheDraggedRegionCommitsOnce) {
  Triangle();
  for (const Kind& kind : {kJavaScript, kLua, kWidget}) {
    SCOPED_TRACE(kind.command);
    // The loop shares one view and one document, so the records of the previous kind must go
    // before this round's calls are counted.
    javaScript.clear();
    lua.clear();
    Answer(kind, false);
    // Landed expects the widget's page under this name in capitals.
    document->appletSettings.name = "Region";
    SendCommand(kind.command);
    EXPECT_EQ(view->GetCurrentModeId(), kRegionModeId);
    auto* mode = dynamic_cast<znFileExportMode*>(view->CurrentMode().get());
    // Fatal, as the next line dereferences the mode. A cast that fails means the view entered some
    // other mode under this id.
    ASSERT_NE(mode, nullptr);
    EXPECT_EQ(mode->GetPrompt(), "Create Export Region");
    EXPECT_EQ(Generations(), 0);
    EXPECT_FALSE(std::filesystem::exists(Landed(kind)));
    // From the second kind on, this also shows that the command takes the figure's bounds anew,
    // since the previous drag left its own region in the settings.
    ExpectSides(document->appletSettings.exportRegion, EnlargedExtent());

    // Drags up and to the left on purpose, so the region has to be put in order before it is used.
    Drag({300, 200}, {100, 80});
    EXPECT_EQ(view->GetCurrentModeId(), kSelectModeId);
    ASSERT_EQ(Generations(), 1);
    // Exactly one of the lists has an entry, as the count above has just established.
    const znAppletSettings& given = javaScript.empty() ? lua[0] : javaScript[0];
    // In device pixels y grows downwards, so the bottom is the larger number: the corners (300,
    // 200) and (100, 80) give left 100, bottom 200, right 300, top 80.
    ExpectSides(given.fixedBounds, {100, 200, 300, 80});
    const s_point topLeft = Model({100, 80}), bottomRight = Model({300, 200});
    // In the model y grows upwards, so the bottom comes from the device point with the larger y
    // and the top from the one with the smaller.
    ExpectSides(given.exportRegion,
                {topLeft.x.value, bottomRight.y.value, bottomRight.x.value, topLeft.y.value});
    ExpectSides(document->appletSettings.fixedBounds, {100, 200, 300, 80});
    EXPECT_TRUE(std::filesystem::exists(Landed(kind)));
    // The region page embeds its style text and is a whole page.
    if (kind.command == kJavaScript.command) {
      // Joins both flags into one number that is 11 only when each is 1. A missing style flag
      // alone would give 1, a missing page flag 10.
      EXPECT_EQ(styleInline * 10 + pageFlag, 11);
    }
  }
}

TEST_F(AppExportTest, OnlyTheJavaScriptAndWidgetDialogsRefuseSizesOutsideThirtyTo1500) {
  Triangle();
  struct Case {
    int typed;
    bool accepted;
  };
  for (const Kind& kind : {kJavaScript, kLua, kWidget}) {
    // The values sit on both edges of the range: 29 and 1501 fall just outside, 30 and 1500 are
    // the first and last accepted.
    for (const Case c :
         {Case{20, false}, Case{29, false}, Case{30, true}, Case{1500, true}, Case{1501, false}}) {
      SCOPED_TRACE(std::string(kind.command) + " " + std::to_string(c.typed));
      Answer(kind, true);
      // An accepted size stays in the document, so each case has to start again from 400 by 300
      // for the kept size to be recognizable.
      document->appletSettings.width = 400;
      document->appletSettings.height = 300;
      dialogs->edit = [&](znAppletSettings& s) {
        s.width = c.typed;
        s.height = c.typed;
        s.widgetWidth = 64;
        s.widgetHeight = 48;
      };
      SendCommand(kind.command);
      // For 29 the JavaScript and widget commands keep 400 by 300, whereas the Lua command stores
      // 29 by 29.
      const bool kept = !c.accepted && kind.command != kLua.command;
      EXPECT_EQ(document->appletSettings.width, kept ? 400 : c.typed);
      EXPECT_EQ(document->appletSettings.height, kept ? 300 : c.typed);
      // What else the dialog gave is taken over.
      EXPECT_EQ(document->appletSettings.widgetWidth, 64);
    }
  }
}

TEST_F(AppExportTest, CancelWritesNothingAndKeepsTheSettings) {
  Triangle();
  dialogs->ok = false;
  // Drawing the triangle may have marked the document as modified, so the mark is cleared to leave
  // only what the commands do.
  document->Modify(false);
  for (const Kind& kind : {kJavaScript, kLua, kWidget}) {
    Answer(kind, true);
    SendCommand(kind.command);
  }
  // Shows that each command did get as far as its dialog, so that the unchanged state below comes
  // from the cancel.
  EXPECT_EQ(dialogs->asked.size(), 3u);
  EXPECT_EQ(Generations(), 0);
  EXPECT_EQ(document->appletSettings.exportRegion.valid, 0);
  EXPECT_EQ(document->appletSettings.width, 400);
  EXPECT_FALSE(document->IsModified());
  EXPECT_EQ(view->GetCurrentModeId(), kSelectModeId);
  // Only the two files the test put there.
  int files = 0;
  for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(folder.Path()))
    ++files;
  EXPECT_EQ(files, 2);
}

// The fixture is already a test class, so only the parameter interface is added. Each run gets one
// Kind through GetParam.
class AppExportStopTest : public AppExportTest, public ::testing::WithParamInterface<Kind> {};

// The dialog is cancelled, so no export follows that could end the evaluation by itself: if it
// stops, the command stopped it on the way to the dialog.
TEST_P(AppExportStopTest, TheCommandStopsTheRunningEvaluationsBeforeItsDialog) {
  dialogs->ok = false;
  HeldEvaluation held;
  const auto expression = document->AddExpression(
      s_point(20, 20), MUIObjectPtr(CEString(L"(a+b)^2/(a+b)")), 0, nullptr, nullptr);
  ASSERT_TRUE(expression);
  // Adding it starts its evaluation.
  ASSERT_TRUE(held.AwaitWaitingThenHook());
  SendCommand(GetParam().command);
  // Still held, the pass gives up at its next cancel check: nothing runs any more.
  ASSERT_TRUE(YieldUntil([] { return znBackgroundEvaluate::GetRunningCount() == 0; }));
  EXPECT_FALSE(held.Waiting());
}

// Runs the test once per kind, since each command has to stop the evaluations by itself.
INSTANTIATE_TEST_SUITE_P(EachApp, AppExportStopTest, ::testing::Values(kJavaScript, kLua, kWidget));

TEST_F(AppExportTest, TheLuaAppLandsInTheFileAndOnTheClipboardEachEndingWithTheRuntime) {
  Triangle();
  const std::string output = Answer(kLua, true);
  // The Lua dialog's sizes are not checked.
  dialogs->edit = [](znAppletSettings& s) {
    s.autoScale = true;
    s.width = 5;
  };
  SendCommand("FILE_EXPORT_LUA");
  ASSERT_EQ(lua.size(), 1u);
  EXPECT_EQ(lua[0].width, 5);
  const std::string expected = "function on.paint(gc) end\n-- lua end\n";
  EXPECT_EQ(Read(output), expected);
  ASSERT_TRUE(wxTheClipboard->Open());
  wxTextDataObject text;
  const bool got = wxTheClipboard->GetData(text);
  // Closed before the result is asserted, because a fatal assertion returns at once and would
  // leave the clipboard open.
  wxTheClipboard->Close();
  ASSERT_TRUE(got);
  EXPECT_EQ(text.GetText().ToStdString(), expected);
}

TEST_F(AppExportTest, AWidgetBundleHoldsItsPagePictureIconStyleAndInfo) {
  Triangle();
  const std::string bundle = folder.File("MyApp.wdgt");
  Answer(kWidget, true);
  // The bundle path comes from the dialog and the page inside it from the app's name, so both are
  // set and checked separately.
  dialogs->output = bundle;
  dialogs->edit = [](znAppletSettings& s) {
    s.autoScale = true;
    s.name = "MyApp";
    s.widgetWidth = 240;
    s.widgetHeight = 160;
  };
  std::vector<std::string> identifiers;
  // The second round exports over the bundle of the first, so replacing an existing bundle is
  // covered along with the fresh identifier.
  for (int round = 0; round < 2; ++round) {
    SendCommand("FILE_EXPORT_WIDGET");
    ASSERT_TRUE(std::filesystem::is_directory(bundle));
    // The page names the style sheet instead of embedding it and is not a whole page.
    EXPECT_EQ(styleInline, 0);
    EXPECT_EQ(pageFlag, 0);
    EXPECT_EQ(styleText, "style.css");
    EXPECT_EQ(Read(bundle + "/MYAPP.html"), "function runtime() {}\n// js end\nvar extra = 1;\n");
    EXPECT_EQ(Read(bundle + "/style.css"), "body { margin: 0 }\n");
    EXPECT_EQ(Read(bundle + "/Icon.png"), std::string("\x89PNG\0icon", 9));
    // The picture fits the widget's size at a whole resolution, with the region's aspect.
    wxImage picture;
    ASSERT_TRUE(picture.LoadFile(bundle + "/Default.png", wxBITMAP_TYPE_PNG));
    // The side closer to its limit decides. A square picture of 160 pixels fills 160/240 = 0.67 of
    // the width and 160/160 = 1 of the height, so fill is 1. The upper bound allows one pixel too
    // many in height, 161/160.
    const double fill = std::max(picture.GetWidth() / 240.0, picture.GetHeight() / 160.0);
    EXPECT_GT(fill, 0.9) << picture.GetWidth() << "x" << picture.GetHeight();
    EXPECT_LE(fill, 1.0 + 1 / 160.0) << picture.GetWidth() << "x" << picture.GetHeight();
    const wxRect shown =
        view->GetGeometry()->ModelToDeviceRect(document->appletSettings.exportRegion);
    EXPECT_NEAR(double(picture.GetWidth()) / picture.GetHeight(),
                double(shown.width) / shown.height, 0.05);
    const std::string info = Read(bundle + "/Info.plist");
    const std::string prefix = "<id>org.quirelle.widget.";
    // Searching backwards from position 0 can only match at the very start, so this is a
    // starts-with test. It is fatal because the identifier is cut out at the prefix's length.
    ASSERT_EQ(info.rfind(prefix, 0), 0u) << info;
    const std::size_t end = info.find("</id>");
    identifiers.push_back(info.substr(prefix.size(), end - prefix.size()));
    EXPECT_EQ(identifiers.back().size(), 36u);
    EXPECT_EQ(info.substr(end),
              "</id>\n<name>MyApp</name><main>MYAPP.html</main>\n<w>240</w><h>160</h>\n");
  }
  // Each export gets a new identifier.
  EXPECT_NE(identifiers[0], identifiers[1]);
}

TEST_F(AppExportTest, TheWidgetPictureOfADraggedRegionLeavesTheMarqueeOut) {
  Triangle();
  const std::string bundle = folder.File("Shot.wdgt");
  Answer(kWidget, false);
  dialogs->output = bundle;
  dialogs->edit = [](znAppletSettings& s) {
    s.autoScale = false;
    s.widgetWidth = 201;
    s.widgetHeight = 121;
  };
  SendCommand("FILE_EXPORT_WIDGET");
  // GetBottomRight is the last pixel inside the rectangle, here (100 + 301 - 1, 80 + 281 - 1) =
  // (400, 360), so the drag covers the same pixels as region.
  const wxRect region(100, 80, 301, 281);
  Drag(region.GetTopLeft(), region.GetBottomRight());
  wxImage picture;
  ASSERT_TRUE(picture.LoadFile(bundle + "/Default.png", wxBITMAP_TYPE_PNG));
  // The same region rendered with no mode over the view, at the widget's resolution.
  const wxRect2DDouble mm = view->GetGeometry()->DeviceToPageRect(region);
  znImageExportRequest plain;
  plain.rect = region;
  // The smaller resolution is the one at which both sides fit, and the cast drops the fraction.
  // For a region of 50 by 50 mm these are 121 * 25.4 / 50 = 61.5 and 201 * 25.4 / 50 = 102.1, so
  // dpi is 61.
  plain.dpi = static_cast<int>(
      std::min(121 * 25.4 / std::fabs(mm.m_height), 201 * 25.4 / std::fabs(mm.m_width)));
  ASSERT_TRUE(view->RenderImage(plain));
  // Fatal, because the loops below read both images at the same positions.
  ASSERT_EQ(picture.GetSize(), plain.image.GetSize());
  int differing = 0;
  for (int y = 0; y < picture.GetHeight(); ++y)
    for (int x = 0; x < picture.GetWidth(); ++x)
      differing += picture.GetRed(x, y) != plain.image.GetRed(x, y) ||
                   picture.GetGreen(x, y) != plain.image.GetGreen(x, y);
  EXPECT_EQ(differing, 0);
}

// Calls the view's export functions directly, without command or dialog, to see that each returns
// false and reports once when the target folder does not exist.
TEST_F(AppExportTest, AWriteFailureIsReportedAndLeavesNothing) {
  Triangle();
  const std::string missing = folder.File("no such folder");
  screen->messages.clear();
  EXPECT_FALSE(
      view->ExportApplet(missing + "/a.html", missing + "/a.html", wxRect(), true, "", "", true));
  EXPECT_FALSE(view->ExportLuaApplet(missing + "/a.lua", wxRect()));
  // The bundle's parent is not made.
  EXPECT_FALSE(view->ExportWidget(missing + "/a.wdgt", wxRect()));
  ASSERT_EQ(screen->messages.size(), 3u);
  for (const auto& message : screen->messages) {
    EXPECT_EQ(message.caption, "Export Error");
    EXPECT_NE(message.style & wxICON_ERROR, 0);
  }
  EXPECT_FALSE(std::filesystem::exists(missing));
}

TEST_F(AppExportTest, TheCommandsFollowTheCommonRule) {
  for (const Kind& kind : {kJavaScript, kLua, kWidget}) {
    for (const bool locked : {false, true}) {
      view->conflictLock = locked;
      // The event is built by hand and sent straight to the view, so the answer does not depend on
      // a menu being open.
      wxUpdateUIEvent update(wxXmlResource::GetXRCID(kind.command));
      update.SetEventObject(view);
      view->ProcessEvent(update);
      EXPECT_EQ(update.GetEnabled(), !locked) << kind.command;
    }
  }
  view->conflictLock = false;
}

// The program's own Info.plist template, filled with a name that markup would misread.
TEST_F(AppExportTest, TheWidgetsInfoPlistKeepsTheNameAsPlistReadsIt) {
  std::string templatePath;
  ASSERT_TRUE(SourceFile("res/widget.plist", templatePath));
  // Setting an empty hook is the way to get hold of the current one. The wrapper below then serves
  // the real template and passes other names on to the fixture's fakes.
  const ResourcePathHook fakes = SetResourcePathHook(nullptr);
  SetResourcePathHook([&](const wxString& name) {
    return name == "widget.plist" ? wxString(templatePath) : fakes(name);
  });
  Triangle();
  const std::string bundle = folder.File("Odd.wdgt");
  Answer(kWidget, true);
  dialogs->output = bundle;
  dialogs->edit = [](znAppletSettings& s) {
    s.autoScale = true;
    s.name = "a<b&\"c\"";
    s.widgetWidth = 240;
    s.widgetHeight = 160;
  };
  SendCommand("FILE_EXPORT_WIDGET");
  // The wrapper refers to local variables of this test, so the fixture's hook has to be back
  // before they go out of scope.
  SetResourcePathHook(fakes);
  const std::string script = folder.File("read.py"), result = folder.File("read.txt");
  // Python's plistlib parses the file as a real reader would, so wrong escaping shows as a parse
  // error or a changed name. Joining with str turns the two sizes into digits and the prefix check
  // into True.
  Write(script,
        "import plistlib,sys\nd=plistlib.load(open(sys.argv[1],'rb'))\n"
        "open(sys.argv[2],'w').write('|'.join(map(str,[d['CFBundleName'],d['MainHTML'],"
        "d['Width'],d['Height'],d['CFBundleIdentifier'].startswith('org.quirelle.widget.')])))\n");
  // The paths are in single quotes so that the shell takes each as one argument. The odd app name
  // does not appear in them, as the bundle has a plain name.
  const std::string command =
      "/usr/bin/python3 '" + script + "' '" + bundle + "/Info.plist' '" + result + "'";
  ASSERT_EQ(std::system(command.c_str()), 0) << Read(bundle + "/Info.plist");
  // The name itself keeps its case, while the page's file name has it in capitals with a
  // lower-case extension.
  EXPECT_EQ(Read(result), "a<b&\"c\"|A<B&\"C\".html|240|160|True");
  EXPECT_TRUE(std::filesystem::exists(bundle + "/A<B&\"C\".html"));
}

// A name that would leave the chosen folder or name none is refused before anything is written.
TEST_F(AppExportTest, AppNamesThatAreNoFileNamesAreRefusedWritingNothing) {
  Triangle();
  // Lists files and folders at all depths by full path, so a stray file inside a new bundle folder
  // would be noticed too.
  const auto Entries = [this] {
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder.File("")))
      names.insert(entry.path().string());
    return names;
  };
  const std::set<std::string> entries = Entries();
  for (const char* name : {"a/b", "..", "x\\y", "", "tab\there"}) {
    for (const Kind& kind : {kJavaScript, kLua, kWidget}) {
      SCOPED_TRACE(std::string(kind.command) + " named '" + name + "'");
      const std::string output = Answer(kind, true);
      dialogs->edit = [name](znAppletSettings& s) {
        s.autoScale = true;
        s.name = name;
      };
      // A copy taken before the command, to show that the refused name does not reach the
      // document.
      const znAppletSettings before = document->appletSettings;
      screen->messages.clear();
      const int generations = Generations();
      SendCommand(kind.command);
      // Fatal, since the text of the first message is read next. One message per command also
      // means the refusal is not followed by a second error.
      ASSERT_EQ(screen->messages.size(), 1u);
      EXPECT_EQ(screen->messages[0].caption, "Export Error");
      EXPECT_NE(screen->messages[0].text.find(std::string(name).empty() ? "needs a name"
                                                                        : "cannot be the name"),
                wxString::npos)
          << screen->messages[0].text;
      EXPECT_EQ(Generations(), generations);
      EXPECT_FALSE(std::filesystem::exists(output));
      EXPECT_EQ(document->appletSettings.name, before.name);
      EXPECT_EQ(Entries(), entries);
    }
  }
  // The view's own entry refuses such a name too, also when it comes from a stored figure.
  document->appletSettings.name = "../x";
  screen->messages.clear();
  EXPECT_FALSE(view->ExportWidget(folder.File("Stored.wdgt"), wxRect()));
  EXPECT_EQ(screen->messages.size(), 1u);
  EXPECT_FALSE(std::filesystem::exists(folder.File("x.html")));
}

}  // namespace
