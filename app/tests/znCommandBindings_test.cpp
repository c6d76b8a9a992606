// The audit of the program's commands: every entry of the menus, the toolbar, the tool panels
// and the selection menu reaches a handler of the frame, the document manager or the drawing
// view, under the id the view binds.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include <wx/xml/xml.h>
#include <wx/xrc/xmlres.h>

#include "app/tests/support/AppTestSession.h"
#include "app/tests/support/FrameFigureSession.h"
#include "view/znDrawView.h"

namespace znCommandBindings_test {

// The resource files whose entries send commands, and the classes of those entries.
constexpr const char* kCommandFiles[] = {
    "zn_main_menubar.xrc",
    "zn_main_toolbar.xrc",
    "zn_context_menus.xrc",
    "zn_panel_annotations.xrc",
    "zn_panel_annotation_symbols.xrc",
    "zn_panel_calculations.xrc",
    "zn_panel_constraints.xrc",
    "zn_panel_constructions.xrc",
    "zn_panel_drawing.xrc",
    "zn_panel_symbols.xrc",
};
const std::set<wxString> kCommandClasses = {"wxMenuItem", "tool", "wxBitmapButton", "wxButton"};

// What the toolkit's document manager and document frame answer in their own tables.
const std::set<int> kManagerIds = {
    wxID_NEW,  wxID_OPEN, wxID_CLOSE, wxID_CLOSE_ALL, wxID_REVERT,      wxID_SAVE, wxID_SAVEAS,
    wxID_UNDO, wxID_REDO, wxID_PRINT, wxID_PREVIEW,   wxID_PRINT_SETUP, wxID_EXIT};

void CollectNames(const wxXmlNode* node, std::vector<std::string>& names) {
  for (; node; node = node->GetNext()) {
    if (node->GetType() != wxXML_ELEMENT_NODE) continue;
    const wxString name = node->GetAttribute("name");
    if (node->GetName() == "object" && kCommandClasses.count(node->GetAttribute("class")) &&
        !name.empty())
      names.push_back(name.ToStdString());
    CollectNames(node->GetChildren(), names);
  }
}

std::set<int> CommandIds(const wxEvtHandler& handler) {
  std::set<int> ids;
  std::size_t cookie = 0;
  for (wxDynamicEventTableEntry* entry = handler.GetFirstDynamicEntry(cookie); entry;
       entry = handler.GetNextDynamicEntry(cookie)) {
    if (entry->m_eventType != wxEVT_MENU && entry->m_eventType != wxEVT_BUTTON) continue;
    const int last = entry->m_lastId == wxID_ANY ? entry->m_id : entry->m_lastId;
    for (int id = entry->m_id; id <= last; ++id) ids.insert(id);
  }
  return ids;
}

class CommandBindingsTest : public FrameFigureSession {};

TEST_F(CommandBindingsTest, EveryEntryOfTheMenusToolbarAndPanelsReachesAHandler) {
  std::vector<std::string> names;
  for (const char* file : kCommandFiles) {
    wxXmlDocument resource;
    ASSERT_TRUE(resource.Load(AppResourceFolder() + file)) << file;
    CollectNames(resource.GetRoot(), names);
  }
  ASSERT_GT(names.size(), 200u);
  const std::set<int> viewIds = CommandIds(*view);
  const std::set<int> frameIds = CommandIds(*frame);
  const std::set<int> managerIds = CommandIds(*manager);
  std::set<std::string> unreached;
  for (const std::string& name : names) {
    const int id = wxXmlResource::GetXRCID(name);
    if (viewIds.count(id) || frameIds.count(id) || managerIds.count(id) || kManagerIds.count(id))
      continue;
    unreached.insert(name);
  }
  std::string list;
  for (const std::string& name : unreached) list += name + " ";
  EXPECT_TRUE(unreached.empty()) << unreached.size() << " unreached: " << list;

  // The commands this family added are the view's own.
  for (const char* name :
       {"COPY_MAXIMA_INPUT", "COPY_MATHEMATICA_APPLET", "FILE_EXPORT_HTML",
        "FILE_EXPORT_JAVA_APPLET", "FILE_LOAD_FIGURE_FROM_DB", "FILE_SAVE_FIGURE_TO_DB"})
    EXPECT_TRUE(viewIds.count(wxXmlResource::GetXRCID(name))) << name;
  for (int id : {wxID_SAVE, wxID_SAVEAS, wxID_CLOSE}) EXPECT_TRUE(viewIds.count(id)) << id;
}

// A panel's button sends a button event, not a menu command: clicked, each reaches a handler.
TEST_F(CommandBindingsTest, EveryPanelButtonReachesAHandlerWhenClicked) {
  std::string unreached;
  std::size_t clicked = 0;
  for (const char* file : kCommandFiles) {
    if (std::string(file).rfind("zn_panel_", 0) != 0) continue;
    wxXmlDocument resource;
    ASSERT_TRUE(resource.Load(AppResourceFolder() + file)) << file;
    std::vector<std::string> names;
    CollectNames(resource.GetRoot(), names);
    for (const std::string& name : names) {
      const int id = wxXmlResource::GetXRCID(name);
      wxWindow* button = wxWindow::FindWindowById(id, frame);
      ASSERT_NE(button, nullptr) << name;
      wxCommandEvent click(wxEVT_BUTTON, id);
      click.SetEventObject(button);
      if (!button->GetEventHandler()->ProcessEvent(click)) unreached += name + " ";
      ++clicked;
    }
  }
  EXPECT_GE(clicked, 29u);
  EXPECT_EQ(unreached, "");
}

}  // namespace znCommandBindings_test
