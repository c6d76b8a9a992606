// The Java applet, the Mathematica app and the HTML page of a real view, with the dialogs, the
// program writers and the page writer answered by recording fakes; and the entries that wait
// for them.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <wx/clipbrd.h>
#include <wx/dataobj.h>
#include <wx/xrc/xmlres.h>

#include "document/tests/support/RecordingAppGenerators.h"
#include "toolkit/ResourcePath.h"
#include "toolkit/tests/support/RunCommand.h"
#include "toolkit/tests/support/TemporaryFolder.h"
#include "view/modes/znFileExportMode.h"
#include "view/modes/znModeId.h"
#include "view/tests/support/FigureViewTest.h"
#include "view/znAppExportRequest.h"
#include "view/znExportDialogs.h"
#include "view/znHtmlPageWriter.h"

namespace {

class FakeDialogs : public znExportDialogs {
 public:
  bool AskImageExport(wxWindow*, wxString&, int&, int&) override { return false; }
  wxString AskSaveFile(wxWindow*, const wxString&, const wxString&) override { return {}; }
  bool AskPageSetup(wxWindow*, wxPageSetupDialogDataEx&) override { return false; }
  bool Print(wxWindow*, wxPrintout&, wxPrintDialogData&, bool& cancelled) override {
    cancelled = true;
    return false;
  }
  bool AskAppExport(wxWindow*, znDrawView*, znAppExportRequest& request) override {
    asked.push_back(request);
    if (!ok) return false;
    request.settings.name = name;
    request.outputPath = folder + "/" + name + request.extension;
    request.pagePath = folder + "/" + name + ".html";
    return true;
  }
  bool OffersAppExport(int kind) const override { return offered.count(kind) != 0; }
  bool AskHtmlExport(wxWindow*, znDrawView*, znHtmlSettings& settings) override {
    ++htmlAsked;
    if (!ok) return false;
    settings.name = name;
    return true;
  }
  bool OffersHtmlExport() const override { return offersHtml; }

  bool ok = true;
  wxString name = "MyApp";
  wxString folder;
  std::set<int> offered;
  bool offersHtml = false;
  std::vector<znAppExportRequest> asked;
  int htmlAsked = 0;
};

class FakePageWriter : public znHtmlPageWriter {
 public:
  bool WritePage(znDrawView* view, const wxRect& region, const znHtmlSettings& settings) override {
    pages.push_back({view, region, settings.name});
    return true;
  }
  struct Page {
    znDrawView* view;
    wxRect region;
    wxString name;
  };
  std::vector<Page> pages;
};

std::string Read(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

void Write(const std::string& path, const std::string& text) {
  std::ofstream(path, std::ios::binary) << text;
}

class PageExportsTest : public FigureViewTest {
 protected:
  void SetUp() override {
    FigureViewTest::SetUp();
    if (HasFatalFailure()) return;
    auto fake = std::make_unique<FakeDialogs>();
    dialogs = fake.get();
    dialogs->folder = folder.Path();
    previousDialogs = znExportDialogs::Install(std::move(fake));
    auto page = std::make_unique<FakePageWriter>();
    pageWriter = page.get();
    previousPageWriter = znHtmlPageWriter::Install(std::move(page));
    generators = std::make_unique<ScopedRecordingAppGenerators>();
    (*generators)->told = [this](const RecordingAppGenerators::Call& call) {
      if (call.kind == RecordingAppGenerators::kJava) generated.push_back({0, call.settings.name});
      if (call.kind == RecordingAppGenerators::kMathematica)
        generated.push_back({1, call.settings.name});
    };
    Write(resources.File("Utility.j"), "class Utility {\n}\n");
    Write(resources.File("RealCanv.j"), "class RealCanv {\r\n}\r\n");
    previousHook = SetResourcePathHook([this, previous = previousHook](const wxString& name) {
      if (name == "Utility.j" || name == "RealCanv.j")
        return wxString(resources.File(name.ToStdString()));
      return previous ? previous(name) : wxString();
    });
    PointAt({300, 300});
    PointAt({500, 400});
    ForgetSteps();
    document->Modify(false);
  }
  void TearDown() override {
    generators.reset();
    SetResourcePathHook(previousHook);
    znHtmlPageWriter::Install(std::move(previousPageWriter));
    znExportDialogs::Install(std::move(previousDialogs));
    if (wxTheClipboard->Open()) {
      wxTheClipboard->Clear();
      wxTheClipboard->Close();
    }
    FigureViewTest::TearDown();
  }
  void Command(const char* name) {
    wxCommandEvent command(wxEVT_MENU, wxXmlResource::GetXRCID(name));
    view->ProcessEvent(command);
  }
  bool Enabled(const char* name) {
    wxUpdateUIEvent update(wxXmlResource::GetXRCID(name));
    view->ProcessEvent(update);
    return update.GetEnabled();
  }
  std::vector<std::string> FolderFiles() const {
    std::vector<std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder.Path()))
      files.push_back(entry.path().filename().string());
    return files;
  }
  static std::pair<bool, wxString> ClipboardText() {
    if (!wxTheClipboard->Open()) return {false, wxString()};
    wxTextDataObject text;
    const bool offered = wxTheClipboard->IsSupported(wxDF_UNICODETEXT);
    if (offered) wxTheClipboard->GetData(text);
    wxTheClipboard->Close();
    return {offered, text.GetText()};
  }
  static void PutText(const wxString& text) {
    ASSERT_TRUE(wxTheClipboard->Open());
    wxTheClipboard->SetData(new wxTextDataObject(text));
    wxTheClipboard->Close();
  }

  TemporaryFolder folder;
  TemporaryFolder resources;
  FakeDialogs* dialogs = nullptr;
  FakePageWriter* pageWriter = nullptr;
  // The target (0 Java, 1 Mathematica) and app name of each program generated.
  std::vector<std::pair<int, wxString>> generated;
  std::unique_ptr<ScopedRecordingAppGenerators> generators;
  std::unique_ptr<znExportDialogs> previousDialogs;
  std::unique_ptr<znHtmlPageWriter> previousPageWriter;
  ResourcePathHook previousHook = SetResourcePathHook(nullptr);
};

TEST_F(PageExportsTest, TheJavaAppletIsItsProgramThenItsSupportFilesAndCompiles) {
  Command("FILE_EXPORT_JAVA_APPLET");
  ASSERT_EQ(dialogs->asked.size(), 1u);
  const znAppExportRequest& asked = dialogs->asked[0];
  EXPECT_EQ(asked.kind, znAppExportRequest::kJava);
  EXPECT_EQ(asked.title, "Java Applet Generator");
  EXPECT_EQ(asked.dialogName, "JavaDialog");
  EXPECT_EQ(asked.extension, ".java");
  const std::string file = folder.File("MyApp.java");
  // The program the generator gave for the class, then the support files' lines.
  ASSERT_EQ(generated.size(), 1u);
  EXPECT_EQ(generated[0], std::make_pair(0, wxString("MyApp")));
  const std::string program = document->ExportJavaApplet().utf8_string();
  EXPECT_EQ(Read(file), program + "class Utility {\n}\nclass RealCanv {\n}\n");
  EXPECT_EQ(FolderFiles(), std::vector<std::string>{"MyApp.java"});
  // The compiler reads it as written.
  int status = -1;
  const std::string out =
      RunCommand("javac -d " + folder.File("classes") + " " + file + " 2>&1", &status);
  EXPECT_EQ(status, 0) << out;
  EXPECT_TRUE(std::filesystem::exists(folder.File("classes/RealCanv.class")));
}

TEST_F(PageExportsTest, AnAppNameThatCannotNameAClassOrFileIsRefusedAndNothingIsWritten) {
  for (const wxString& name :
       {wxString("My App"), wxString("3d"), wxString("a/b"), wxString("..\\x"), wxString(".."),
        wxString(), wxString("class"), wxString("a-b")}) {
    SCOPED_TRACE(name.ToStdString());
    screen->messages.clear();
    dialogs->name = name;
    Command("FILE_EXPORT_JAVA_APPLET");
    ASSERT_EQ(screen->messages.size(), 1u);
    EXPECT_EQ(screen->messages[0].caption, "Export Error");
    EXPECT_TRUE(FolderFiles().empty());
    EXPECT_TRUE(generated.empty());
  }
  // A file name with a folder in it is refused for the other apps too.
  for (const char* command : {"FILE_EXPORT_JAVASCRIPT", "FILE_EXPORT_LUA", "FILE_EXPORT_WIDGET"}) {
    SCOPED_TRACE(command);
    screen->messages.clear();
    dialogs->name = "../up";
    Command(command);
    ASSERT_EQ(screen->messages.size(), 1u);
    EXPECT_EQ(screen->messages[0].caption, "Export Error");
    EXPECT_TRUE(FolderFiles().empty());
  }
  EXPECT_FALSE(std::filesystem::exists(folder.Path() + "/../up.html"));
}

TEST_F(PageExportsTest, ACancelledOrUnwritableJavaExportLeavesNoFile) {
  dialogs->ok = false;
  Command("FILE_EXPORT_JAVA_APPLET");
  EXPECT_TRUE(FolderFiles().empty());
  EXPECT_FALSE(document->IsModified());
  EXPECT_TRUE(screen->messages.empty());

  dialogs->ok = true;
  dialogs->folder = folder.File("missing");
  Command("FILE_EXPORT_JAVA_APPLET");
  ASSERT_EQ(screen->messages.size(), 1u);
  EXPECT_EQ(screen->messages[0].caption, "Export Error");
  EXPECT_TRUE(FolderFiles().empty());
}

TEST_F(PageExportsTest, TheMathematicaAppReplacesTheClipboardAndWritesNoFile) {
  PutText(L"before");
  Command("COPY_MATHEMATICA_APPLET");
  ASSERT_EQ(dialogs->asked.size(), 1u);
  EXPECT_EQ(dialogs->asked[0].kind, znAppExportRequest::kMathematica);
  EXPECT_EQ(dialogs->asked[0].title, "Mathematica Applet Generator");
  EXPECT_EQ(dialogs->asked[0].dialogName, "MathematicaDialog");
  EXPECT_EQ(dialogs->asked[0].extension, "");
  ASSERT_EQ(generated.size(), 1u);
  EXPECT_EQ(generated[0].first, 1);
  // No module (one that could not be written) is said so; the clipboard keeps its text.
  EXPECT_EQ(ClipboardText(), std::make_pair(true, wxString(L"before")));
  ASSERT_EQ(screen->messages.size(), 1u);
  EXPECT_EQ(screen->messages[0].caption, "Export Error");
  // The program as text alone.
  (*generators)->texts[1] = L"Panel@DynamicModule[ {},Column@{}]";
  Command("COPY_MATHEMATICA_APPLET");
  EXPECT_EQ(ClipboardText(), std::make_pair(true, (*generators)->texts[1]));
  EXPECT_EQ(screen->messages.size(), 1u);
  EXPECT_TRUE(FolderFiles().empty());
  EXPECT_FALSE(document->IsModified());

  // Cancel leaves the clipboard alone.
  PutText(L"kept");
  dialogs->ok = false;
  Command("COPY_MATHEMATICA_APPLET");
  EXPECT_EQ(ClipboardText(), std::make_pair(true, wxString(L"kept")));
}

TEST_F(PageExportsTest, ThePageIsWrittenOnceForTheDraggedRegion) {
  dialogs->ok = false;
  Command("FILE_EXPORT_HTML");
  EXPECT_EQ(dialogs->htmlAsked, 1);
  EXPECT_EQ(dynamic_cast<znHTMLExportMode*>(view->CurrentMode().get()), nullptr);
  EXPECT_TRUE(pageWriter->pages.empty());

  dialogs->ok = true;
  dialogs->name = "Page";
  Command("FILE_EXPORT_HTML");
  EXPECT_EQ(document->htmlSettings.name, "Page");
  ASSERT_NE(dynamic_cast<znHTMLExportMode*>(view->CurrentMode().get()), nullptr);
  EXPECT_TRUE(pageWriter->pages.empty());
  SendMouse(wxEVT_LEFT_DOWN, {100, 120}, 1);
  SendMouse(wxEVT_MOTION, {250, 200}, 1);
  SendMouse(wxEVT_MOTION, {400, 320}, 1);
  SendMouse(wxEVT_LEFT_UP, {400, 320}, 0);
  ASSERT_EQ(pageWriter->pages.size(), 1u);
  EXPECT_EQ(pageWriter->pages[0].view, view);
  EXPECT_EQ(pageWriter->pages[0].name, "Page");
  const wxRect region = pageWriter->pages[0].region;
  EXPECT_EQ(region.GetTopLeft(), wxPoint(100, 120));
  EXPECT_NEAR(region.width, 300, 1);
  EXPECT_NEAR(region.height, 200, 1);
  EXPECT_EQ(dynamic_cast<znHTMLExportMode*>(view->CurrentMode().get()), nullptr);
}

TEST_F(PageExportsTest, EachEntryWaitsForItsDialogAndWriter) {
  struct Entry {
    const char* command;
    int kind;
  };
  const Entry entries[] = {{"FILE_EXPORT_JAVASCRIPT", znAppExportRequest::kJavaScript},
                           {"FILE_EXPORT_LUA", znAppExportRequest::kLua},
                           {"FILE_EXPORT_WIDGET", znAppExportRequest::kWidget},
                           {"FILE_EXPORT_JAVA_APPLET", znAppExportRequest::kJava},
                           {"FILE_EXPORT_HTML", -1}};
  for (const Entry& entry : entries) EXPECT_FALSE(Enabled(entry.command)) << entry.command;
  dialogs->offered = {znAppExportRequest::kJavaScript, znAppExportRequest::kLua,
                      znAppExportRequest::kWidget, znAppExportRequest::kJava};
  dialogs->offersHtml = true;
  for (const bool locked : {false, true}) {
    view->conflictLock = locked;
    for (const Entry& entry : entries)
      EXPECT_EQ(Enabled(entry.command), !locked) << entry.command << " " << locked;
  }
  view->conflictLock = false;
  // The page needs its writer as well as its dialog.
  auto writer = znHtmlPageWriter::Install(nullptr);
  EXPECT_FALSE(Enabled("FILE_EXPORT_HTML"));
  znHtmlPageWriter::Install(std::move(writer));
  // Without the toolkit's stand-in dialogs nothing is offered either.
  auto fake = znExportDialogs::Install(nullptr);
  for (const Entry& entry : entries) EXPECT_FALSE(Enabled(entry.command)) << entry.command;
  znExportDialogs::Install(std::move(fake));
}

}  // namespace
