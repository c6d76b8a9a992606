// The plot edit dialog: a plot box's plot in a window of its own, with the pan, zoom and trace
// tools, a read-out of the traced point, the properties and the plot dialog.
#pragma once

#include <memory>

#include <wx/menu.h>

#include "dialogs/znDialogGeometry.h"
#include "dialogs/znPlot.h"
#include "document/items/znPlotDisplayProperties.h"
#include "toolkit/wxDialogEx.h"

class wxTextCtrl;
class wxToolBar;
class znDoc;
class znPlotData;

class znPlotEditDialog : public wxDialogEx {
 public:
  // Over the plot data with its record, the figure's box showing `region` at `boxSize`.
  znPlotEditDialog(znDoc* document, wxWindow* parent, const std::shared_ptr<znPlotData>& data,
                   const znPlotDisplayProperties& properties, const znPlotViewRegion& region,
                   const wxSize& boxSize, wxWindowID id, const wxString& title,
                   const wxPoint& position, const wxSize& size, long style, const wxString& name);
  ~znPlotEditDialog() override;

  std::shared_ptr<znPlotData> GetPlotData() const { return data_; }
  const znPlotDisplayProperties& GetProperties() const { return properties_; }
  znPlot* GetPlot() const { return plot_; }
  wxToolBar* GetToolBar() const { return toolbar_; }
  wxTextCtrl* GetReadOut() const { return readOut_; }
  // On OK the data takes the window's view, and its region the one the box then shows.
  int ShowModal() override;

  void OnZoomIn(wxCommandEvent& event);
  void OnZoomOut(wxCommandEvent& event);
  void OnPanMode(wxCommandEvent& event);
  void OnZoomBoxMode(wxCommandEvent& event);
  void OnTraceMode(wxCommandEvent& event);
  void OnEditPlot(wxCommandEvent& event);
  void OnProperties(wxCommandEvent& event);
  void OnMouse(wxMouseEvent& event);
  void OnTracePosition(wxCommandEvent& event);
  void OnZoomBoxDone(wxCommandEvent& event);

  // The three tools as one radio group on the toolbar.
  void SelectModeTool(int id);
  void StoreView();
  void SaveGeometry();
  void RestoreGeometry();

  // The dialog while it runs, for those who drive it; null otherwise.
  static znPlotEditDialog* Shown();

 private:
  void OnMenu(wxCommandEvent& event);

  znPlot* plot_ = nullptr;
  wxToolBar* toolbar_ = nullptr;
  wxTextCtrl* readOut_ = nullptr;
  wxMenu menu_;
  std::shared_ptr<znPlotData> data_;
  znPlotDisplayProperties properties_;
  znDoc* document_;
  wxSize boxSize_;
};
