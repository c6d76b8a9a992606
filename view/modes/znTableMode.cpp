// Placing a table box.
#include "view/modes/znTableMode.h"

#include <memory>

#include <wx/intl.h>

#include "document/edit/znBoxSettings.h"
#include "document/items/znPlotData.h"
#include "document/model/znDocUndo.h"
#include "document/znDoc.h"
#include "view/modes/znBoxContentDialogs.h"
#include "view/modes/znCursorTable.h"
#include "view/modes/znModeHost.h"

// Puts a table on the page inside the dragged rectangle. The table dialog fills a fresh znPlotData
// first, and AddTableBox then receives it with the page rectangle. The views are updated even when
// the dialog is cancelled.
void znTableMode::CreateBoxItem() {
  znDoc* document = view ? view->GetDoc() : nullptr;
  if (!document || !view->GetGeometry()) return;
  znDocUndo undo(document, wxGetTranslation("Add Table"));
  auto data = std::make_shared<znPlotData>();
  znBoxContentDialogs* dialogs = znBoxContentDialogs::Get();
  if (dialogs && dialogs->RunForNewTable(*document, *data)) {
    znBoxSettings settings;
    settings.rectangle = PageRectangle();
    // Clearing discard marks the undo step as worth keeping, so it waits for AddTableBox to
    // succeed.
    if (document->AddTableBox(settings, 0, data)) undo.discard = 0;
  }
  document->UpdateAllViews();
}

wxString znTableMode::GetPrompt() {
  return wxGetTranslation("Inserting Table");
}

const wxCursor* znTableMode::GetCursor() {
  return znCursorTable::Get()->GetCursor(znCursorTable::kTable);
}
