// A toolbar that carries a notebook of tabs inside itself and keeps it as wide as its parent.
#include "toolkit/wxTabbedToolBar.h"

#include <wx/notebook.h>
#include <wx/panel.h>

wxIMPLEMENT_DYNAMIC_CLASS(wxTabbedToolBar, wxToolBar);

namespace tabbed_toolbar_detail {

const wxSize kInitialPageSize(320, 54);

}  // namespace tabbed_toolbar_detail

void wxTabbedToolBar::Init() {
  Bind(wxEVT_SIZE, &wxTabbedToolBar::OnSize, this);
}

wxNotebook* wxTabbedToolBar::GetNotebook() {
  if (!notebook_) {
    panel_ = new wxPanel(this, wxID_ANY, wxDefaultPosition, wxDefaultSize,
                         wxTAB_TRAVERSAL | wxNO_BORDER, "panel");
    notebook_ =
        new wxNotebook(panel_, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxNB_BOTTOM, "notebook");
    notebook_->SetPageSize(tabbed_toolbar_detail::kInitialPageSize);
  }
  return notebook_;
}

void wxTabbedToolBar::OnSize(wxSizeEvent& event) {
  wxNotebook* notebook = GetNotebook();
  if (wxWindow* parent = GetParent()) {
    notebook->SetPageSize(wxSize(parent->GetSize().x, pageHeight_));
    SetToolBitmapSize(wxSize(toolWidth_, notebook->GetSize().y));
    for (wxWindow* child : notebook->GetChildren()) child->Move(0, 0);
  }
  event.Skip();
}
