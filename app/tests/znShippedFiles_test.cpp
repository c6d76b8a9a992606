// The files shipped beside the program: every resource file loads in folder mode as well as
// from the archive and holds what the program asks for by name; the help book opens in the
// help viewer with every page its contents and index name and links only inside itself; the
// catalog template makes a catalog that msgfmt accepts.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <set>
#include <string>

#include <wx/dir.h>
#include <wx/filename.h>
#include <wx/html/helpctrl.h>
#include <wx/menu.h>
#include <wx/notebook.h>
#include <wx/regex.h>
#include <wx/toolbar.h>
#include <wx/wfstream.h>
#include <wx/xrc/xmlres.h>
#include <wx/zipstrm.h>

#include "app/tests/support/AppTestSession.h"
#include "app/znApp.h"
#include "app/znProgramDirectory.h"
#include "toolkit/tests/support/TemporaryFolder.h"

namespace znShippedFiles_test {

class ShippedFilesTest : public AppTestSession {};

// The entries of a zip archive beside the program, each with its text.
std::map<wxString, std::string> Entries(const wxString& archive) {
  std::map<wxString, std::string> entries;
  wxFFileInputStream file(GetProgramDirectory() + archive);
  // A missing archive gives an empty map, not a failure, so the caller has to check for that
  // itself.
  if (!file.IsOk()) return entries;
  wxZipInputStream zip(file);
  // The caller owns each entry, and null ends the archive. Fetching an entry also moves the stream
  // to its data, so the reads below stop at that entry's end.
  while (std::unique_ptr<wxZipEntry> entry{zip.GetNextEntry()}) {
    std::string text;
    char buffer[4096];
    while (zip.Read(buffer, sizeof buffer).LastRead() > 0) text.append(buffer, zip.LastRead());
    entries[entry->GetName()] = text;
  }
  return entries;
}

TEST_F(ShippedFilesTest, EveryResourceFileIsOneThatFolderModeLoads) {
  // The check goes one way: a file in the folder must be listed, but a listed file that is absent
  // from the folder does not fail here.
  const std::vector<wxString> listed = znApp::FolderResourceFiles(true);
  const std::set<wxString> loaded(listed.begin(), listed.end());
  wxArrayString files;
  wxDir::GetAllFiles(AppResourceFolder(), &files, L"*.xrc", wxDIR_FILES);
  // With no files found the loop below would check nothing and pass.
  ASSERT_FALSE(files.empty());
  for (const wxString& file : files) {
    // The search returns full paths, while the list is compared by bare file names.
    const wxString name = wxFileName(file).GetFullName();
    EXPECT_TRUE(loaded.count(name)) << name << " is in res/ but folder mode never loads it";
  }
}

// What the program looks up by name, by kind; later features add their rows.
TEST_F(ShippedFilesTest, TheResourcesHoldWhatTheProgramAsksForByName) {
  wxXmlResource* resources = wxXmlResource::Get();
  // Parent of the toolbars, notebook, panels and dialogs loaded below; it is never shown, and the
  // children still there at the end go with it.
  wxFrame frame(nullptr, wxID_ANY, L"resources");
  struct Row {
    const char* kind;
    const char* name;
  };
  const Row rows[] = {
      {"menubar", "MAIN_MENUBAR"},
      {"toolbar", "TEXT_EDIT_TOOLBAR"},
      {"toolbar", "TEXT_EDIT_TOOLBAR2"},
      {"notebook", "SYMBOL_NOTEBOOK"},
      {"dialog", "RESOLVE_CONSTRAINT_CONFLICT_DLG"},
      {"dialog", "RESOLVE_CONSTRAINT_CONFLICT_QUAL_DLG"},
      {"menu", "CONTEXT_MENU_EDIT_MODE"},
      {"panel", "wxID_PANEL_DRAWING_AUI"},
      {"panel", "wxID_PANEL_VARIABLES_AUI"},
      {"file", "tool_text.png"},
      {"file", "CUR_text.png"},
      {"file", "TB_clock.png"},
      {"file", "DB48_constraint.png"},
      {"file", "tab_icon_geometry.png"},
      {"file", "te_bold.png"},
  };
  for (const Row& row : rows) {
    const std::string kind = row.kind;
    wxObject* made = nullptr;
    // Plain files are looked for on disk and skip the rest of the loop, since they make no object
    // for the null check.
    if (kind == "file") {
      EXPECT_TRUE(wxFileName::FileExists(AppResourceFolder() + row.name)) << row.name;
      continue;
    }
    // A kind that matches none of these lines leaves the pointer null, so a misspelt row fails
    // instead of passing unnoticed.
    if (kind == "menubar") made = resources->LoadMenuBar(nullptr, row.name);
    if (kind == "menu") made = resources->LoadMenu(row.name);
    // The class name has to agree with the resource as well: a resource of the same name but
    // another class is not found.
    if (kind == "toolbar") made = resources->LoadObject(&frame, row.name, L"wxToolBar");
    if (kind == "notebook") made = resources->LoadObject(&frame, row.name, L"wxNotebook");
    if (kind == "panel") made = resources->LoadPanel(&frame, row.name);
    if (kind == "dialog") made = resources->LoadDialog(&frame, row.name);
    EXPECT_NE(made, nullptr) << kind << " " << row.name;
    // Menus and menu bars are loaded without a parent, so they are deleted here. A dialog is a
    // top-level window and goes through Destroy; the other kinds are left to the frame.
    if (kind == "menubar" || kind == "menu")
      delete made;
    else if (kind == "dialog" && made)
      static_cast<wxDialog*>(made)->Destroy();
  }
  // The editor's tools, by the names its commands answer.
  auto* second =
      dynamic_cast<wxToolBar*>(resources->LoadObject(&frame, "TEXT_EDIT_TOOLBAR2", "wxToolBar"));
  ASSERT_NE(second, nullptr);
  // GetXRCID hands out a new id for a name it has not met, so a tool missing from the resource
  // shows up as an id that no tool of the bar carries.
  for (const char* tool :
       {"TE_TEXT_COLOR", "TE_BOLD", "TE_ITALICS", "TE_UNDERLINED", "TE_ALIGN_LEFT",
        "TE_ALIGN_CENTER", "TE_ALIGN_RIGHT", "TE_ALIGN_FULL", "TE_LIST_BULLETED"})
    EXPECT_NE(second->FindById(wxXmlResource::GetXRCID(tool)), nullptr) << tool;
}

TEST_F(ShippedFilesTest, TheHelpBookOpensWithEveryPageItNamesAndLinksOnlyInsideItself) {
  const std::map<wxString, std::string> book = Entries(L"help.zip");
  ASSERT_FALSE(book.empty()) << "no help.zip beside the program";
  ASSERT_TRUE(book.count(L"Constraint_Conflicts.htm"));
  wxHtmlHelpController help(wxHF_DEFAULT_STYLE, nullptr);
  wxFileName path(GetProgramDirectory() + L"help.zip");
  path.MakeAbsolute();
  ASSERT_TRUE(help.AddBook(path, false));
  // Both references point into data that the controller holds, so they are good only as long as it
  // lives.
  const wxHtmlHelpDataItems& contents = help.GetHelpData()->GetContentsArray();
  const wxHtmlHelpDataItems& index = help.GetHelpData()->GetIndexArray();
  EXPECT_GE(contents.size(), 10u);
  EXPECT_GE(index.size(), 10u);
  // Page names must equal the archive's entry names exactly; unlike the links below, they are not
  // cut at a '#'.
  for (const wxHtmlHelpDataItems* list : {&contents, &index})
    for (size_t i = 0; i < list->size(); ++i)
      EXPECT_TRUE(book.count((*list)[i].page))
          << (*list)[i].page << " is named but not in the book";
  // Every link of every page is a page of the book.
  wxRegEx link(L"href=\"([^\"]*)\"");
  ASSERT_TRUE(link.IsValid());
  for (const auto& [name, text] : book) {
    // Other entries, such as images, are not searched for links, though a link may point to them.
    if (!name.EndsWith(L".htm")) continue;
    wxString rest = wxString::FromUTF8(text);
    while (link.Matches(rest)) {
      const wxString target = link.GetMatch(rest, 1);
      // The part after '#' is cut off, so "Page.htm#part" is looked up as "Page.htm". A web
      // address is no entry of the book and fails, and so does a bare "#part", which leaves an
      // empty name.
      EXPECT_TRUE(book.count(target.BeforeFirst('#'))) << name << " links to " << target;
      size_t start = 0, length = 0;
      // Group 0 is the whole match, and the search goes on behind it. Even an empty link, href="",
      // is seven characters long, so the rest shrinks on each round and the loop ends.
      link.GetMatch(&start, &length, 0);
      rest = rest.Mid(start + length);
    }
  }
}

TEST_F(ShippedFilesTest, TheCatalogTemplateMakesACatalogThatMsgfmtAccepts) {
  const wxString pot = GetProgramDirectory() + L"locale/kx.pot";
  ASSERT_TRUE(wxFileName::FileExists(pot)) << "no locale/kx.pot beside the program";
  TemporaryFolder folder;
  const std::string english = folder.File("en.po");
  // msgen fills each translation with its own source text, which makes a complete English catalog
  // out of the template. The quotes keep a path with spaces in one piece for the shell.
  const std::string made = "msgen '" + pot.ToStdString() + "' -o '" + english + "'";
  // A shell that cannot find msgen also returns non-zero, so the gettext tools must be installed
  // for this test to pass.
  ASSERT_EQ(std::system(made.c_str()), 0) << made;
  // With -c msgfmt also checks the header and the format strings. The compiled catalog and the
  // messages are thrown away; only the exit status counts.
  const std::string check = "msgfmt -c -o /dev/null '" + english + "' 2>/dev/null";
  EXPECT_EQ(std::system(check.c_str()), 0) << check;
  // Texts of the sources and of the resource files are both in it.
  wxFFileInputStream in(pot);
  ASSERT_TRUE(in.IsOk());
  std::string text;
  char buffer[4096];
  while (in.Read(buffer, sizeof buffer).LastRead() > 0) text.append(buffer, in.LastRead());
  // The search is for raw text, so each of these entries must stand on one line of the template; a
  // msgid split over several lines would not be found.
  for (const char* id : {"msgid \"Edit Text\"", "msgid \"Spring-Damper-Actuator Parameters\"",
                         "msgid \"Input Error\"", "msgid \"Capital Greek\""})
    EXPECT_NE(text.find(id), std::string::npos) << id;
}

}  // namespace znShippedFiles_test
