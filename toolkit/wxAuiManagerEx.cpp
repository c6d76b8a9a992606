// The program's docking manager: pane lookup by window id and name, captions translated from
// pane names, and the rescue of panes that lie outside the managed window.
#include "toolkit/wxAuiManagerEx.h"

#include <wx/aui/dockart.h>
#include <wx/frame.h>
#include <wx/intl.h>
#include <wx/statusbr.h>

namespace aui_manager_detail {

constexpr int kDefaultFloatStep = 20;

}  // namespace aui_manager_detail

void wxAuiManagerEx::HideHint() {
  if (auto* frame = wxDynamicCast(GetManagedWindow(), wxFrame)) {
    if (wxStatusBar* status = frame->GetStatusBar()) {
      status->Refresh(true);
      status->Update();
    }
  }
  wxAuiManager::HideHint();
}

wxAuiPaneInfo& wxAuiManagerEx::GetPaneById(wxWindowID id) {
  wxAuiPaneInfoArray& panes = GetAllPanes();
  for (std::size_t i = 0; i < panes.GetCount(); ++i) {
    if (panes[i].window && panes[i].window->GetId() == id) return panes[i];
  }
  return wxAuiNullPaneInfo;
}

wxAuiPaneInfo& wxAuiManagerEx::GetPaneByName(const wxString& name) {
  wxAuiPaneInfoArray& panes = GetAllPanes();
  for (std::size_t i = 0; i < panes.GetCount(); ++i) {
    if (panes[i].name == name) return panes[i];
  }
  return wxAuiNullPaneInfo;
}

bool wxAuiManagerEx::LoadPerspective(const wxString& layout, bool update) {
  const bool loaded = wxAuiManager::LoadPerspective(layout, update);
  wxAuiPaneInfoArray& panes = GetAllPanes();
  for (std::size_t i = 0; i < panes.GetCount(); ++i) {
    panes[i].caption = wxGetTranslation(panes[i].name);
  }
  return loaded;
}

void wxAuiManagerEx::FloatPanesOutsideWindow() {
  Update();
  wxWindow* managed = GetManagedWindow();
  if (!managed) return;
  wxRect area = managed->GetScreenRect();
  int step = aui_manager_detail::kDefaultFloatStep;
  if (wxAuiDockArt* art = GetArtProvider()) {
    step =
        art->GetMetric(wxAUI_DOCKART_CAPTION_SIZE) + art->GetMetric(wxAUI_DOCKART_PANE_BORDER_SIZE);
    area.height -= step;
  }
  int y = area.y;
  bool floated = false;
  wxAuiPaneInfoArray& panes = GetAllPanes();
  for (std::size_t i = 0; i < panes.GetCount(); ++i) {
    wxAuiPaneInfo& pane = panes[i];
    if (!pane.IsShown() || pane.IsFloating() || !pane.window) continue;
    if (pane.window->GetScreenRect().Intersects(area)) continue;
    pane.Float().FloatingPosition(area.x, y);
    y += step;
    floated = true;
  }
  if (floated) Update();
}
