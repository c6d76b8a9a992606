// The plot box's editors as the box's edit action and its properties command reach them: the
// plot edit dialog and the plot properties dialog, each over the copy it is given.
#include <wx/app.h>
#include <wx/intl.h>

#include "dialogs/znPlotEditDialog.h"
#include "dialogs/znPlotPropertiesDialog.h"
#include "dialogs/znProgramBoxDialogs.h"
#include "document/items/znPlotData.h"

bool znProgramBoxEditors::EditPlot(znDoc* document, const std::shared_ptr<znPlotData>& data,
                                   const wxSize& device, const wxString& title,
                                   std::shared_ptr<znPlotData>& edited,
                                   znPlotDisplayProperties& properties) {
  if (!data) return false;
  znPlotEditDialog dialog(
      document, nullptr, data, properties, data->viewRegion, device, -1, title, wxDefaultPosition,
      wxSize(640, 480), wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX | wxRESIZE_BORDER | wxMAXIMIZE_BOX,
      "dialogBox");
  if (dialog.ShowModal() != wxID_OK) return false;
  edited = dialog.GetPlotData();
  properties = dialog.GetProperties();
  return true;
}

bool znProgramBoxEditors::EditPlotProperties(znDoc*, const std::shared_ptr<znPlotData>& data,
                                             const wxSize&, const wxString& title,
                                             std::shared_ptr<znPlotData>& edited,
                                             znPlotDisplayProperties& properties) {
  if (!data) return false;
  znPlotDisplayProperties record = properties;
  znPlotPropertiesDialog dialog(wxTheApp ? wxTheApp->GetTopWindow() : nullptr, data, record, title);
  if (dialog.ShowModal() != wxID_OK) return false;
  edited = dialog.GetPlotData();
  properties = record;
  return true;
}
