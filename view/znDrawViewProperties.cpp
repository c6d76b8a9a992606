// The properties command: the page and grid records without a selection, else one dialog for
// the selected items, its answer applied to each of them, as one "Set Properties" step.
#include <list>
#include <memory>

#include <wx/xrc/xmlres.h>

#include "document/results/znResultSettings.h"
#include "document/znDoc.h"
#include "document/znDocUndo.h"
#include "document/znItem.h"
#include "document/znLine.h"
#include "view/znDrawView.h"
#include "view/znOffersRealValueVisitor.h"
#include "view/znPropertiesDialogs.h"

namespace znDrawViewPropertiesFile {

// Plot and table boxes have dialogs of their own (not reached from here yet).
bool IsPlotOrTableBox(const znItem& item) {
  const int category = item.GetDisplayCategory();
  return category == 30 || category == 31;
}

// The result rows: the symbolic ones, with the real ones for an item that offers a real value.
int ResultMask(znItem& item, const znItemHandle& self) {
  znOffersRealValueVisitor offers;
  item.Accept(offers, self);
  return 127 | (offers.offers ? 6144 : 0);
}

}  // namespace znDrawViewPropertiesFile

void znDrawView::BindPropertiesCommand() {
  const int id = wxXmlResource::GetXRCID("EDIT_PROPERTIES");
  Bind(wxEVT_MENU, &znDrawView::OnPropertiesCommand, this, id);
  Bind(wxEVT_UPDATE_UI, &znDrawView::OnUpdatePropertiesCommand, this, id);
}

void znDrawView::OnUpdatePropertiesCommand(wxUpdateUIEvent& event) {
  znDoc* document = GetDoc();
  bool enabled = document && !conflictLock;
  if (enabled) {
    int category = -1;
    for (const znItemHandle& handle : document->GetSelection()) {
      const std::shared_ptr<znItem> item = handle.lock();
      if (!item) continue;
      if (category >= 0 && item->GetDisplayCategory() != category) enabled = false;
      category = item->GetDisplayCategory();
    }
  }
  event.Enable(enabled);
}

void znDrawView::OnPropertiesCommand(wxCommandEvent&) {
  using namespace znDrawViewPropertiesFile;
  znDoc* document = GetDoc();
  znPropertiesDialogs* dialogs = znPropertiesDialogs::Get();
  if (!document || !dialogs || conflictLock) return;
  znDocUndo undo(document, wxGetTranslation("Set Properties"));
  const std::list<znItemHandle> selection = document->GetSelection();
  if (selection.empty()) {
    znPropertiesRequest request;
    request.category = kBackgroundCategory;
    request.properties = backgroundProperties;
    request.offered = znDisplayProperties::GetApplicableProperties(kBackgroundCategory) &
                      ~MaskOf(DP_VISIBILITY_CONDITION);
    for (const auto& [category, record] :
         {std::pair<int, const znDisplayProperties*>{kMajorGridCategory, &majorGridProperties},
          {kMinorGridCategory, &minorGridProperties}})
      request.sections.push_back(
          {category, *record, znDisplayProperties::GetApplicableProperties(category)});
    if (!dialogs->EditDisplayProperties(canvas, request)) return;
    backgroundProperties = request.properties;
    if (request.sections.size() == 2) {
      majorGridProperties = request.sections[0].properties;
      minorGridProperties = request.sections[1].properties;
    }
    gridDirty = true;
    document->Modify(true);
    undo.discard = 0;
    OnUpdate(this, nullptr);
    return;
  }
  bool asked = false, applied = false, reevaluate = false;
  znPropertiesRequest accepted;
  znResultSettings initialResults;
  for (const znItemHandle& handle : selection) {
    const std::shared_ptr<znItem> item = handle.lock();
    if (!item || IsPlotOrTableBox(*item)) continue;
    if (!asked) {
      asked = true;
      znPropertiesRequest request;
      request.category = item->GetDisplayCategory();
      if (const znDisplayProperties* own = item->GetDisplayProperties()) request.properties = *own;
      znDisplayPropertyMask extra, allowed = znDisplayPropertyMask::All();
      item->GetPropertyMasks(extra, allowed);
      request.offered =
          (znDisplayProperties::GetApplicableProperties(request.category) | extra) & allowed;
      if (item->GetResultSettings(request.results)) {
        request.resultMask = ResultMask(*item, handle);
        initialResults = request.results;
      }
      if (!dialogs->EditDisplayProperties(canvas, request)) break;
      accepted = request;
    }
    item->SetDisplayProperties(accepted.properties);
    znResultSettings own;
    if (accepted.resultMask != 0 && item->GetResultSettings(own)) {
      item->SetResultSettings(accepted.results);
      if (!(accepted.results == initialResults)) reevaluate = true;
    }
    document->ApplyVisibilityCondition(handle);
    document->UpdatePointTrace(handle);
    if (std::dynamic_pointer_cast<znLineAxis>(item)) gridDirty = true;
    document->Modify(true);
    applied = true;
  }
  if (!applied) return;
  if (reevaluate)
    for (const znItemHandle& handle : selection) document->UpdateSymbolicResult(handle, false);
  undo.discard = 0;
  document->UpdateAllViews();
}
