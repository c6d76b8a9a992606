// The program started with catalogs beside it: a language is offered when its folder holds both
// the program's catalog and the toolkit's, and a program set to it shows its translated texts.
#include <gtest/gtest.h>

#include <unistd.h>

#include <clocale>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include <wx/menu.h>
#include <wx/xrc/xmlres.h>

#include "app/tests/startup/StartupSession.h"
#include "dialogs/znProgramBoxDialogs.h"
#include "dialogs/znTextEditor.h"
#include "engine/core/tests/support/MissingConsumer.h"
#include "toolkit/tests/support/SourceFile.h"
#include "view/modes/znBoxContentDialogs.h"

namespace {

namespace fs = std::filesystem;
using namespace startup_session;

class Catalog : public StartupSession {
 protected:
  void SetUp() override {
    if (!std::setlocale(LC_ALL, "de_DE.UTF-8")) QUIRELLE_SKIP_UNLESS_CI("no de_DE.UTF-8 locale");
    std::setlocale(LC_ALL, "C");
    folder = fs::temp_directory_path() / ("quirelle-catalog-" + std::to_string(::getpid()));
    fs::remove_all(folder);
    fs::create_directories(folder / "locale" / "de");
    // The program's own folder is the working one (switch q), its resources the checkout's.
    fs::create_directory_symlink(SourceRoot() / "res", folder / "res");
    fs::current_path(folder);
  }
  void TearDown() override {
    StartupSession::TearDown();
    fs::current_path(fs::temp_directory_path());
    fs::remove_all(folder);
  }
  // A catalog of one translation made by msgfmt into locale/de/.
  void Catalogue(const std::string& name, const std::string& id, const std::string& text) {
    const fs::path po = folder / (name + ".po");
    std::ofstream(po)
        << "msgid \"\"\nmsgstr \"\"\n\"Content-Type: text/plain; charset=UTF-8\\n\"\n\n"
        << "msgid \"" << id << "\"\nmsgstr \"" << text << "\"\n";
    const std::string command =
        "msgfmt -o '" + (folder / "locale" / "de" / name).string() + "' '" + po.string() + "'";
    ASSERT_EQ(std::system(command.c_str()), 0) << command;
  }
  bool Offered(const wxString& language) {
    wxMenuItem* menu = frame->GetMenuBar()->FindItem(wxXmlResource::GetXRCID(L"LANGUAGE_MENU"));
    if (!menu || !menu->GetSubMenu()) return false;
    for (wxMenuItem* item : menu->GetSubMenu()->GetMenuItems())
      if (item->GetItemLabelText() == language) return true;
    return false;
  }

  fs::path folder;
};

TEST_F(Catalog, GermanWithBothCatalogsIsOfferedAndCaptionsTheTextEditor) {
  Catalogue("KX.mo", "Edit Text", "Text bearbeiten");
  Catalogue("wx.mo", "Cancel", "Abbrechen");
  WriteSettings(std::string(kWindowSettings) + "Locale=de\n");
  ASSERT_TRUE(Start({"-q", "-r"}));
  EXPECT_TRUE(Offered(L"German"));
  EXPECT_EQ(app->Language(), wxLANGUAGE_GERMAN);
  // The text tool's editor, closed as soon as it shows.
  wxString caption;
  frame->CallAfter([&] {
    if (!YieldUntil([] { return ShownTextEditor() != nullptr; }, 20000)) return;
    caption = ShownTextEditor()->GetTitle();
    ShownTextEditor()->EndModal(wxID_CANCEL);
  });
  wxString xml;
  ASSERT_NE(znBoxContentDialogs::Get(), nullptr);
  EXPECT_FALSE(znBoxContentDialogs::Get()->EditNewText(wxRealRect(0, 0, 50, 20),
                                                       wxRect(0, 0, 200, 80), xml));
  EXPECT_EQ(caption, L"Text bearbeiten");
}

TEST_F(Catalog, GermanWithoutTheToolkitsCatalogIsNotOffered) {
  Catalogue("KX.mo", "Edit Text", "Text bearbeiten");
  WriteSettings(kWindowSettings);
  ASSERT_TRUE(Start({"-q", "-r"}));
  EXPECT_FALSE(Offered(L"German"));
  EXPECT_TRUE(Offered(L"English"));
}

}  // namespace
