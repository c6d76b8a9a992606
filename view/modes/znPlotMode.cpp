// Placing a plot box.
#include "view/modes/znPlotMode.h"

#include <memory>

#include <wx/intl.h>

#include "document/edit/znBoxSettings.h"
#include "document/items/znPlotData.h"
#include "document/model/znDocUndo.h"
#include "document/znDoc.h"
#include "view/modes/znBoxContentDialogs.h"
#include "view/modes/znCursorTable.h"
#include "view/modes/znModeHost.h"

// Asks the user to describe a plot and adds it over the dragged rectangle. `CreateBoxItem` opens
// the undo step before the dialog fills the plot data, and clears `undo.discard` only once the
// document has accepted the box. Without installed dialogs, on a declined dialog or on a refused
// box the flag keeps its initial value. The views are updated in all these cases.
void znPlotMode::CreateBoxItem() {
  znDoc* document = view ? view->GetDoc() : nullptr;
  if (!document || !view->GetGeometry()) return;
  znDocUndo undo(document, wxGetTranslation("Add Plot"));
  auto data = std::make_shared<znPlotData>();
  znBoxContentDialogs* dialogs = znBoxContentDialogs::Get();
  if (dialogs && dialogs->RunForNewPlot(*document, *data)) {
    znBoxSettings settings;
    settings.rectangle = PageRectangle();
    if (document->AddPlotBox(settings, 0, data, 0)) undo.discard = 0;
  }
  document->UpdateAllViews();
}

wxString znPlotMode::GetPrompt() {
  return wxGetTranslation("Inserting Plot");
}

const wxCursor* znPlotMode::GetCursor() {
  return znCursorTable::Get()->GetCursor(znCursorTable::kPlot);
}
