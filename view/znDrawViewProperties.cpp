// The properties command: the page and grid records without a selection, else each plot or table
// box's own dialog and one dialog for the other selected items, its answer applied to each of
// them, as one "Set Properties" step.
#include <list>
#include <memory>

#include <wx/xrc/xmlres.h>

#include "document/items/znItem.h"
#include "document/items/znItemCast.h"
#include "document/items/znLine.h"
#include "document/items/znPlotBox.h"
#include "document/items/znTableBox.h"
#include "document/model/znDocUndo.h"
#include "document/results/znResultSettings.h"
#include "document/znDoc.h"
#include "render/renderers/znBoxEditors.h"
#include "render/renderers/znResizeableBoxImage.h"
#include "view/znDrawView.h"
#include "view/znOffersRealValueVisitor.h"
#include "view/znPropertiesDialogs.h"

namespace znDrawViewPropertiesFile {

// Plot and table boxes have dialogs of their own.
bool IsPlotOrTableBox(const znItem& item) {
  // Goes by display category, while EditBoxProperties goes by class, so an item of category 30 or
  // 31 that is neither box class ends there with false.
  const int category = item.GetDisplayCategory();
  return category == 30 || category == 31;
}

// The result rows: the symbolic ones, with the real ones for an item that offers a real value.
int ResultMask(znItem& item, const znItemHandle& self) {
  znOffersRealValueVisitor offers;
  item.Accept(offers, self);
  // Gives 127, or 6271 when the item offers a real value. It is never 0, which OnPropertiesCommand
  // reads as no result rows.
  return 127 | (offers.offers ? 6144 : 0);
}

}  // namespace znDrawViewPropertiesFile

// Works on copies of the record and the data and writes back only after the dialog is accepted, so
// a refusal leaves the item as it was. True means something was applied and the caller has to keep
// its undo step.
bool znDrawView::EditBoxProperties(const std::shared_ptr<znItem>& item) {
  znDoc* document = GetDoc();
  znBoxEditors* editors = znBoxEditors::Get();
  if (!document || !editors || !item->GetDisplayProperties()) return false;
  znDisplayProperties record = *item->GetDisplayProperties();
  const wxString prefix = wxGetTranslation("Properties of ");
  std::shared_ptr<znPlotData> edited;
  if (const auto plot = AsPtr<znPlotBox>(item)) {
    const std::shared_ptr<znPlotData> data = plot->GetPlotData();
    if (!data) return false;
    znPlotDisplayProperties properties = record.GetPlotProperties(plot->GetDisplayCategory());
    wxSize device;
    // Without a geometry the editor gets a size of 0 by 0.
    if (const znViewGeometry* geometry = GetGeometry())
      device = znResizeableBoxImage::DeviceRect(*plot, *geometry, nullptr, nullptr).GetSize();
    if (!editors->EditPlotProperties(document, std::make_shared<znPlotData>(*data), device,
                                     prefix + data->Title(properties.titleText), edited,
                                     properties) ||
        !edited)
      return false;
    // The plot is given the edited object itself, whereas a table's data is overwritten in place
    // below and keeps its object.
    plot->SetPlotData(edited);
    record.SetPlotProperties(properties);
  } else if (const auto table = AsPtr<znTableBox>(item)) {
    const std::shared_ptr<znPlotData> data = table->GetTableData();
    if (!data) return false;
    znTableDisplayProperties properties = record.GetTableProperties(table->GetDisplayCategory());
    if (!editors->EditTableProperties(document, std::make_shared<znPlotData>(*data),
                                      prefix + data->TableTitle(properties.title), edited,
                                      properties))
      return false;
    // An accepted table dialog may return no data. The data then stays and only the display
    // properties change, while a plot without data counts as refused.
    if (edited) *data = *edited;
    record.SetTableProperties(properties);
  } else {
    return false;
  }
  item->SetDisplayProperties(record);
  document->Modify(true);
  return true;
}

void znDrawView::BindPropertiesCommand() {
  const int id = wxXmlResource::GetXRCID("EDIT_PROPERTIES");
  Bind(wxEVT_MENU, &znDrawView::OnPropertiesCommand, this, id);
  Bind(wxEVT_UPDATE_UI, &znDrawView::OnUpdatePropertiesCommand, this, id);
}

// Enabled for an empty selection, which leads to the page and grid records, or when all live
// selected items share one display category. Categories 30 and 30 enable it, 30 and 31 do not.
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
  if (!document || conflictLock) return;
  // Opened ahead of any change. Only the two paths that applied something set discard to 0; the
  // early returns leave it as constructed.
  znDocUndo undo(document, wxGetTranslation("Set Properties"));
  // A copy, so the loops below do not depend on the document's selection staying the same while
  // dialogs are open.
  const std::list<znItemHandle> selection = document->GetSelection();
  if (selection.empty()) {
    if (!dialogs) return;
    znPropertiesRequest request;
    request.category = kBackgroundCategory;
    request.properties = backgroundProperties;
    request.offered = znDisplayProperties::GetApplicableProperties(kBackgroundCategory) &
                      ~MaskOf(DP_VISIBILITY_CONDITION);
    // Major grid first, then minor: the answer is read back by position, and only if it still has
    // two sections.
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
    // The page and grid records belong to this view, so it is updated directly; item changes
    // further down go to all the document's views.
    OnUpdate(this, nullptr);
    return;
  }
  bool asked = false, applied = false, reevaluate = false;
  znPropertiesRequest accepted;
  znResultSettings initialResults;
  for (const znItemHandle& handle : selection) {
    const std::shared_ptr<znItem> item = handle.lock();
    if (!item) continue;
    // A box never reaches the shared dialog, even if its own dialog is refused, and a refusal does
    // not stop the loop.
    if (IsPlotOrTableBox(*item)) {
      if (EditBoxProperties(item)) applied = true;
      continue;
    }
    // The first live item that is not a box fills the dialog. Those after it take the accepted
    // answer without being asked.
    if (!asked) {
      asked = true;
      znPropertiesRequest request;
      request.category = item->GetDisplayCategory();
      if (const znDisplayProperties* own = item->GetDisplayProperties()) request.properties = *own;
      znDisplayPropertyMask extra, allowed = znDisplayPropertyMask::All();
      item->GetPropertyMasks(extra, allowed);
      // The allowed mask is applied last, so a property the item adds through extra is still
      // withheld if allowed lacks it.
      request.offered =
          (znDisplayProperties::GetApplicableProperties(request.category) | extra) & allowed;
      if (item->GetResultSettings(request.results)) {
        request.resultMask = ResultMask(*item, handle);
        // Kept from before the dialog, to tell later whether the user changed the result settings.
        initialResults = request.results;
      }
      // Without the dialog the loop ends as on Cancel.
      if (!dialogs || !dialogs->EditDisplayProperties(canvas, request)) break;
      accepted = request;
    }
    // The whole record is replaced, not just the values changed in the dialog.
    item->SetDisplayProperties(accepted.properties);
    znResultSettings own;
    // Here own only serves to ask whether this item has result settings; its values are not used.
    if (accepted.resultMask != 0 && item->GetResultSettings(own)) {
      item->SetResultSettings(accepted.results);
      if (!(accepted.results == initialResults)) reevaluate = true;
    }
    document->ApplyVisibilityCondition(handle);
    document->UpdatePointTrace(handle);
    // An axis among the changed items marks the grid for renewal, as a change of the grid records
    // does.
    if (Is<znLineAxis>(item)) gridDirty = true;
    document->Modify(true);
    applied = true;
  }
  // After a cancelled dialog this can still be true: a box edited earlier in the loop keeps its
  // change, and the step is kept for it.
  if (!applied) return;
  // Waits until the loop is over, so that every item already has its new settings when the first
  // result is worked out again.
  if (reevaluate)
    for (const znItemHandle& handle : selection) document->UpdateSymbolicResult(handle, false);
  undo.discard = 0;
  document->UpdateAllViews();
}
