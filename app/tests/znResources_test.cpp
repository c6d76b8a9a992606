// The resource files: well-formed, loadable, packed whole into the archive, holding the objects
// the program looks up by name, with menu accelerators that are never plain keys.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <set>

#include <wx/dir.h>
#include <wx/filename.h>
#include <wx/menu.h>
#include <wx/mstream.h>
#include <wx/wfstream.h>
#include <wx/xml/xml.h>
#include <wx/xrc/xmlres.h>
#include <wx/zipstrm.h>

#include "app/tests/support/AppTestSession.h"
#include "app/znApp.h"
#include "app/znProgramDirectory.h"

namespace znResources_test {

// Adds nothing to AppTestSession. The tests take the menu bar and panels from the global
// wxXmlResource without loading it themselves, so they depend on the session having done so.
class ResourcesTest : public AppTestSession {};

// Returns bare names without their folder, as a sorted set, so results can be compared whatever
// order the disk lists them in. With wxDIR_FILES alone, subfolders are not entered.
std::set<wxString> ResourceFiles(const wxString& pattern) {
  wxArrayString files;
  wxDir::GetAllFiles(AppResourceFolder(), &files, pattern, wxDIR_FILES);
  std::set<wxString> names;
  for (const wxString& file : files) names.insert(wxFileName(file).GetFullName());
  return names;
}

TEST_F(ResourcesTest, EveryXrcIsWellFormedAndLoads) {
  const std::set<wxString> files = ResourceFiles(L"*.xrc");
  // Without a lower bound, a wrong or empty folder would leave the loop nothing to do and the test
  // would pass.
  ASSERT_GE(files.size(), 11u);
  for (const wxString& file : files) {
    const wxString path = AppResourceFolder() + file;
    // Needs xmllint on the path, since a missing tool also gives a nonzero status. The quotes
    // allow spaces in the path, and --nonet keeps the check off the network.
    const std::string command = "xmllint --noout --nonet '" + path.ToStdString() + "'";
    EXPECT_EQ(std::system(command.c_str()), 0) << file;
    // A new resource object for each file, so that no file can lean on what another has loaded.
    wxXmlResource alone;
    EXPECT_TRUE(alone.Load(path)) << file;
  }
}

TEST_F(ResourcesTest, TheArchiveHoldsExactlyTheFilesOfTheFolder) {
  wxFFileInputStream file(GetProgramDirectory() + L"res.zip");
  ASSERT_TRUE(file.IsOk());
  wxZipInputStream zip(file);
  // GetNextEntry() hands over each entry and returns null at the end. Comparing whole sets finds a
  // file missing from the archive as well as one left over in it.
  std::set<wxString> packed;
  while (std::unique_ptr<wxZipEntry> entry{zip.GetNextEntry()}) packed.insert(entry->GetName());
  EXPECT_EQ(packed, ResourceFiles(L"*"));
}

TEST_F(ResourcesTest, TheObjectsLookedUpByNameExist) {
  wxXmlResource* resources = wxXmlResource::Get();
  // Loaded without a parent window, so the bar belongs to the test and the unique_ptr deletes it.
  std::unique_ptr<wxMenuBar> bar(resources->LoadMenuBar(nullptr, L"MAIN_MENUBAR"));
  ASSERT_TRUE(bar);
  for (const wchar_t* name : {L"RECENT_FILES", L"LANGUAGE_MENU"}) {
    // FindItem() also searches nested menus, so the entry may sit at any depth, but it must open a
    // submenu.
    wxMenuItem* item = bar->FindItem(wxXmlResource::GetXRCID(name));
    ASSERT_TRUE(item) << name;
    EXPECT_TRUE(item->GetSubMenu()) << name;
  }
  EXPECT_TRUE(bar->FindItem(wxID_UNDO));
  EXPECT_FALSE(bar->FindItem(wxXmlResource::GetXRCID(L"FILE_EXPORT_PDF")));
  std::unique_ptr<wxMenu> test(resources->LoadMenu(L"TEST_MENU"));
  EXPECT_TRUE(test);
  // Panels need a parent. This frame is never shown, and it deletes the panels when it goes out of
  // scope.
  wxFrame frame(nullptr, wxID_ANY, L"resources");
  for (const char* name :
       {"wxID_PANEL_DRAWING_AUI", "wxID_PANEL_CONSTRAINTS_AUI", "wxID_PANEL_ANNOTATIONS_AUI",
        "wxID_PANEL_CONSTRUCTIONS_AUI", "wxID_PANEL_CALCULATIONS_AUI", "wxID_PANEL_SYMBOLS_AUI",
        "wxID_PANEL_ANNOTATION_SYMBOLS_AUI", "wxID_PANEL_VARIABLES_AUI"}) {
    wxPanel* panel = resources->LoadPanel(&frame, name);
    EXPECT_TRUE(panel) << name;
    // EXPECT_TRUE lets the test go on after a failed load, so the pointer is checked again before
    // use.
    if (panel) {
      EXPECT_EQ(panel->GetId(), wxXmlResource::GetXRCID(name));
    }
  }
  for (const wchar_t* file :
       {L"art_add_bookmark.png", L"art_del_bookmark.png", L"art_go_back.png", L"art_go_down.png",
        L"art_go_forward.png", L"art_go_to_parent.png", L"art_go_up.png", L"art_help_settings.png",
        L"art_help_side_panel.png", L"art_print.png", L"tab_icon_geometry.png",
        L"tab_icon_graph.png", L"znApp.png"})
    EXPECT_TRUE(wxFileName::FileExists(AppResourceFolder() + file)) << file;
}

TEST_F(ResourcesTest, ExportToPdfIsRemovedWhereverTheMenuHoldsIt) {
  // The entry once directly in the menu and once inside a submenu, so a removal that looked only
  // at the top level would fail the second case.
  const char* const kMenus[] = {
      R"(<object class="wxMenu" name="M"><label>File</label>
           <object class="wxMenuItem" name="FILE_EXPORT_PDF"><label>PDF</label></object>
           <object class="wxMenuItem" name="RECENT_FILES"><label>Recent</label></object>
         </object>)",
      R"(<object class="wxMenu" name="M"><label>File</label>
           <object class="wxMenuItem" name="RECENT_FILES"><label>Recent</label></object>
           <object class="wxMenu" name="EXPORT"><label>Export</label>
             <object class="wxMenuItem" name="FILE_EXPORT_PDF"><label>PDF</label></object>
           </object>
         </object>)",
  };
  for (const char* menuText : kMenus) {
    const std::string text =
        std::string(R"(<?xml version="1.0"?><resource>)") + menuText + R"(</resource>)";
    wxXmlResource memory;
    // A new wxXmlResource knows no object classes; without the handlers LoadMenu() could not build
    // the wxMenu.
    memory.InitAllHandlers();
    wxMemoryInputStream stream(text.data(), text.size());
    // Parsed from the stream in the constructor. LoadDocument() then takes ownership, so the test
    // does not delete it.
    auto* document = new wxXmlDocument(stream);
    ASSERT_TRUE(document->IsOk());
    ASSERT_TRUE(memory.LoadDocument(document, L"pdf-menu"));
    std::unique_ptr<wxMenu> menu(memory.LoadMenu(L"M"));
    ASSERT_TRUE(menu);
    const int pdf = wxXmlResource::GetXRCID(L"FILE_EXPORT_PDF");
    // The entry has to be there first, or its absence after the removal would prove nothing.
    ASSERT_TRUE(menu->FindItem(pdf));
    EXPECT_TRUE(znApp::RemoveMenuItem(menu.get(), L"FILE_EXPORT_PDF"));
    EXPECT_FALSE(menu->FindItem(pdf));
    EXPECT_TRUE(menu->FindItem(wxXmlResource::GetXRCID(L"RECENT_FILES")));
    // A second call finds nothing to remove and must say so by returning false.
    EXPECT_FALSE(znApp::RemoveMenuItem(menu.get(), L"FILE_EXPORT_PDF"));
  }
}

// Walks the menu depth first, adding to `out` the label and accelerator of each item that has one.
void CollectAccelerators(wxMenu* menu, std::vector<std::pair<wxString, wxAcceleratorEntry>>& out) {
  for (wxMenuItem* item : menu->GetMenuItems()) {
    if (item->GetSubMenu()) CollectAccelerators(item->GetSubMenu(), out);
    // GetAccel() returns a new object that the caller must delete, or null for an item without an
    // accelerator.
    if (std::unique_ptr<wxAcceleratorEntry> accel{item->GetAccel()})
      out.emplace_back(item->GetItemLabelText(), *accel);
  }
}

TEST_F(ResourcesTest, NoMenuAcceleratorIsAPlainKeyAndTheRoadsCommandsUseControl) {
  std::unique_ptr<wxMenuBar> bar(wxXmlResource::Get()->LoadMenuBar(nullptr, L"MAIN_MENUBAR"));
  ASSERT_TRUE(bar);
  std::vector<std::pair<wxString, wxAcceleratorEntry>> accelerators;
  for (size_t i = 0; i < bar->GetMenuCount(); ++i)
    CollectAccelerators(bar->GetMenu(i), accelerators);
  // An empty list would let the loop below pass without checking anything.
  ASSERT_FALSE(accelerators.empty());
  // A shared bit is enough: Ctrl+Shift+S passes, while a bare letter or Shift with a letter gives
  // 0 and fails.
  for (const auto& [label, accel] : accelerators)
    EXPECT_NE(accel.GetFlags() & (wxACCEL_CTRL | wxACCEL_ALT), 0) << label;
  // Stricter than the loop above: for these commands Alt alone does not count.
  for (const char* name : {"DRAW_LINE_SEGMENT_MODE", "EDIT_SELECT_MODE", "CONSTRAIN_DISTANCE",
                           "CALC_ANGLE_SYMBOLIC"}) {
    wxMenuItem* item = bar->FindItem(wxXmlResource::GetXRCID(name));
    ASSERT_TRUE(item) << name;
    std::unique_ptr<wxAcceleratorEntry> accel{item->GetAccel()};
    ASSERT_TRUE(accel) << name;
    EXPECT_NE(accel->GetFlags() & wxACCEL_CTRL, 0) << name;
  }
  // These entries carry wxWidgets' stock ids, so they are looked up by number and not through
  // GetXRCID().
  for (int id : {wxID_OPEN, wxID_SAVEAS, wxID_CLOSE}) {
    std::unique_ptr<wxAcceleratorEntry> accel{bar->FindItem(id)->GetAccel()};
    ASSERT_TRUE(accel) << id;
    EXPECT_NE(accel->GetFlags() & wxACCEL_CTRL, 0) << id;
  }
}

}  // namespace znResources_test
