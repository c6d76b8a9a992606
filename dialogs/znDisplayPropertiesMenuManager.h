// The display-property submenus of the selection's context menu and the commands of their
// entries: each entry applies one value to every selected item as one undoable step.
#pragma once

#include <cstddef>
#include <list>
#include <vector>

#include <wx/colour.h>
#include <wx/event.h>
#include <wx/menu.h>
#include <wx/variant.h>

#include "document/items/znDisplayProperties.h"
#include "document/items/znItemVisitor.h"
#include "view/znPropertiesMenu.h"

// What one menu entry applies: the property's translated label, the value and its one bit.
class znEventData : public wxObject {
 public:
  znEventData(const wxString& label, const wxVariant& chosen, const znDisplayPropertyMask& bit)
      : name(label), value(chosen), mask(bit) {}

  wxString name;
  wxVariant value;
  znDisplayPropertyMask mask;
};

class znDisplayPropertiesMenuManager : public wxEvtHandler, public znPropertiesMenu {
 public:
  static constexpr unsigned kPoolSize = 150;

  znDisplayPropertiesMenuManager();

  void Insert(znDrawView& view, wxMenu& menu, std::size_t position,
              const std::list<znItemHandle>& items) override;
  // The properties every live item of the selection has, inserted at the position.
  void AddPropertyMenus(wxMenu& menu, int position, const std::list<znItemHandle>& selection);
  void BuildPropertyMenus(wxMenu& menu, int position, const znDisplayPropertyMask& common,
                          const znDisplayProperties& record, int category,
                          const znItemHandle& single);

  void OnSetProperty(wxCommandEvent& event);
  void OnVisibilityCondition(wxCommandEvent& event);
  void OnEditColourList(wxCommandEvent& event);

  // The ids every build hands out again from its first one.
  static const std::vector<int>& Pool();

  znDrawView* view = nullptr;

 private:
  wxMenu* CreateChoiceMenu(const wxString& label, const std::vector<int>& values,
                           const std::vector<wxString>& labels, int current,
                           const znDisplayPropertyMask& mask, wxItemKind kind);
  wxMenu* CreateColourMenu(const wxString& label, const wxColour& current,
                           const znDisplayPropertyMask& mask);
  int NextMenuId();

  unsigned idsUsed = 0;
};
