// Help in the program's own frame: the conflict dialog's Help button opens the help viewer on
// the conflicts page of the book beside the program, the book of the language named in the
// settings when there is one; the help commands reach their viewer.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include <wx/config.h>
#include <wx/filename.h>
#include <wx/html/helpctrl.h>
#include <wx/html/helpfrm.h>
#include <wx/html/helpwnd.h>
#include <wx/html/htmlwin.h>
#include <wx/menu.h>
#include <wx/notebook.h>
#include <wx/wfstream.h>
#include <wx/xrc/xmlres.h>
#include <wx/zipstrm.h>

#include "app/tests/support/FrameFigureSession.h"
#include "app/znCommandLineFlags.h"
#include "app/znProgramDirectory.h"
#include "document/results/znValueObject.h"
#include "engine/nodes/SymScalar.h"
#include "toolkit/BrowserLauncher.h"
#include "toolkit/tests/support/ScopedTestStore.h"
#include "toolkit/tests/support/TemporaryFolder.h"
#include "view/modes/znRCCDialog.h"
#include "view/modes/znResolveConstraintConflictMode.h"
#include "view/tests/support/YieldUntil.h"

namespace znHelpRoad_test {

// A small help book: a project with contents and index, a welcome page and the conflicts page,
// whose title names the book's language.
void WriteBook(const std::string& path, const std::string& language) {
  // The full flag makes the folders in between as well, as locale/de needs.
  wxFileName::Mkdir(wxFileName(path).GetPath(), wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL);
  wxFFileOutputStream file(path);
  wxZipOutputStream zip(file);
  auto entry = [&](const char* name, const std::string& text) {
    // Opening an entry closes the one before it, so the entries have to be written one after
    // another.
    zip.PutNextEntry(name);
    zip.Write(text.data(), text.size());
  };
  auto topic = [](const char* name, const char* page) {
    return std::string("<li><object type=\"text/sitemap\"><param name=\"Name\" value=\"") + name +
           "\"><param name=\"Local\" value=\"" + page + "\"></object>\n";
  };
  entry("book.hhp",
        "[OPTIONS]\nCompatibility=1.1\nContents file=book.hhc\nIndex file=book.hhk\n"
        "Default topic=welcome.htm\nTitle=Test Book\n\n[FILES]\nwelcome.htm\n"
        "Constraint_Conflicts.htm\n");
  // One list serves as both contents and index, so the two always name the same pages.
  const std::string list =
      topic("Welcome", "welcome.htm") + topic("Constraint Conflicts", "Constraint_Conflicts.htm");
  entry("book.hhc", "<html><body><ul>\n" + list + "</ul></body></html>\n");
  entry("book.hhk", "<html><body><ul>\n" + list + "</ul></body></html>\n");
  entry("welcome.htm", "<html><head><title>Welcome</title></head><body>Welcome</body></html>");
  // The language stands in the heading too, because OpenedText reads the shown text: the German
  // book gives "Conflicts Deutsch".
  entry("Constraint_Conflicts.htm", "<html><head><title>Conflicts " + language +
                                        "</title></head><body><h1>Conflicts " + language +
                                        "</h1></body></html>");
  // Closing writes the zip's directory at the end of the file, without which the book could not be
  // opened.
  zip.Close();
}

// The fixture brings up a conflict, clicks Help and reads what the viewer shows. The working
// directory, the switch and the remembered program directory belong to the whole process, so
// StartInTestFolder and BackToOwnFolder change them together, and TearDown puts them back even
// when an assertion has ended a test early.
class HelpRoadTest : public FrameFigureSession {
 protected:
  void SetUp() override {
    FrameFigureSession::SetUp();
    previousFolder = wxGetCwd();
  }
  void TearDown() override {
    BackToOwnFolder();
    FrameFigureSession::TearDown();
  }
  // The program as started with switch q in the test's folder: its books are found there.
  void StartInTestFolder() {
    g_useCurrentDirectory = true;
    // The remembered directory is cleared so that the next lookup follows the switch and the new
    // working directory.
    ClearProgramDirectory();
    ASSERT_TRUE(wxSetWorkingDirectory(folder.Path()));
  }
  void BackToOwnFolder() {
    // This may run twice, once in the test and again in TearDown; the second call sets the same
    // values.
    wxSetWorkingDirectory(previousFolder);
    g_useCurrentDirectory = false;
    ClearProgramDirectory();
  }
  void SetLocale(const wxString& language) {
    // Keys are relative to the store's current path, so it is set to the root before the language
    // is written.
    store->SetPath("/");
    store->Write("Locale", language);
  }
  // The opened page of the help viewer, once its frame is on screen.
  wxString OpenedPage() {
    wxHtmlHelpController* help = frame->GetHelpController();
    // Each condition guards the next: the frame, its being on screen, the help window and then a
    // page in it. On a timeout the text returned ends in no page name, so the caller's expectation
    // fails with a readable message.
    if (!YieldUntil([&] {
          return help->GetFrame() && help->GetFrame()->IsShownOnScreen() && help->GetHelpWindow() &&
                 !help->GetHelpWindow()->GetHtmlWindow()->GetOpenedPage().empty();
        }))
      return "(no help viewer)";
    return help->GetHelpWindow()->GetHtmlWindow()->GetOpenedPage();
  }
  // The shown page's text, as HTML shows it.
  std::string OpenedText() {
    // The viewer must already be open, so OpenedPage is called first. Both ends are trimmed, so
    // blank space around the text does not affect the comparison.
    wxString text = frame->GetHelpController()->GetHelpWindow()->GetHtmlWindow()->ToText();
    return std::string(text.Trim(false).Trim(true).utf8_str());
  }

  // A rigid triangle with a fourth point tied to two corners, then one distance too many
  // through the Constrain Distance command: the view turns to the conflict and its dialog.
  znRCCDialog* MeetConflict() {
    auto a = PointAt({300, 450}), b = PointAt({440, 450}), c = PointAt({360, 330}),
         d = PointAt({380, 400});
    // Each length is the one the points have already, so the constraints agree with one another
    // and with the drawing.
    auto number = [](const std::shared_ptr<znItem>& p, const std::shared_ptr<znItem>& q) {
      s_vector u(0, 0), v(0, 0);
      p->GetNumericPosition(u);
      q->GetNumericPosition(v);
      const double length = std::hypot((u.x - v.x).value, (u.y - v.y).value);
      return MakeValueObject(SymExpression(SymScalar(ZQReal(length))));
    };
    for (auto [p, q] : {std::pair{a, b}, {b, c}, {c, a}}) document->AddLineSegment(p, q);
    // Four points have 8 coordinates, and 3 of those freedoms only move the figure as a whole,
    // which leaves 5. These five distances use them up, so a distance between D and C is one too
    // many.
    for (auto [p, q] : {std::pair{a, b}, {b, c}, {c, a}, {d, a}, {d, b}})
      document->AddDistanceConstraint(p, q, number(p, q));
    Paint();
    SelectOnly({d, c});
    wxCommandEvent command(wxEVT_MENU, wxXmlResource::GetXRCID("CONSTRAIN_DISTANCE"));
    view->ProcessEvent(command);
    // Without an editor, or with keys going elsewhere, Enter would settle nothing, so the method
    // gives up with null.
    if (!YieldUntil([&] { return Edit() != nullptr; }) || !YieldUntilKeysReach(canvas))
      return nullptr;
    simulator.Char(WXK_RETURN);
    znRCCDialog* dialog = nullptr;
    // The result of the wait is not needed, since the variable keeps what the last poll found:
    // null if the conflict mode never came. The mode owns the dialog, so the pointer is good only
    // as long as the mode keeps it.
    YieldUntil([&] {
      auto* mode = dynamic_cast<znResolveConstraintConflictMode*>(view->CurrentMode().get());
      dialog = mode ? mode->dialog.get() : nullptr;
      return dialog && dialog->IsShownOnScreen();
    });
    return dialog;
  }
  // The dialog's Help button clicked with the real pointer.
  bool ClickHelp(znRCCDialog& dialog) {
    wxWindow* button = dialog.FindWindow(wxID_HELP);
    if (!button || !YieldUntilActive(&dialog)) return false;
    // The pointer aims at the button's middle in screen coordinates: a button at (100, 200) of
    // size 80 by 30 is clicked at (140, 215).
    const wxPoint at = button->GetScreenRect().GetPosition() + button->GetSize() / 2;
    simulator.MouseMove(at);
    if (!YieldUntil([&] { return wxGetMousePosition() == at; })) return false;
    // True means only that the click was sent; the caller waits for its effect through OpenedPage.
    simulator.MouseClick();
    return true;
  }

  ScopedTestStore store;
  // The fixture's members are destroyed after TearDown, so the working directory has left this
  // folder by the time it goes.
  TemporaryFolder folder;
  wxString previousFolder;
};

TEST_F(HelpRoadTest, TheConflictsHelpButtonOpensTheLanguagesBook) {
  WriteBook(folder.File("help.zip"), "English");
  // Both books are there, so the German text below shows a choice and not a mere fallback.
  WriteBook(folder.File("locale/de/help.zip"), "Deutsch");
  SetLocale("de");
  znRCCDialog* dialog = MeetConflict();
  ASSERT_NE(dialog, nullptr) << "no conflict dialog";
  // The conflict is met in the program's own folder, and the switch comes just before the click,
  // so that the book is looked for in the test folder.
  StartInTestFolder();
  ASSERT_TRUE(ClickHelp(*dialog));
  EXPECT_TRUE(OpenedPage().EndsWith("Constraint_Conflicts.htm"))
      << std::string(OpenedPage().utf8_str());
  EXPECT_EQ(OpenedText(), "Conflicts Deutsch");
  BackToOwnFolder();
  // The condition never holds, so this simply lets events run for 400 milliseconds and the viewer
  // draw itself before the picture is taken.
  YieldUntil([] { return false; }, 400);
  ScreenScreenshot("help-de");
}

TEST_F(HelpRoadTest, WithoutTheLanguagesBookTheHelpButtonOpensTheProgramsOne) {
  // Only the general book is written while the settings still ask for German, so the lookup has to
  // fall back.
  WriteBook(folder.File("help.zip"), "English");
  SetLocale("de");
  znRCCDialog* dialog = MeetConflict();
  ASSERT_NE(dialog, nullptr) << "no conflict dialog";
  StartInTestFolder();
  ASSERT_TRUE(ClickHelp(*dialog));
  EXPECT_TRUE(OpenedPage().EndsWith("Constraint_Conflicts.htm"))
      << std::string(OpenedPage().utf8_str());
  EXPECT_EQ(OpenedText(), "Conflicts English");
  BackToOwnFolder();
  YieldUntil([] { return false; }, 400);
  ScreenScreenshot("help-en");
}

// The book the build packs beside the program.
TEST_F(HelpRoadTest, TheConflictsHelpButtonOpensTheShippedBooksPage) {
  SetLocale("");
  znRCCDialog* dialog = MeetConflict();
  ASSERT_NE(dialog, nullptr) << "no conflict dialog";
  ASSERT_TRUE(ClickHelp(*dialog));
  EXPECT_TRUE(OpenedPage().EndsWith("Constraint_Conflicts.htm"))
      << std::string(OpenedPage().utf8_str());
  // Searching backwards from position 0 can match only at the start, so this asks whether the page
  // begins with the title; the rest of the shipped page is free to change.
  EXPECT_EQ(OpenedText().rfind("Constraint Conflicts", 0), 0u) << OpenedText();
  YieldUntil([] { return false; }, 400);
  ScreenScreenshot("help-shipped");
}

TEST_F(HelpRoadTest, TheBookIsTheLanguagesOwnOnlyWhenItIsThere) {
  // No general book is written here, yet several cases expect its path: the fallback is returned
  // without that book being there.
  WriteBook(folder.File("locale/de/help.zip"), "Deutsch");
  WriteBook(folder.File("locale/pt/help.zip"), "Portugues");
  const wxString base = folder.Path() + "/";
  struct Case {
    const char* locale;
    wxString book;
  };
  const std::vector<Case> cases = {
      {"de", base + "locale/de/help.zip"},
      // A language with its region keeps only the language part.
      {"pt_BR", base + "locale/pt/help.zip"},
      {"German", base + "locale/de/help.zip"},
      {"fr", base + "help.zip"},
      {"", base + "help.zip"},
      // A number names no language.
      {"58", base + "help.zip"},
      {"no such language", base + "help.zip"},
  };
  for (const Case& c : cases) {
    // The setting is written anew for each case, and the path is asked of the class itself, so no
    // viewer has to open.
    SetLocale(c.locale);
    EXPECT_EQ(znFrame::HelpBookPath(base), c.book) << c.locale;
  }
}

TEST_F(HelpRoadTest, TheIndexAndSearchCommandsOpenTheirPages) {
  WriteBook(folder.File("help.zip"), "English");
  StartInTestFolder();
  // The controller is asked for while the test folder is in force. The commands run after the
  // return and still show that folder's book, as the welcome page at the end confirms.
  wxHtmlHelpController* help = frame->GetHelpController();
  BackToOwnFolder();
  for (const char* command : {"HELP_INDEX", "HELP_SEARCH"}) {
    const int id = wxXmlResource::GetXRCID(command);
    // The event below goes straight to the frame and would arrive even without a menu item, so the
    // item is checked separately.
    ASSERT_NE(frame->GetMenuBar()->FindItem(id), nullptr) << command;
    wxCommandEvent choose(wxEVT_MENU, id);
    frame->ProcessWindowEvent(choose);
    ASSERT_TRUE(
        YieldUntil([&] { return help->GetFrame() && help->GetFrame()->IsShownOnScreen(); }));
    wxNotebook* pages = nullptr;
    // The search calls itself, which a plain lambda variable declared with auto could not do. It
    // walks the whole window tree but keeps the first notebook it meets.
    std::function<void(wxWindow*)> find = [&](wxWindow* w) {
      if (!pages) pages = dynamic_cast<wxNotebook*>(w);
      for (wxWindow* child : w->GetChildren()) find(child);
    };
    find(help->GetHelpWindow());
    ASSERT_NE(pages, nullptr);
    const int selected = pages->GetSelection();
    // GetPageText needs a valid index, so a notebook without a selection ends the test here.
    ASSERT_NE(selected, wxNOT_FOUND);
    EXPECT_EQ(pages->GetPageText(selected),
              command == std::string("HELP_INDEX") ? "Index" : "Search");
  }
  wxCommandEvent contents(wxEVT_MENU, wxID_HELP_CONTENTS);
  frame->ProcessWindowEvent(contents);
  // The contents command leads to the default topic named in the book's project file, which is
  // welcome.htm.
  EXPECT_TRUE(help->GetHelpWindow()->GetHtmlWindow()->GetOpenedPage().EndsWith("welcome.htm"));
}

// The browser as a test sees it: the addresses it was asked to open.
class RecordingBrowser : public BrowserLauncher {
 public:
  // The list is borrowed, so it must outlive the launcher; the test declares it before installing
  // one.
  explicit RecordingBrowser(std::vector<std::string>* opened) : opened_(opened) {}
  bool OpenUrl(const wxString& url) override {
    opened_->push_back(std::string(url.utf8_str()));
    // True reports success to the caller although no browser was started.
    return true;
  }

 private:
  std::vector<std::string>* opened_;
};

TEST_F(HelpRoadTest, OnlyWebLinksOfTheBookGoToTheBrowser) {
  WriteBook(folder.File("help.zip"), "English");
  StartInTestFolder();
  wxHtmlHelpController* help = frame->GetHelpController();
  BackToOwnFolder();
  // A known page is opened first, so that it can be seen to stay when a link is followed or
  // ignored.
  ASSERT_TRUE(help->Display("Constraint_Conflicts.htm"));
  wxHtmlWindow* page = help->GetHelpWindow()->GetHtmlWindow();
  std::vector<std::string> opened;
  // The launcher is shared by the whole program, so the previous one is kept and put back at the
  // end. Only EXPECT checks stand in between: an ASSERT would return early and leave a launcher
  // writing to a list that is gone.
  auto previous = BrowserLauncher::Set(std::make_unique<RecordingBrowser>(&opened));
  struct Case {
    const char* link;
    bool toBrowser;
  };
  // The scheme counts in capitals too, and the address has to reach the browser exactly as
  // written. Script, file and mail links are dropped.
  for (const Case& c : {Case{"https://example.org/a", true}, Case{"HTTP://example.org/b", true},
                        Case{"javascript:alert(1)", false}, Case{"file:///etc/passwd", false},
                        Case{"mailto:someone@example.org", false}}) {
    // The list is emptied for each link, so the comparison below sees what this one click sent:
    // one address or none.
    opened.clear();
    page->OnLinkClicked(wxHtmlLinkInfo(c.link));
    EXPECT_EQ(opened, c.toBrowser ? std::vector<std::string>{c.link} : std::vector<std::string>{})
        << c.link;
    // Nothing leaves the viewer's page.
    EXPECT_TRUE(page->GetOpenedPage().EndsWith("Constraint_Conflicts.htm"))
        << c.link << " " << std::string(page->GetOpenedPage().utf8_str());
  }
  // A page of the book opens in the viewer itself.
  opened.clear();
  page->OnLinkClicked(wxHtmlLinkInfo("welcome.htm"));
  EXPECT_TRUE(opened.empty());
  EXPECT_TRUE(page->GetOpenedPage().EndsWith("welcome.htm"))
      << std::string(page->GetOpenedPage().utf8_str());
  BrowserLauncher::Set(std::move(previous));
}

}  // namespace znHelpRoad_test
