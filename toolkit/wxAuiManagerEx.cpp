// The program's docking manager: pane lookup by window id and name, captions translated from
// pane names, and the rescue of panes that lie outside the managed window.
#include "toolkit/wxAuiManagerEx.h"

#include <wx/aui/dockart.h>
#include <wx/frame.h>
#include <wx/intl.h>
#include <wx/statusbr.h>

namespace aui_manager_detail {

constexpr int kDefaultFloatStep = 20;

// The window's rectangle in the managed window's client coordinates. A docked pane's window is
// a child of the managed window, whose layout places it at once; screen places are only right
// once a window manager has placed the frame, which it does some time after the frame is shown.
wxRect RectInManagedWindow(const wxWindow& window, const wxWindow& managed) {
  if (window.GetParent() == &managed) return window.GetRect();
  return wxRect(managed.ScreenToClient(window.GetScreenPosition()), window.GetSize());
}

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
  wxRect area(wxPoint(0, 0), managed->GetClientSize());
  int step = aui_manager_detail::kDefaultFloatStep;
  if (wxAuiDockArt* art = GetArtProvider()) {
    step =
        art->GetMetric(wxAUI_DOCKART_CAPTION_SIZE) + art->GetMetric(wxAUI_DOCKART_PANE_BORDER_SIZE);
    area.height -= step;
  }
  const wxPoint corner = managed->GetScreenPosition();
  int y = corner.y;
  bool floated = false;
  wxAuiPaneInfoArray& panes = GetAllPanes();
  for (std::size_t i = 0; i < panes.GetCount(); ++i) {
    wxAuiPaneInfo& pane = panes[i];
    if (!pane.IsShown() || pane.IsFloating() || !pane.window) continue;
    if (aui_manager_detail::RectInManagedWindow(*pane.window, *managed).Intersects(area)) continue;
    pane.Float().FloatingPosition(corner.x, y);
    y += step;
    floated = true;
  }
  if (floated) Update();
}
