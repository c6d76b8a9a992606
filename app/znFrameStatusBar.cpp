// The main frame's status bar: five fields, the angle-mode choice kept in field 3, and the
// program-wide angle mode it switches.
#include <algorithm>

#include <wx/choice.h>
#include <wx/docview.h>
#include <wx/intl.h>
#include <wx/statusbr.h>
#include <wx/xrc/xmlres.h>

#include "app/znFrame.h"
#include "document/znAngleMode.h"
#include "document/znDoc.h"

wxDEFINE_EVENT(znEVT_STATUS_BAR_REFRESH, wxCommandEvent);

void znFrame::CreateStatusBarControls() {
  wxStatusBar* bar =
      CreateStatusBar(5, wxSTB_DEFAULT_STYLE | wxFULL_REPAINT_ON_RESIZE, 0, "status_line");
  if (!bar) return;
  const wxString items[] = {_("Degrees"), _("Radians")};
  const int id = wxXmlResource::GetXRCID(L"ANGLE_MODE_CHANGE");
  angleModeChoice_ = new wxChoice(bar, id, wxPoint(0, 0), wxDefaultSize, 2, items, 0,
                                  wxDefaultValidator, "choice");
  angleModeChoice_->SetSize(wxDefaultCoord, wxDefaultCoord, 65, 5, wxSIZE_USE_EXISTING);
  // GTK gives a control its height when it is laid out: until then its size is the one asked.
  const int choiceHeight =
      std::max(angleModeChoice_->GetSize().y, angleModeChoice_->GetBestSize().y);
  const int height = static_cast<int>(choiceHeight * 1.4);
  bar->SetMinHeight(height);
  bar->SetSize(wxDefaultCoord, wxDefaultCoord, wxDefaultCoord, height);
  const int widths[] = {-1, -1, 150, angleModeChoice_->GetSize().x + 45, 250};
  bar->SetStatusWidths(5, widths);
  Bind(wxEVT_CHOICE, &znFrame::OnAngleModeChange, this, id);
  Bind(wxEVT_SIZE, &znFrame::OnSize, this);
  // The frame hears of a resize before its status bar has its new size, so the choice is
  // placed again once the bar has it.
  bar->Bind(wxEVT_SIZE, [this](wxSizeEvent& event) {
    event.Skip();
    PlaceAngleModeChoice();
  });
  Bind(znEVT_STATUS_BAR_REFRESH, &znFrame::OnRefreshStatusBar, this);
}

void znFrame::UpdateAngleModeChoice() {
  if (!angleModeChoice_) return;
  const int mode = GetAngleMode();
  if (mode == 0) angleModeChoice_->SetSelection(1);
  if (mode == 1) angleModeChoice_->SetSelection(0);
}

void znFrame::OnAngleModeChange(wxCommandEvent& event) {
  const int index = event.GetSelection();
  if (index == 0) SetAngleMode(1);
  if (index == 1) SetAngleMode(0);
  RefreshAllDocuments();
}

void znFrame::RefreshAllDocuments() {
  wxDocManager* manager = GetDocumentManager();
  if (!manager) return;
  for (wxObject* object : manager->GetDocuments()) {
    auto* document = dynamic_cast<wxDocument*>(object);
    if (!document) continue;
    document->UpdateAllViews();
    if (auto* figure = dynamic_cast<znDoc*>(document)) figure->InvalidateExpressions();
  }
}

void znFrame::PlaceAngleModeChoice() {
  wxStatusBar* bar = GetStatusBar();
  if (!bar || !angleModeChoice_) return;
  wxRect field;
  if (bar->GetFieldRect(3, field))
    angleModeChoice_->SetSize(field.x + 3, field.y + 1, wxDefaultCoord, wxDefaultCoord,
                              wxSIZE_AUTO);
}

void znFrame::OnSize(wxSizeEvent& event) {
  event.Skip();
  if (!GetStatusBar()) return;
  PlaceAngleModeChoice();
  wxPostEvent(this, wxCommandEvent(znEVT_STATUS_BAR_REFRESH));
}

void znFrame::OnRefreshStatusBar(wxCommandEvent&) {
  if (wxStatusBar* bar = GetStatusBar()) bar->Refresh(true);
}
