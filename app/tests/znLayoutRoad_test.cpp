// The pane layouts in the program's own frame: the view menu's toggles find their panes by
// command whatever the menu's language, follow the panes and are disabled while the frame is
// locked; named configurations are saved, set and deleted through their dialogs; and the
// layout in use comes back after a restart.
#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <fstream>

#include <wx/button.h>
#include <wx/checklst.h>
#include <wx/choicdlg.h>
#include <wx/config.h>
#include <wx/filename.h>
#include <wx/listbox.h>
#include <wx/menu.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/textdlg.h>
#include <wx/translation.h>
#include <wx/xrc/xmlres.h>

#include "app/tests/support/FrameFigureSession.h"
#include "app/tests/support/ModalDialogWatch.h"
#include "toolkit/PerspectiveStore.h"
#include "toolkit/tests/support/ScopedTestStore.h"
#include "toolkit/tests/support/TemporaryFolder.h"

namespace znLayoutRoad_test {

class LayoutRoadTest : public FrameFigureSession {
 protected:
  void Command(int id, bool checked = false) {
    wxCommandEvent event(wxEVT_MENU, id);
    event.SetEventObject(frame);
    event.SetInt(checked ? 1 : 0);
    frame->ProcessWindowEvent(event);
  }
  // The item's update as the menu would ask for it: checked, enabled.
  std::pair<bool, bool> Update(int id) {
    wxUpdateUIEvent event(id);
    event.SetEventObject(frame);
    frame->ProcessWindowEvent(event);
    return {event.GetChecked(), event.GetEnabled()};
  }
  bool Shown(const char* pane) {
    const wxAuiPaneInfo& info = frame->AuiManager().GetPaneByName(pane);
    return info.IsOk() && info.IsShown();
  }
  // The dialog's static texts, joined.
  static wxString Texts(wxWindow& dialog) {
    wxString texts;
    for (wxWindow* child : dialog.GetChildren())
      if (auto* text = dynamic_cast<wxStaticText*>(child)) texts << text->GetLabel() << "|";
    return texts;
  }
  // OK of the dialog clicked with the real pointer.
  void ClickOk(wxDialog& dialog) {
    ASSERT_TRUE(YieldUntilActive(&dialog));
    ASSERT_TRUE(ModalDialogWatch::Click(simulator, dialog.FindWindow(wxID_OK)));
  }
  void Choose(const char* command, const std::function<void(wxDialog&)>& answer) {
    watch.Answer(
        frame, [&] { Command(wxXmlResource::GetXRCID(command)); }, answer);
  }

  ScopedTestStore store;
  ModalDialogWatch watch;
};

TEST_F(LayoutRoadTest, EveryToggleFindsItsPaneByCommandWhateverTheMenuSays) {
  wxMenuBar* bar = frame->GetMenuBar();
  int withPane = 0;
  for (const znFrame::PaneToggleRow& row : znFrame::kPaneToggles) {
    const int id = wxXmlResource::GetXRCID(row.command);
    SCOPED_TRACE(row.command);
    const wxString pane = row.pane;
    wxMenuItem* item = bar->FindItem(id);
    // A translated catalog gives the items labels that name no pane.
    if (item) item->SetItemLabel(wxString::FromUTF8("Übersetzt ") + row.command);
    if (pane.empty()) {
      EXPECT_EQ(item, nullptr) << "an item for a pane the frame does not have";
      const wxString before = frame->AuiManager().SavePerspective();
      Command(id, false);
      EXPECT_EQ(frame->AuiManager().SavePerspective(), before);
      EXPECT_FALSE(Update(id).first);
      continue;
    }
    ++withPane;
    ASSERT_NE(item, nullptr);
    ASSERT_TRUE(item->IsCheckable());
    ASSERT_TRUE(frame->AuiManager().GetPaneByName(pane).IsOk());
    for (bool show : {false, true, false, true}) {
      Command(id, show);
      EXPECT_EQ(Shown(row.pane), show);
      EXPECT_EQ(Update(id), std::make_pair(show, true));
    }
  }
  EXPECT_EQ(withPane, 9);
  // The mark follows a pane closed by its own button, not only by the menu.
  frame->AuiManager().GetPaneByName("Symbols").Hide();
  frame->AuiManager().Update();
  EXPECT_FALSE(Update(wxXmlResource::GetXRCID("VIEW_TOOL_PANEL_SYMBOLS")).first);
}

TEST_F(LayoutRoadTest, WithATranslatedCatalogEveryToggleFindsItsPane) {
  ASSERT_EQ(wxTranslations::Get(), nullptr) << "the test session has a language of its own";
  // A German catalog of the pane names, compiled as the program's own catalogs are.
  TemporaryFolder catalogs;
  const std::string messages = catalogs.Path() + "/de/LC_MESSAGES";
  ASSERT_TRUE(wxFileName::Mkdir(messages, wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL));
  std::string po = "msgid \"\"\nmsgstr \"Content-Type: text/plain; charset=UTF-8\\n\"\n";
  for (const znFrame::PaneToggleRow& row : znFrame::kPaneToggles)
    if (*row.pane)
      po += std::string("msgid \"") + row.pane + "\"\nmsgstr \"DE " + row.pane + "\"\n";
  std::ofstream(messages + "/quirelle.po") << po;
  const std::string compile =
      "msgfmt -o '" + messages + "/quirelle.mo' '" + messages + "/quirelle.po'";
  ASSERT_EQ(std::system(compile.c_str()), 0) << compile;
  auto* german = new wxTranslations;
  wxTranslations::Set(german);
  // Gone again after the test, whatever fails: later frames read the plain resources.
  struct Uninstall {
    ~Uninstall() { wxTranslations::Set(nullptr); }
  } uninstall;
  wxFileTranslationsLoader::AddCatalogLookupPathPrefix(catalogs.Path());
  german->SetLanguage("de");
  ASSERT_TRUE(german->AddCatalog("quirelle"));
  // A frame built now reads its menus and captions through the catalog.
  std::unique_ptr<znFrame, void (*)(znFrame*)> translated(
      new znFrame(manager.get(), nullptr, "Quirelle"), [](znFrame* f) { delete f; });
  int found = 0;
  for (const znFrame::PaneToggleRow& row : znFrame::kPaneToggles) {
    if (!*row.pane) continue;
    SCOPED_TRACE(row.command);
    const int id = wxXmlResource::GetXRCID(row.command);
    wxMenuItem* item = translated->GetMenuBar()->FindItem(id);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->GetItemLabelText(), wxString("DE ") + row.pane);
    wxAuiPaneInfo& pane = translated->AuiManager().GetPaneByName(row.pane);
    ASSERT_TRUE(pane.IsOk());
    for (bool show : {false, true}) {
      wxCommandEvent toggle(wxEVT_MENU, id);
      toggle.SetInt(show ? 1 : 0);
      translated->ProcessWindowEvent(toggle);
      EXPECT_EQ(pane.IsShown(), show);
    }
    ++found;
  }
  EXPECT_EQ(found, 9);
}

TEST_F(LayoutRoadTest, TheLockDisablesEveryToggleUntilUnlocked) {
  for (bool locked : {true, false}) {
    frame->SetLocked(locked);
    for (const znFrame::PaneToggleRow& row : znFrame::kPaneToggles)
      EXPECT_EQ(Update(wxXmlResource::GetXRCID(row.command)).second, !locked) << row.command;
  }
}

TEST_F(LayoutRoadTest, AConfigurationIsSavedTrimmedSetAndDeletedThroughItsDialogs) {
  const wxString layout = frame->AuiManager().SavePerspective();
  Choose("VIEW_TOOL_CONFIG_ADD", [&](wxDialog& dialog) {
    EXPECT_EQ(dialog.GetTitle(), "Save Tool Panel Configuration");
    EXPECT_TRUE(Texts(dialog).Contains("Configuration name")) << Texts(dialog);
    auto* entry = dynamic_cast<wxTextEntryDialog*>(&dialog);
    ASSERT_NE(entry, nullptr);
    wxTextCtrl* field = nullptr;
    for (wxWindow* child : dialog.GetChildren())
      if (auto* text = dynamic_cast<wxTextCtrl*>(child)) field = text;
    ASSERT_TRUE(YieldUntilKeysReach(field));
    simulator.Text(" Foo ");
    ASSERT_TRUE(YieldUntil([&] { return field->GetValue() == " Foo "; })) << field->GetValue();
    ScreenScreenshot("1-save");
    simulator.Char(WXK_RETURN);
  });
  store->SetPath("/Perspectives/Saved3");
  EXPECT_EQ(store->Read("Foo", wxString()), layout);
  EXPECT_FALSE(store->HasEntry(" Foo "));

  // Update's answer for delete and set: the built-in layouts always count.
  for (const char* command : {"VIEW_TOOL_CONFIG_SET", "VIEW_TOOL_CONFIG_DELETE"})
    EXPECT_TRUE(Update(wxXmlResource::GetXRCID(command)).second) << command;

  Choose("VIEW_TOOL_CONFIG_SET", [&](wxDialog& dialog) {
    EXPECT_EQ(dialog.GetTitle(), "Set Tool Panel Configuration");
    EXPECT_TRUE(Texts(dialog).Contains("Select configuration")) << Texts(dialog);
    EXPECT_EQ(dialog.GetName(), "ToolConfigurationSetDialog");
    auto* choice = dynamic_cast<wxSingleChoiceDialog*>(&dialog);
    ASSERT_NE(choice, nullptr);
    wxListBox* list = nullptr;
    for (wxWindow* child : dialog.GetChildren())
      if (auto* box = dynamic_cast<wxListBox*>(child)) list = box;
    ASSERT_NE(list, nullptr);
    // The stored name and the two built-in ones, sorted.
    EXPECT_EQ(
        list->GetStrings(),
        wxArrayString(
            3, std::array<wxString, 3>{"Dynamic Geometry", "Foo", "Geometry Publishing"}.data()));
    choice->SetSelection(2);
    ScreenScreenshot("2-set");
    ClickOk(dialog);
  });
  for (const char* hidden : {"Variables", "Calculate (Output)"}) EXPECT_FALSE(Shown(hidden));
  for (const char* shown : {"Annotate", "Annotation Symbols", "Draw"}) EXPECT_TRUE(Shown(shown));
  // A moment for the panes to paint in their new places.
  YieldUntil([] { return false; }, 300);
  ScreenScreenshot("3-geometry-publishing");
  // The default configuration is the layout the frame was built with.
  Command(wxXmlResource::GetXRCID("VIEW_TOOL_CONFIG_DEFAULT"));
  EXPECT_TRUE(Shown("Variables"));
  EXPECT_FALSE(Shown("Annotate"));
  EXPECT_FALSE(Shown("Annotation Symbols"));

  Choose("VIEW_TOOL_CONFIG_DELETE", [&](wxDialog& dialog) {
    EXPECT_EQ(dialog.GetTitle(), "Delete Tool Panel Configuration");
    EXPECT_TRUE(Texts(dialog).Contains("Select configurations to delete")) << Texts(dialog);
    EXPECT_EQ(dialog.GetName(), "ToolConfigurationDeleteDialog");
    auto* choice = dynamic_cast<wxMultiChoiceDialog*>(&dialog);
    ASSERT_NE(choice, nullptr);
    wxArrayInt foo;
    foo.Add(1);
    choice->SetSelections(foo);
    ScreenScreenshot("4-delete");
    ClickOk(dialog);
  });
  store->SetPath("/Perspectives/Saved3");
  EXPECT_FALSE(store->HasEntry("Foo"));
  // Both choice dialogs keep their place and size at the store's root, not among the layouts.
  for (const char* name : {"ToolConfigurationSetDialog", "ToolConfigurationDeleteDialog"})
    EXPECT_GT(store->ReadLong(wxString("/Persistent_Options/Window/") + name + "/w", -1), 0)
        << name;
  EXPECT_FALSE(store->HasGroup("/Perspectives/Saved3/Persistent_Options"));
}

TEST_F(LayoutRoadTest, CancelAndABlankNameStoreNothing) {
  for (const wxString& typed : {wxString("   "), wxString("Kept")}) {
    Choose("VIEW_TOOL_CONFIG_ADD", [&](wxDialog& dialog) {
      auto* entry = dynamic_cast<wxTextEntryDialog*>(&dialog);
      ASSERT_NE(entry, nullptr);
      entry->SetValue(typed);
      // Blanks go with OK; the name with Cancel.
      dialog.EndModal(typed == "Kept" ? wxID_CANCEL : wxID_OK);
    });
  }
  store->SetPath("/Perspectives/Saved3");
  EXPECT_EQ(store->GetNumberOfEntries(), 0u);
}

TEST_F(LayoutRoadTest, ARestartRestoresTheLayoutInUseAndTheToolbarsLook) {
  // The built-in layout with an older toolbar width and a gripper, as another version might
  // have left it.
  wxString publishing = PerspectiveStore::BuiltInLayout(1);
  ASSERT_EQ(publishing.Replace("state=2106096;dir=1;layer=10;row=0;pos=0;prop=100000;bestw=855",
                               "state=2630384;dir=1;layer=10;row=0;pos=0;prop=100000;bestw=600"),
            1u);
  // The layout's first frame stores it at its teardown; the next frame built restores it.
  auto* first = new znFrame(manager.get(), nullptr, "Quirelle");
  ASSERT_TRUE(first->AuiManager().LoadPerspective(publishing, true));
  ASSERT_FALSE(first->AuiManager().GetPaneByName("Variables").IsShown());
  delete first;
  store->SetPath("/Perspectives/Current3");
  ASSERT_TRUE(store->HasEntry("Current"));
  std::unique_ptr<znFrame, void (*)(znFrame*)> second(
      new znFrame(manager.get(), nullptr, "Quirelle"), [](znFrame* f) { delete f; });
  ASSERT_TRUE(second->RestoreLayout());
  auto& panes = second->AuiManager();
  EXPECT_FALSE(panes.GetPaneByName("Variables").IsShown());
  EXPECT_FALSE(panes.GetPaneByName("Calculate (Output)").IsShown());
  EXPECT_TRUE(panes.GetPaneByName("Annotate").IsShown());
  EXPECT_TRUE(panes.GetPaneByName("Annotation Symbols").IsShown());
  const wxAuiPaneInfo& toolbar = panes.GetPaneByName("Main Toolbar");
  EXPECT_FALSE(toolbar.HasGripper());
  EXPECT_EQ(toolbar.best_size.x, 855);
  // Each panel gets back the width it measured when it was added.
  for (const auto& [name, width] : second->PaneWidths())
    EXPECT_EQ(panes.GetPaneByName(name).best_size.x, width) << name;
}

}  // namespace znLayoutRoad_test
