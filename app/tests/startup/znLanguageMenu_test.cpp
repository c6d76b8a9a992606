// The language menu of the started program: choosing a language stores its name for the next
// start and says so; an entry beyond the languages offered says that nothing was set.
#include <gtest/gtest.h>

#include <unistd.h>

#include <clocale>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include <wx/config.h>
#include <wx/menu.h>
#include <wx/xrc/xmlres.h>

#include "app/tests/startup/StartupSession.h"
#include "engine/core/tests/support/MissingConsumer.h"
#include "toolkit/tests/support/RecordingScreenServices.h"
#include "toolkit/tests/support/SourceFile.h"

namespace {

namespace fs = std::filesystem;
using namespace startup_session;

// Each scenario runs in a scratch folder that stands in for the program's own. SetUp fills it with
// the resources and two German catalogs and makes it the working folder; the test then writes the
// settings and calls Start. Menu entries are found by label and chosen by an event sent to the
// frame. The outcome is judged by the recorded message and by the Locale value read back from the
// configuration.
class LanguageMenu : public StartupSession {
 protected:
  void SetUp() override {
    if (!std::setlocale(LC_ALL, "de_DE.UTF-8")) QUIRELLE_SKIP_UNLESS_CI("no de_DE.UTF-8 locale");
    // The probe above switched the whole process to German, so "C" is restored before the program
    // starts.
    std::setlocale(LC_ALL, "C");
    folder = fs::temp_directory_path() / ("quirelle-language-" + std::to_string(::getpid()));
    fs::remove_all(folder);
    fs::create_directories(folder / "locale" / "de");
    fs::create_directory_symlink(SourceRoot() / "res", folder / "res");
    fs::current_path(folder);
    // German is offered with both catalogs beside the program.
    for (const char* name : {"KX", "wx"}) {
      const fs::path po = folder / (std::string(name) + ".po");
      // The stream is a temporary, closed at the end of this statement, so msgfmt below reads a
      // complete file.
      std::ofstream(po) << "msgid \"\"\nmsgstr \"\"\n"
                           "\"Content-Type: text/plain; charset=UTF-8\\n\"\n\n"
                           "msgid \"Cancel\"\nmsgstr \"Abbrechen\"\n";
      const std::string command =
          "msgfmt -o '" + (folder / "locale" / "de" / (std::string(name) + ".mo")).string() +
          "' '" + po.string() + "'";
      ASSERT_EQ(std::system(command.c_str()), 0) << command;
    }
  }
  void TearDown() override {
    // The program ends while its folder still exists; the working folder is then moved away before
    // the scratch folder is deleted.
    StartupSession::TearDown();
    fs::current_path(fs::temp_directory_path());
    fs::remove_all(folder);
  }
  // The id of the language menu's entry with the label; 0 when there is none.
  int EntryOf(const wxString& language) {
    wxMenuItem* menu = frame->GetMenuBar()->FindItem(wxXmlResource::GetXRCID(L"LANGUAGE_MENU"));
    if (!menu || !menu->GetSubMenu()) return 0;
    for (wxMenuItem* item : menu->GetSubMenu()->GetMenuItems())
      if (item->GetItemLabelText() == language) return item->GetId();
    return 0;
  }
  void Choose(int id) {
    wxCommandEvent choose(wxEVT_MENU, id);
    choose.SetEventObject(frame);
    // The event is handled before this call returns, so the caller can check messages and settings
    // at once.
    frame->ProcessWindowEvent(choose);
  }
  static wxString StoredLocale() {
    // With false no store is created on demand, so a missing one shows as "(no store)" and not as
    // an empty locale.
    wxConfigBase* store = wxConfigBase::Get(false);
    if (!store) return L"(no store)";
    store->SetPath(L"/");
    return store->Read(L"Locale", wxString());
  }

  fs::path folder;
};

TEST_F(LanguageMenu, ChoosingALanguageStoresItsNameForTheNextStart) {
  WriteSettings(kWindowSettings);
  ASSERT_TRUE(Start({"-q", "-r"}));
  const int german = EntryOf(L"German");
  ASSERT_NE(german, 0);
  EXPECT_EQ(german, wxXmlResource::GetXRCID(L"LANGUAGE_02"));
  ScopedScreenRecorder screen;
  Choose(german);
  ASSERT_EQ(screen->messages.size(), 1u);
  EXPECT_EQ(screen->messages[0].text,
            L"Quirelle must be restarted for your changes to take effect.");
  EXPECT_EQ(screen->messages[0].caption, L"Language Settings");
  EXPECT_EQ(StoredLocale(), L"de");
  // The running program keeps its language.
  EXPECT_EQ(app->Language(), wxLANGUAGE_ENGLISH);

  screen->messages.clear();
  // Choose needs an id only, so this reaches the handler without a menu entry. The messages were
  // cleared first, so the count is again one.
  Choose(wxXmlResource::GetXRCID(L"LANGUAGE_05"));
  ASSERT_EQ(screen->messages.size(), 1u);
  EXPECT_EQ(screen->messages[0].text, L"There was an error trying to set your language.");
  EXPECT_EQ(StoredLocale(), L"de");
}

}  // namespace
