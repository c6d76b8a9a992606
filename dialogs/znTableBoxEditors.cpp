// The table box's editors as the box's edit action and its properties command reach them: the
// table edit dialog and the table properties dialog, each over the copy it is given.
#include <wx/app.h>
#include <wx/intl.h>

#include "dialogs/znProgramBoxDialogs.h"
#include "dialogs/znTable.h"
#include "dialogs/znTableEditDialog.h"
#include "dialogs/znTablePropertiesDialog.h"
#include "document/items/znPlotData.h"

bool znProgramBoxEditors::EditTable(znDoc* document, const std::shared_ptr<znPlotData>& data,
                                    const wxString& title, std::shared_ptr<znPlotData>& edited,
                                    znTableDisplayProperties& properties) {
  if (!data) return false;
  znTableEditDialog dialog(
      document, nullptr, data, properties, -1, data->TableTitle(title), wxDefaultPosition,
      wxSize(640, 480), wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX | wxRESIZE_BORDER | wxMAXIMIZE_BOX,
      "dialogBox");
  if (dialog.ShowModal() != wxID_OK) return false;
  edited = dialog.GetTableData();
  properties = dialog.GetProperties();
  return true;
}

bool znProgramBoxEditors::EditTableProperties(znDoc*, const std::shared_ptr<znPlotData>& data,
                                              const wxString& title,
                                              std::shared_ptr<znPlotData>& edited,
                                              znTableDisplayProperties& properties) {
  if (!data) return false;
  znTableDisplayProperties record = properties;
  znTablePropertiesDialog dialog(wxTheApp ? wxTheApp->GetTopWindow() : nullptr, data, record,
                                 title);
  if (dialog.ShowModal() != wxID_OK) return false;
  edited = dialog.GetTableData();
  properties = record;
  return true;
}
