// The plot edit dialog's layout, its commands, its tools' events and its kept geometry.
#include "dialogs/znPlotEditDialog.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include <wx/config.h>
#include <wx/display.h>
#include <wx/sizer.h>
#include <wx/textctrl.h>
#include <wx/toolbar.h>
#include <wx/xrc/xmlres.h>

#include "dialogs/znDialogGeometry.h"
#include "dialogs/znPlotDialog.h"
#include "dialogs/znPlotPropertiesDialog.h"
#include "document/items/znPlotData.h"

namespace znPlotEditDialog_cpp {

// Shows a plot with trace, pan and zoom tools and opens the dialogs that change its contents and
// looks. While it runs, the current view lives in the plot window, and StoreView copies it into
// the shared data before another dialog uses that data and again on OK. Toolbar and menu commands
// meet in OnMenu, which passes them on by id. The plot window reports traced points and finished
// zoom boxes through events. The caller takes over the data and properties only after wxID_OK.
znPlotEditDialog* shown = nullptr;

// Save and Restore use this same array, so the order of position and size is the same in both
// directions.
constexpr const wchar_t* kKeys[] = {L"PlotEdit.PosX", L"PlotEdit.PosY", L"PlotEdit.Width",
                                    L"PlotEdit.Height"};
}  // namespace znPlotEditDialog_cpp

znPlotEditDialog* znPlotEditDialog::Shown() {
  return znPlotEditDialog_cpp::shown;
}

znPlotEditDialog::znPlotEditDialog(znDoc* document, wxWindow* parent,
                                   const std::shared_ptr<znPlotData>& data,
                                   const znPlotDisplayProperties& properties,
                                   const znPlotViewRegion& region, const wxSize& boxSize,
                                   wxWindowID id, const wxString& title, const wxPoint& position,
                                   const wxSize& size, long style, const wxString& name)
    : wxDialogEx(parent, id, title, position, size, style, name),
      data_(data),
      properties_(properties),
      document_(document) {
  auto* main = new wxBoxSizer(wxVERTICAL);
  // Null when the resource can't be loaded; each later use tests for it, and the dialog then works
  // from the menu alone.
  toolbar_ = wxXmlResource::Get()->LoadToolBar(this, "PLOT_EDIT_TOOLBAR");
  if (toolbar_) toolbar_->Realize();
  readOut_ = new wxTextCtrl(this, wxID_ANY, wxString(), wxDefaultPosition, wxSize(140, 22),
                            wxTE_READONLY | wxTE_RIGHT | wxBORDER_NONE, wxDefaultValidator, "text");
  if (toolbar_) readOut_->SetBackgroundColour(toolbar_->GetBackgroundColour());
  auto* top = new wxBoxSizer(wxHORIZONTAL);
  if (toolbar_) top->Add(toolbar_, 1, wxEXPAND, 0);
  top->Add(readOut_, 0, wxTOP, 8);
  main->Add(top, 0, wxEXPAND);
  plot_ = new znPlot(this, data_, properties_, wxDefaultPosition, wxDefaultSize, wxBORDER_SIMPLE);
  main->Add(plot_, 1, wxEXPAND, 0);
  main->Add(CreateStdDialogButtonSizer(wxOK | wxCANCEL | wxNO_DEFAULT), 0,
            wxALIGN_CENTER_HORIZONTAL | wxALL, 4);
  SetSizer(main);

  // The entries share their ids with the toolbar's buttons, and wxWidgets sends both as
  // wxEVT_MENU, so one handler serves the two.
  menu_.Append(XRCID("PE_TRACE_MODE"), wxGetTranslation("Trace"), wxGetTranslation("Trace"));
  menu_.Append(XRCID("PE_PAN_MODE"), wxGetTranslation("Pan"), wxGetTranslation("Pan"));
  menu_.Append(XRCID("PE_ZOOM_IN"), wxGetTranslation("Zoom in"), wxGetTranslation("Zoom in"));
  menu_.Append(XRCID("PE_ZOOM_OUT"), wxGetTranslation("Zoom out"), wxGetTranslation("Zoom out"));
  menu_.Append(XRCID("PE_ZOOM_SELECTION"), wxGetTranslation("Zoom box"),
               wxGetTranslation("Zoom box"));
  menu_.AppendSeparator();
  menu_.Append(XRCID("PE_PROPERTIES"), wxGetTranslation("Properties..."),
               wxGetTranslation("Set Graph Properties"));

  Bind(wxEVT_MENU, &znPlotEditDialog::OnMenu, this);
  // The loop holds plain wxEventType values, which carry no event class; wxEventTypeTag supplies
  // it so that Bind accepts a handler taking wxMouseEvent.
  for (const wxEventType type :
       {wxEVT_LEFT_DOWN, wxEVT_LEFT_UP, wxEVT_LEFT_DCLICK, wxEVT_MIDDLE_DOWN, wxEVT_MIDDLE_UP,
        wxEVT_MIDDLE_DCLICK, wxEVT_RIGHT_DOWN, wxEVT_RIGHT_UP, wxEVT_RIGHT_DCLICK, wxEVT_AUX1_DOWN,
        wxEVT_AUX1_UP, wxEVT_AUX1_DCLICK, wxEVT_AUX2_DOWN, wxEVT_AUX2_UP, wxEVT_AUX2_DCLICK,
        wxEVT_MOTION, wxEVT_LEAVE_WINDOW, wxEVT_ENTER_WINDOW, wxEVT_MOUSEWHEEL})
    Bind(wxEventTypeTag<wxMouseEvent>(type), &znPlotEditDialog::OnMouse, this);
  Bind(znEVT_PLOT_TRACE_POSITION, &znPlotEditDialog::OnTracePosition, this);
  Bind(znEVT_PLOT_ZOOM_BOX_DONE, &znPlotEditDialog::OnZoomBoxDone, this);

  // A made-up event is enough, since OnTraceMode reads only its id. The dialog therefore opens in
  // trace mode with that button pressed.
  wxCommandEvent trace(wxEVT_NULL, XRCID("PE_TRACE_MODE"));
  OnTraceMode(trace);
  plot_->boxRegion = region;
  boxSize_ = boxSize;
  RestoreGeometry();
  if (data_) {
    // Turns the stored region into scales and pans for the figure's box, which the lines below
    // copy into the window. The box's size is used here, not the window's, as it is when ShowModal
    // computes the region again.
    data_->SetViewRegion(data_->viewRegion, boxSize_);
    plot_->SetScaleX(data_->xScale);
    plot_->UpdateAll();
    // A zero scale can't map values to pixels, so the window then keeps the y scale it has.
    if (data_->yScale != 0) plot_->SetScaleY(data_->yScale);
    plot_->UpdateAll();
    plot_->SetPosX(data_->xPan);
    plot_->SetPosY(data_->yPan);
    plot_->UpdateAll();
  }
}

znPlotEditDialog::~znPlotEditDialog() {
  // Runs after Cancel as well as OK, while the window still exists to be measured.
  SaveGeometry();
}

// XRCID values are known only at run time, so they can't be case labels. An id that matches none
// of the tests, PE_PROPERTIES among them, opens the properties.
void znPlotEditDialog::OnMenu(wxCommandEvent& event) {
  const int id = event.GetId();
  if (id == XRCID("PE_ZOOM_IN"))
    OnZoomIn(event);
  else if (id == XRCID("PE_ZOOM_OUT"))
    OnZoomOut(event);
  else if (id == XRCID("PE_PAN_MODE"))
    OnPanMode(event);
  else if (id == XRCID("PE_ZOOM_SELECTION"))
    OnZoomBoxMode(event);
  else if (id == XRCID("PE_TRACE_MODE"))
    OnTraceMode(event);
  else if (id == XRCID("PE_EDIT_PLOT"))
    OnEditPlot(event);
  else
    OnProperties(event);
}

void znPlotEditDialog::SelectModeTool(int id) {
  if (!toolbar_) return;
  // ToggleTool sends no event, so setting the buttons here doesn't start a mode again.
  for (const char* tool : {"PE_PAN_MODE", "PE_TRACE_MODE", "PE_ZOOM_SELECTION"})
    toolbar_->ToggleTool(XRCID(tool), false);
  toolbar_->ToggleTool(id, true);
}

// Has to run before the data's view is read, because panning and box zooming change the window
// without calling it.
void znPlotEditDialog::StoreView() {
  if (!data_) return;
  data_->xScale = plot_->GetXscl();
  data_->yScale = plot_->GetYscl();
  data_->xPan = plot_->GetPosX();
  data_->yPan = plot_->GetPosY();
}

void znPlotEditDialog::OnTraceMode(wxCommandEvent& event) {
  // The id comes from the event, so choosing the mode from the menu presses the matching toolbar
  // button too.
  SelectModeTool(event.GetId());
  plot_->SetTraceMode();
}

void znPlotEditDialog::OnPanMode(wxCommandEvent& event) {
  SelectModeTool(event.GetId());
  plot_->SetPanMode();
}

void znPlotEditDialog::OnZoomBoxMode(wxCommandEvent& event) {
  SelectModeTool(event.GetId());
  plot_->SetZoomBoxMode();
}

void znPlotEditDialog::OnZoomIn(wxCommandEvent&) {
  plot_->ZoomIn();
  plot_->UpdateAll();
  // Stored after UpdateAll, so the data gets the view as the window finally has it.
  StoreView();
}

void znPlotEditDialog::OnZoomOut(wxCommandEvent&) {
  plot_->ZoomOut();
  plot_->UpdateAll();
  StoreView();
}

// A zoom box serves once, then tracing returns. The event is posted, so the zoom tool has left its
// mouse handler before SetTraceMode replaces it.
void znPlotEditDialog::OnZoomBoxDone(wxCommandEvent&) {
  SelectModeTool(XRCID("PE_TRACE_MODE"));
  plot_->SetTraceMode();
}

void znPlotEditDialog::OnTracePosition(wxCommandEvent& event) {
  readOut_->ChangeValue(event.GetString());
}

void znPlotEditDialog::OnMouse(wxMouseEvent& event) {
  if (event.GetEventObject() != plot_ || event.GetEventType() != wxEVT_RIGHT_DOWN) return;
  // The event's position is relative to the plot window, so the menu is opened on that window and
  // not on the dialog.
  plot_->PopupMenu(&menu_, event.GetPosition());
}

void znPlotEditDialog::OnProperties(wxCommandEvent&) {
  if (!data_) return;
  StoreView();
  const wxString title = wxGetTranslation("Properties of ") + data_->Title(properties_.titleText);
  // The properties dialog works on this copy, so Cancel leaves the current record alone.
  znPlotDisplayProperties edited = properties_;
  znPlotPropertiesDialog properties(this, data_, edited, title);
  if (properties.ShowModal() != wxID_OK) return;
  data_ = properties.GetPlotData();
  properties_ = edited;
  // SetProperties only keeps the record until the next Rebuild, so it goes in ahead of the data.
  plot_->SetProperties(properties_);
  plot_->SetPlotData(data_);
  plot_->Refresh();
}

void znPlotEditDialog::OnEditPlot(wxCommandEvent&) {
  if (!data_) return;
  StoreView();
  znPlotDialog dialog(document_, this, wxGetTranslation("Edit Plot"));
  // The answer isn't needed: RunEdit changes the data only when it succeeds, and after Cancel the
  // title and plot are simply set again from the same data.
  dialog.RunEdit(*data_);
  SetTitle(data_->Title(properties_.titleText));
  plot_->SetPlotData(data_);
  plot_->Refresh();
}

int znPlotEditDialog::ShowModal() {
  znPlotEditDialog* const before = znPlotEditDialog_cpp::shown;
  znPlotEditDialog_cpp::shown = this;
  const int answer = wxDialogEx::ShowModal();
  znPlotEditDialog_cpp::shown = before;
  if (answer == wxID_OK && data_) {
    // The view is stored first because the region below is worked out from the data, not from the
    // window. After Cancel neither step runs, though a zoom command may already have stored its
    // view.
    StoreView();
    data_->viewRegion = data_->GetViewRegion(boxSize_);
  }
  return answer;
}

void znPlotEditDialog::RestoreGeometry() {
  znDialogGeometry::Restore(*this, znPlotEditDialog_cpp::kKeys);
}

void znPlotEditDialog::SaveGeometry() {
  znDialogGeometry::Save(*this, znPlotEditDialog_cpp::kKeys);
}
