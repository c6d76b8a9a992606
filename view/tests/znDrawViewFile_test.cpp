// The file commands of a real view: a save or close finishing an in-place edit, the save's
// enabling, the import of a library figure through a fake browser, and the language menu.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include <wx/clipbrd.h>
#include <wx/dataobj.h>
#include <wx/intl.h>
#include <wx/xrc/xmlres.h>

#include "fileformat/znDocIO.h"
#include "render/drawing/znCustomDataClipboard.h"
#include "render/drawing/znDataObjectFactory.h"
#include "toolkit/tests/support/ScopedTestStore.h"
#include "view/modes/znModeId.h"
#include "view/tests/support/FigureViewTest.h"
#include "view/znFigureLibrary.h"

namespace {

// Hands over the figure a test gives, and keeps what it was asked.
class FakeLibrary : public znFigureLibrary {
 public:
  // One entry for each ShowBrowser call. The figure pointer itself is not kept, just whether the
  // caller passed one, which tells an import from a browser opened merely for looking.
  struct Asked {
    wxString title;
    int service;
    bool choosing;
  };
  bool ShowBrowser(wxWindow*, znDrawView*, const wxString& title, int service,
                   znLibraryFigure* chosen) override {
    // Recorded before the early return, so a cancelled call and a call without a place for a
    // figure are counted too.
    asked.push_back({title, service, chosen != nullptr});
    // False comes back in two cases: `choose` is off, which plays the user cancelling, or the
    // caller passed null because it wants no figure. In both the caller's figure stays untouched.
    if (!choose || !chosen) return false;
    *chosen = figure;
    return true;
  }
  void ResetLabelLocations(znDrawView*) override { ++labelResets; }
  void ShowSaveDialog(wxWindow*, znDrawView* view) override { saved.push_back(view); }
  bool CanSave() const override { return canSave; }
  bool canSave = true;

  bool choose = true;
  // Copied out on each successful choice, so the test sets it before sending the import command.
  znLibraryFigure figure;
  std::vector<Asked> asked;
  std::vector<znDrawView*> saved;
  int labelResets = 0;
};

// Puts the fake in place of the installed figure library for the length of one test, and offers
// helpers that drive the view through the same events a menu sends.
class FileCommandsTest : public FigureViewTest {
 protected:
  void SetUp() override {
    FigureViewTest::SetUp();
    // A fatal failure in the base SetUp returns from that function alone, so it has to be asked
    // for here before the view is used.
    if (HasFatalFailure()) return;
    auto fake = std::make_unique<FakeLibrary>();
    // The plain pointer is taken before the move, since Install takes over the ownership. It is
    // good until another library is installed and the fake dropped.
    library = fake.get();
    previous = znFigureLibrary::Install(std::move(fake));
  }
  void TearDown() override {
    // The fake that Install hands back is dropped at once, so `library` dangles from here on.
    znFigureLibrary::Install(std::move(previous));
    // The clipboard outlives the test, so its content is cleared lest the next test read it.
    if (wxTheClipboard->Open()) {
      wxTheClipboard->Clear();
      wxTheClipboard->Close();
    }
    FigureViewTest::TearDown();
  }
  // Asks the view as an open menu would. The event starts out as not enabled, so a command that no
  // handler answers reads as disabled.
  bool Enabled(int id) {
    wxUpdateUIEvent update(id);
    view->ProcessEvent(update);
    return update.GetEnabled();
  }
  // Whether the view left the command to the document manager.
  bool Command(int id) {
    wxCommandEvent command(wxEVT_MENU, id);
    // The flag starts cleared, so a true result can come only from a handler that ran and called
    // Skip.
    command.Skip(false);
    view->ProcessEvent(command);
    return command.GetSkipped();
  }
  static int Id(const char* name) { return wxXmlResource::GetXRCID(name); }
  // A label edit under way over the select mode.
  void StartLabelEdit() {
    // The select mode goes underneath first. When the edit is finished and popped, the current
    // mode is then kSelectModeId, which is what the tests look for. It also clears away an edit
    // that an earlier round left open.
    view->SetSelectMode();
    view->PushMode(MakeMode(kEditLabelModeId, "label edit"));
    ASSERT_EQ(view->GetCurrentModeId(), kEditLabelModeId);
  }
  // A segment between two device points as a fragment of the clipboard's figure format; the
  // figure is emptied afterwards, so that whatever an import adds is the fragment's.
  std::vector<std::uint8_t> Fragment(wxPoint from, wxPoint to) {
    const auto a = PointAt(from), b = PointAt(to);
    const auto segment = document->AddLineSegment(a, b);
    EXPECT_TRUE(segment);
    document->SetItemsSelected({znItemHandle(a), znItemHandle(b), znItemHandle(segment)}, true,
                               true);
    wxCustomDataObject xml(znDataObjectFactory::GetXmlFormat());
    znCustomDataClipboard data(xml);
    EXPECT_TRUE(znDocIO::WriteClipboard(*document, data));
    // Counted before the figure is emptied: this is the number of items an import of the fragment
    // has to bring back.
    fragmentItems = ItemCount();
    document->SelectAll();
    document->RemoveSelectedItems();
    // Drawing and removing the segment left undo steps, which would mix with the import's own
    // step.
    ForgetSteps();
    // The data object owns these bytes and goes away on return, so they are copied into the
    // vector.
    const auto* bytes = static_cast<const std::uint8_t*>(xml.GetData());
    return std::vector<std::uint8_t>(bytes, bytes + xml.GetSize());
  }
  static void PutText(const wxString& text) {
    ASSERT_TRUE(wxTheClipboard->Open());
    // The clipboard takes ownership of the data object, so it is not deleted here.
    wxTheClipboard->SetData(new wxTextDataObject(text));
    wxTheClipboard->Close();
  }
  // Gives an empty string both when the clipboard cannot be opened and when it holds no text.
  static wxString ClipboardText() {
    wxTextDataObject text;
    if (wxTheClipboard->Open()) {
      wxTheClipboard->GetData(text);
      wxTheClipboard->Close();
    }
    return text.GetText();
  }
  std::size_t ItemCount() const { return document->itemSet->Size(); }
  // The drawn extent of everything in the figure.
  wxRect FigureExtent() {
    // The extent is measured through the selection, so whatever was selected before the call is
    // lost.
    document->SelectAll();
    const wxRect extent = view->GetSelectionExtent();
    document->ClearSelection();
    return extent;
  }

  FakeLibrary* library = nullptr;
  std::unique_ptr<znFigureLibrary> previous;
  std::size_t fragmentItems = 0;
};

// Each row sets the saved flag and the file name together, since either alone can decide.
// "unnamed1" has a name but was never saved, and an empty name counts the same even with the flag
// set.
TEST_F(FileCommandsTest, SaveFinishesAnEditOnlyForAFigureNeverSavedAndSaveAsAndCloseAlways) {
  struct Case {
    const char* what;
    int command;
    bool saved;
    const char* file;
    bool finishes;
  };
  const Case cases[] = {
      {"save, never saved", wxID_SAVE, false, "unnamed1", true},
      {"save, no file name", wxID_SAVE, true, "", true},
      {"save, saved with a name", wxID_SAVE, true, "/tmp/figure.vq", false},
      {"save as", wxID_SAVEAS, true, "/tmp/figure.vq", true},
      {"close", wxID_CLOSE, true, "/tmp/figure.vq", true},
      {"close all", wxID_CLOSE_ALL, true, "/tmp/figure.vq", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    document->SetDocumentSaved(c.saved);
    // False keeps the views from being notified of the new name.
    document->SetFilename(c.file, false);
    // Starts afresh each round. After the third row the label edit is still open, and
    // StartLabelEdit resets to the select mode before pushing the next one.
    StartLabelEdit();
    // The document manager does the save or close itself.
    EXPECT_TRUE(Command(c.command));
    // A finished edit uncovers the select mode beneath it. For the plain save of "/tmp/figure.vq"
    // the edit has to be on top still.
    EXPECT_EQ(view->GetCurrentModeId(), c.finishes ? kSelectModeId : kEditLabelModeId);
  }
}

// The first row meets all three conditions, and each other row breaks exactly one of them, so a
// failing row names the condition at fault. Save As depends on the lock alone.
TEST_F(FileCommandsTest, SaveIsEnabledForAModifiedFigureWithANameOutsideAResolution) {
  struct Case {
    bool modified;
    const char* file;
    bool locked;
    bool enabled;
  };
  const Case cases[] = {
      {true, "/tmp/figure.vq", false, true},
      {false, "/tmp/figure.vq", false, false},
      {true, "", false, false},
      {true, "/tmp/figure.vq", true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.modified << " '" << c.file << "' " << c.locked);
    document->SetFilename(c.file, false);
    document->Modify(c.modified);
    view->conflictLock = c.locked;
    EXPECT_EQ(Enabled(wxID_SAVE), c.enabled);
    EXPECT_EQ(Enabled(wxID_SAVEAS), !c.locked);
  }
  view->conflictLock = false;
}

// Takes a figure too large and one too small through the import, so that both shrinking and
// growing are covered.
TEST_F(FileCommandsTest, AnImportedFigureIsFittedToTheCanvasAndCentredInOneStep) {
  ASSERT_TRUE(EnsureCanvasSize());
  Paint();
  const wxSize client = canvas->GetClientSize();
  struct Case {
    const char* what;
    wxPoint from, to;
  };
  // The large segment spans 1400 by 400 device pixels, the small one 40 by 20.
  const Case cases[] = {{"large", {-500, 100}, {900, 500}}, {"small", {80, 80}, {120, 100}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    library->figure = {Fragment(c.from, c.to), "/library/Triangle"};
    ASSERT_FALSE(library->figure.fragment.empty());
    // The item count and the extent below cover the whole figure, so nothing else may be in it
    // before the import.
    ASSERT_EQ(ItemCount(), 0u);
    // The fragment has the clipboard's format, but the import must not pass through the clipboard:
    // this text has to be there afterwards.
    PutText(L"the user's clipboard");
    document->SetDocumentSaved(false);
    Command(Id("FILE_LOAD_FIGURE_FROM_DB"));
    EXPECT_EQ(TakeSteps(), std::vector<wxString>{L"Import Figure"});
    EXPECT_EQ(ItemCount(), fragmentItems);
    Paint();
    const wxRect extent = FigureExtent();
    // Fitted: the wider way fills 90 % of the canvas, the other no more.
    const double fill = std::max(extent.width / (0.9 * client.x), extent.height / (0.9 * client.y));
    EXPECT_NEAR(fill, 1.0, 0.05) << extent.width << " x " << extent.height;
    EXPECT_NEAR(extent.x + extent.width / 2.0, client.x / 2.0, 6);
    EXPECT_NEAR(extent.y + extent.height / 2.0, client.y / 2.0, 6);
    EXPECT_TRUE(document->IsModified());
    EXPECT_EQ(document->GetFilename(), "/library/Triangle");
    EXPECT_EQ(ClipboardText(), L"the user's clipboard");
    // Leaves the figure empty for the next round, whose Fragment call counts every item present.
    document->SelectAll();
    document->RemoveSelectedItems();
    ForgetSteps();
  }
  // One reset for each of the two imports.
  EXPECT_EQ(library->labelResets, 2);
}

TEST_F(FileCommandsTest, ACancelledBrowserOrAnUnreadableFigureChangesNothing) {
  const auto a = PointAt({300, 300});
  ForgetSteps();
  // Adding the point changed the document, so the flag is cleared before the commands are tried.
  document->Modify(false);
  PutText(L"the user's clipboard");

  // The browser now returns false, as if the user had closed it without a choice.
  library->choose = false;
  Command(Id("FILE_LOAD_FIGURE_FROM_DB"));
  EXPECT_TRUE(TakeSteps().empty());
  EXPECT_EQ(ItemCount(), 1u);
  EXPECT_FALSE(document->IsModified());

  library->choose = true;
  // The text breaks off inside an attribute, so it cannot be parsed as XML.
  const std::string garbage = "<?xml version=\"1.0\"?><figure><point x=";
  library->figure = {std::vector<std::uint8_t>(garbage.begin(), garbage.end()), "Broken"};
  Command(Id("FILE_LOAD_FIGURE_FROM_DB"));
  EXPECT_TRUE(TakeSteps().empty());
  EXPECT_EQ(ItemCount(), 1u);
  EXPECT_FALSE(document->IsModified());
  ASSERT_FALSE(screen->messages.empty());
  // The refusal is told to the user, while the figure, the undo steps, the clipboard and the file
  // name stay as they were.
  EXPECT_EQ(screen->messages.back().caption, L"Paste Error");
  EXPECT_EQ(ClipboardText(), L"the user's clipboard");
  EXPECT_EQ(library->labelResets, 0);
  EXPECT_NE(document->GetFilename(), L"Broken");
}

TEST_F(FileCommandsTest, TheLibraryCommandsWaitForALibraryAndReachIt) {
  const int library_ids[] = {Id("FILE_LOAD_FIGURE_FROM_DB"), Id("FILE_SAVE_FIGURE_TO_DB"),
                             Id("TEST_SAVE_FIGURE_TO_DB"), Id("TEST_LOAD_FIGURE_FROM_DB"),
                             Id("TEST_LOAD_FIGURE_FROM_TESSALY")};
  for (int id : library_ids) EXPECT_TRUE(Enabled(id)) << id;
  // The document's type takes part as well: with 1 the import is disabled even though a library is
  // installed.
  document->documentType = 1;
  EXPECT_FALSE(Enabled(Id("FILE_LOAD_FIGURE_FROM_DB")));
  document->documentType = 0;

  library->canSave = false;
  for (const char* name : {"FILE_SAVE_FIGURE_TO_DB", "TEST_SAVE_FIGURE_TO_DB"}) {
    EXPECT_FALSE(Enabled(Id(name))) << name;
    // Sent although the command is disabled, to show that the handler checks CanSave itself and
    // opens no dialog.
    Command(Id(name));
  }
  EXPECT_TRUE(library->saved.empty());
  EXPECT_TRUE(Enabled(Id("FILE_LOAD_FIGURE_FROM_DB")));
  library->canSave = true;

  library->choose = true;
  Command(Id("FILE_SAVE_FIGURE_TO_DB"));
  Command(Id("TEST_SAVE_FIGURE_TO_DB"));
  EXPECT_EQ(library->saved, (std::vector<znDrawView*>{view, view}));
  // These two pass no place for a figure. Even with `choose` on, the fake then returns false and
  // nothing is imported, which the empty step list at the end confirms.
  Command(Id("TEST_LOAD_FIGURE_FROM_DB"));
  Command(Id("TEST_LOAD_FIGURE_FROM_TESSALY"));
  ASSERT_EQ(library->asked.size(), 2u);
  EXPECT_EQ(library->asked[0].service, 0);
  EXPECT_FALSE(library->asked[0].choosing);
  EXPECT_EQ(library->asked[1].service, 1);
  EXPECT_EQ(library->asked[1].title, L"Import VQ File");
  EXPECT_FALSE(library->asked[1].choosing);
  EXPECT_TRUE(TakeSteps().empty());

  // The fake comes back to the test and stays alive here, so `library` remains valid and TearDown
  // finds it installed again.
  auto installed = znFigureLibrary::Install(nullptr);
  for (int id : library_ids) EXPECT_FALSE(Enabled(id)) << id;
  znFigureLibrary::Install(std::move(installed));
}

TEST_F(FileCommandsTest, ALanguageEntryStoresItsLanguageOrSaysWhyNot) {
  ScopedTestStore store;
  // The menu entries count from 1 in this list: LANGUAGE_01 is German and LANGUAGE_03 French.
  // LANGUAGE_05 and LANGUAGE_20 lie beyond its three entries.
  frame->languages = {wxLANGUAGE_GERMAN, wxLANGUAGE_ENGLISH, wxLANGUAGE_FRENCH};
  const wxString caption = L"Language Settings";
  const wxString restart = L"Quirelle must be restarted for your changes to take effect.";
  const wxString error = L"There was an error trying to set your language.";
  struct Case {
    const char* command;
    const wxString& message;
    const wchar_t* stored;
  };
  // The order matters, since the store carries over from row to row. The first error finds it
  // empty and must leave it so; the last must leave the "fr" of the row before.
  const Case cases[] = {
      {"LANGUAGE_05", error, L""},
      {"LANGUAGE_01", restart, L"de"},
      {"LANGUAGE_03", restart, L"fr"},
      {"LANGUAGE_20", error, L"fr"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.command);
    screen->messages.clear();
    EXPECT_TRUE(Enabled(Id(c.command)));
    Command(Id(c.command));
    ASSERT_EQ(screen->messages.size(), 1u);
    EXPECT_EQ(screen->messages[0].text, c.message);
    EXPECT_EQ(screen->messages[0].caption, caption);
    // Read resolves the key against the current path, so the path is set to the root first.
    store->SetPath(L"/");
    EXPECT_EQ(store->Read(L"Locale", wxString()), c.stored);
  }
  // Without a store nothing can be written.
  wxConfigBase* kept = wxConfigBase::Set(nullptr);
  screen->messages.clear();
  Command(Id("LANGUAGE_02"));
  // Put back before the checks, because a failing ASSERT would return and leave the program
  // without a store. LANGUAGE_02 is a valid entry, so the missing store alone explains the error.
  wxConfigBase::Set(kept);
  ASSERT_EQ(screen->messages.size(), 1u);
  EXPECT_EQ(screen->messages[0].text, error);
  EXPECT_EQ(store->Read(L"Locale", wxString()), L"fr");
}

}  // namespace
