// The plot box's editors as the box's edit action and its properties command reach them: the
// plot edit dialog and the plot properties dialog, each over the copy it is given.
#include <wx/app.h>
#include <wx/intl.h>

#include "dialogs/znPlotPropertiesDialog.h"
#include "dialogs/znProgramBoxDialogs.h"
#include "document/items/znPlotData.h"

bool znProgramBoxEditors::EditPlot(znDoc*, const std::shared_ptr<znPlotData>&, const wxSize&,
                                   const wxString&, std::shared_ptr<znPlotData>&,
                                   znPlotDisplayProperties&) {
  return false;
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
