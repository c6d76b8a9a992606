// The canvas's context menu: one of two menus from the resources, given the selection's convert
// entries and properties entries, and trimmed to what the update handlers enable.
#include <memory>
#include <vector>

#include <wx/menu.h>
#include <wx/panel.h>
#include <wx/utils.h>
#include <wx/xrc/xmlres.h>

#include "document/items/znItem.h"
#include "document/znDoc.h"
#include "view/modes/znModeId.h"
#include "view/znDrawView.h"
#include "view/znPropertiesMenu.h"

namespace znDrawViewContextMenuFile {

int Id(const char* name) {
  return wxXmlResource::GetXRCID(name);
}

// The position of the entry in the menu, or its entry count when it is not there.
std::size_t PositionOf(wxMenu& menu, int id) {
  const wxMenuItemList& items = menu.GetMenuItems();
  std::size_t position = 0;
  for (const wxMenuItem* item : items) {
    if (item->GetId() == id) return position;
    ++position;
  }
  return position;
}

// Separators at the end, and each one straight after another, go.
void TidySeparators(wxMenu& menu) {
  bool previousSeparator = false;
  std::vector<wxMenuItem*> doomed;
  for (wxMenuItem* item : menu.GetMenuItems()) {
    if (item->IsSeparator() && previousSeparator) doomed.push_back(item);
    previousSeparator = item->IsSeparator();
  }
  for (wxMenuItem* item : doomed) menu.Destroy(item);
  while (menu.GetMenuItemCount() > 0) {
    wxMenuItem* last = menu.FindItemByPosition(menu.GetMenuItemCount() - 1);
    if (!last->IsSeparator()) break;
    menu.Destroy(last);
  }
}

// The menu's own entry (not one inside a submenu).
wxMenuItem* OwnEntry(wxMenu& menu, int id) {
  for (wxMenuItem* item : menu.GetMenuItems())
    if (item->GetId() == id) return item;
  return nullptr;
}

}  // namespace znDrawViewContextMenuFile

void znDrawView::BindContextMenu() {
  if (!canvas) return;
  canvas->Bind(wxEVT_CONTEXT_MENU, &znDrawView::OnContextMenu, this);
  canvas->Bind(wxEVT_RIGHT_UP, &znDrawView::OnContextMenuRelease, this);
}

void znDrawView::OnContextMenu(wxContextMenuEvent& event) {
  if (GetCurrentModeId() == kSelectModeId && !conflictModeAlive) {
    if (auto* window = dynamic_cast<wxWindow*>(event.GetEventObject())) {
      wxPoint at = event.GetPosition();
      // From the keyboard: where the pointer is.
      if (at == wxDefaultPosition) at = wxGetMousePosition();
      // The toolkit asks on the press; the right button also drags the view, so the menu waits
      // for a release that ended no drag.
      if (wxGetMouseState().RightIsDown() && event.GetPosition() != wxDefaultPosition) {
        pendingContextMenu = at;
        return;
      }
      if (ShowContextMenu(window, window->GetId(), at.x, at.y)) return;
    }
  }
  event.Skip();
}

void znDrawView::OnContextMenuRelease(wxMouseEvent& event) {
  // Runs before the view's own routing of the release, which ends a temporary pan.
  event.Skip();
  if (pendingContextMenu == wxDefaultPosition) return;
  const wxPoint at = pendingContextMenu;
  pendingContextMenu = wxDefaultPosition;
  if (temporaryPan || !canvas) return;
  CallAfter([this, at] {
    if (canvas && GetCurrentModeId() == kSelectModeId && !conflictModeAlive)
      ShowContextMenu(canvas, canvas->GetId(), at.x, at.y);
  });
}

bool znDrawView::IsCommandEnabled(int id, bool enabledFirst) {
  wxUpdateUIEvent update(id);
  update.SetEventObject(this);
  update.Enable(enabledFirst);
  ProcessEvent(update);
  return update.GetEnabled();
}

bool znDrawView::ShowContextMenu(wxWindow* window, int, int x, int y) {
  using namespace znDrawViewContextMenuFile;
  znDoc* document = GetDoc();
  if (!dynamic_cast<wxPanel*>(window) || !document) return false;
  const wxPoint at = window->ScreenToClient(wxPoint(x, y));
  const auto popUp = [&](wxMenu& menu) {
    if (contextMenuShower)
      contextMenuShower(menu, at);
    else
      window->PopupMenu(&menu, at);
  };
  wxXmlResource* resources = wxXmlResource::Get();
  const std::list<znItemHandle> selection = document->GetSelection();
  if (selection.empty()) {
    std::unique_ptr<wxMenu> menu(resources->LoadMenu("CONTEXT_MENU_SELECTION_NONE"));
    if (!menu) return false;
    menu->SetTitle(GetTitle());
    popUp(*menu);
    return true;
  }
  std::unique_ptr<wxMenu> menu(resources->LoadMenu("CONTEXT_MENU_SELECTION"));
  if (!menu) return false;
  AddConvertMenuEntries(*menu);
  if (znPropertiesMenu* properties = znPropertiesMenu::Get())
    properties->Insert(*this, *menu, PositionOf(*menu, Id("EDIT_PROPERTIES")), selection);
  bool changed = false;
  // Entries whose handler does not enable them go; without a handler they are disabled too.
  for (const char* name : {"SEND_TO_MATHEMATICA", "EDIT_CURVE_DOMAIN"}) {
    wxMenuItem* entry = OwnEntry(*menu, Id(name));
    if (entry && !IsCommandEnabled(Id(name), false)) {
      menu->Destroy(entry);
      changed = true;
    }
  }
  for (const char* name : {"CONSTRAIN_MENU", "CONSTRUCT_MENU", "CONTEXT_MENU_COPY_AS"}) {
    wxMenuItem* entry = OwnEntry(*menu, Id(name));
    if (entry && !MenuHasEnabledEntry(*menu, Id(name))) {
      menu->Destroy(entry);
      changed = true;
    }
  }
  wxMenuItem* calculate = OwnEntry(*menu, Id("CALCULATE_MENU"));
  if (calculate && !MenuHasEnabledEntry(*menu, Id("CALCULATE_MENU"))) {
    menu->Destroy(calculate);
    changed = true;
  }
  if (changed) TidySeparators(*menu);
  popUp(*menu);
  return true;
}

bool znDrawView::MenuHasEnabledEntry(wxMenu& menu, int id) {
  wxMenuItem* entry = znDrawViewContextMenuFile::OwnEntry(menu, id);
  if (!entry || !entry->GetSubMenu()) return false;
  for (const wxMenuItem* item : entry->GetSubMenu()->GetMenuItems()) {
    if (item->IsSeparator()) continue;
    if (IsCommandEnabled(item->GetId(), false)) return true;
  }
  return false;
}

void znDrawView::AddConvertMenuEntries(wxMenu& menu) {
  using namespace znDrawViewContextMenuFile;
  znDoc* document = GetDoc();
  if (!document) return;
  std::unique_ptr<wxMenu> convert(wxXmlResource::Get()->LoadMenu("CONTEXT_MENU_CONVERT"));
  if (!convert) return;
  const std::shared_ptr<znItem> item = document->GetFirstSelectedItem().lock();
  if (!item) return;
  std::vector<int> collected;
  if (item->CanConvertToMeasurement())
    collected.push_back(Id("EDIT_CONVERT_CONSTRAINT_TO_MEASUREMENT"));
  else if (document->documentType == 0 && item->CanConvertToConstraint())
    collected.push_back(Id("EDIT_CONVERT_MEASUREMENT_TO_CONSTRAINT"));
  if (item->CanConvertToReal())
    collected.push_back(Id("EDIT_CONVERT_SYMBOLIC_TO_REAL"));
  else if (item->CanConvertToSymbolic())
    collected.push_back(Id("EDIT_CONVERT_REAL_TO_SYMBOLIC"));
  if (collected.empty()) return;
  const std::size_t position = PositionOf(menu, Id("EDIT_PROPERTIES"));
  menu.InsertSeparator(position > 0 ? position - 1 : 0);
  // Each insertion at one place goes above the one before it.
  for (const int id : collected) {
    const wxMenuItem* source = convert->FindItem(id);
    if (!source) continue;
    menu.Insert(position, id, source->GetItemLabel(), source->GetHelp(), source->GetKind());
  }
}
