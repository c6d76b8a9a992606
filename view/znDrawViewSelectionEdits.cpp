// The selection's edit commands of the view: conversions, freeing constraints, the drawing order,
// the details editor, the program settings, a curve's domain and selecting.
#include <wx/xrc/xmlres.h>

#include "document/items/znDisplayProperties.h"
#include "document/items/znItem.h"
#include "document/items/znItemCast.h"
#include "document/items/znPlotBox.h"
#include "document/items/znSpringDamperActuator.h"
#include "document/items/znTableBox.h"
#include "document/items/znText.h"
#include "document/results/znResultSizeLimit.h"
#include "document/znDoc.h"
#include "render/renderers/znCurveDialogs.h"
#include "render/renderers/znEditRequest.h"
#include "render/renderers/znPlotBoxImage.h"
#include "render/renderers/znTableBoxImage.h"
#include "render/renderers/znTextImage.h"
#include "view/modes/znEditMode.h"
#include "view/modes/znSelectMode.h"
#include "view/znDrawView.h"
#include "view/znPropertiesDialogs.h"
#include "view/znSelectByClassVisitor.h"
#include "view/znUpdateTextFontVisitor.h"
#include "view/znViewFrame.h"

namespace znDrawViewSelectionEditsFile {

// Maps a command's XRC name to its numeric id. wxWidgets gives the same name the same id for the
// whole run, so the ids bound here match those compared with event.GetId() later. An unknown name
// gets a new id instead of an error, so a misspelt one compiles, binds and is never reached from
// the menu.
int Id(const char* name) {
  return wxXmlResource::GetXRCID(name);
}

// The select-by-kind commands and the class each selects.
struct SelectByClassRow {
  const char* command;
  znItemClass wanted;
};
// The table drives both the binding and the handler: BindSelectionEditCommands binds each row, and
// OnSelectByClassCommand finds the row again by id. A new kind needs a row here whose command name
// the menu resource uses too.
constexpr SelectByClassRow kSelectByClass[] = {
    {"EDIT_SELECT_ALL_POINTS", znItemClass::point},
    {"EDIT_SELECT_ALL_LABELS", znItemClass::label},
    {"EDIT_SELECT_ALL_CONSTRAINTS", znItemClass::constraint},
    {"EDIT_SELECT_ALL_MEASUREMENTS", znItemClass::measure},
    {"EDIT_SELECT_ALL_ANNOTATIONS", znItemClass::annotation},
};

// Selection codes: a locus, a function, an envelope, a spring-damper-actuator.
constexpr int kLocusCode = 6;
constexpr int kFunctionCode = 9;
constexpr int kEnvelopeCode = 36;
constexpr int kSpringDamperActuatorCode = 41;

// Whether the selection is only valued constraints, none freed (`freeable`) or all freed
// (`freed`). The document's own codes 49 and 50 tell constraints listed in formulas apart, which
// freeing does not change, so they would never offer to fix a freed constraint again.
struct FreeState {
  // The two flags are never true together: `freeable` needs a freed count of 0, `freed` needs one
  // equal to a total above 0. Both stay false for an empty or mixed selection.
  bool freeable = false;
  bool freed = false;
};

// Counts the live selected items, the valued constraints among them and the freed ones, then
// compares the counts. Three constraints with none freed give total 3, valued 3, freed 0, so
// `freeable`. With one of them freed neither flag is set. A fourth item that cannot convert makes
// total 4 against valued 3, again neither.
FreeState FreeStateOf(znDoc& document) {
  int valued = 0, freed = 0, total = 0;
  for (const znItemHandle& handle : document.GetSelection()) {
    const std::shared_ptr<znItem> item = handle.lock();
    // A handle whose item is gone stays out of the total, so it cannot spoil the all-or-none
    // comparisons below.
    if (!item) continue;
    ++total;
    if (!item->CanConvertToMeasurement()) continue;
    ++valued;
    if (item->IsFreed()) ++freed;
  }
  FreeState state;
  state.freeable = total > 0 && valued == total && freed == 0;
  // Without the test on the total, 0 == 0 would report an empty selection as freed.
  state.freed = total > 0 && freed == total;
  return state;
}

}  // namespace znDrawViewSelectionEditsFile

// The last plot box, table box and text among the selected items, and how many it met.
class znDrawView::EditDetailsVisitor : public znItemVisitor {
 public:
  void VisitPlotBox(znPlotBox&, const znItemHandle& self) override {
    plot = self;
    ++count;
  }
  void VisitTableBox(znTableBox&, const znItemHandle& self) override {
    table = self;
    ++count;
  }
  void VisitText(znText&, const znItemHandle& self) override {
    text = self;
    ++count;
  }
  // A slot that was never filled reports expired(), which is how OnDetailsCommand learns the kind
  // of item it met.
  znItemHandle plot, table, text;
  int count = 0;
};

// Gives each command two handlers, one that runs it and one that sets its menu state. Commands
// bound in a loop share handlers, which tell them apart by event.GetId(), so a name added to a
// loop needs its branch in the handlers too.
void znDrawView::BindSelectionEditCommands() {
  using znDrawViewSelectionEditsFile::Id;
  for (const char* name : {"BRING_TO_FRONT", "BRING_FORWARD", "SEND_BACKWARD", "SEND_TO_BACK"}) {
    Bind(wxEVT_MENU, &znDrawView::OnArrangeCommand, this, Id(name));
    Bind(wxEVT_UPDATE_UI, &znDrawView::OnUpdateCommonCommand, this, Id(name));
  }
  Bind(wxEVT_MENU, &znDrawView::OnSelectAllCommand, this, Id("EDIT_SELECT_ALL"));
  Bind(wxEVT_MENU, &znDrawView::OnClearSelectionCommand, this, Id("EDIT_CLEAR_SELECTION"));
  for (const char* name : {"EDIT_SELECT_ALL", "EDIT_CLEAR_SELECTION"})
    Bind(wxEVT_UPDATE_UI, &znDrawView::OnUpdateCommonCommand, this, Id(name));
  for (const auto& row : znDrawViewSelectionEditsFile::kSelectByClass) {
    Bind(wxEVT_MENU, &znDrawView::OnSelectByClassCommand, this, Id(row.command));
    Bind(wxEVT_UPDATE_UI, &znDrawView::OnUpdateCommonCommand, this, Id(row.command));
  }
  for (const char* name :
       {"EDIT_CONVERT_CONSTRAINT_TO_MEASUREMENT", "EDIT_CONVERT_MEASUREMENT_TO_CONSTRAINT",
        "EDIT_CONVERT_SYMBOLIC_TO_REAL", "EDIT_CONVERT_REAL_TO_SYMBOLIC"}) {
    Bind(wxEVT_MENU, &znDrawView::OnConvertCommand, this, Id(name));
    Bind(wxEVT_UPDATE_UI, &znDrawView::OnUpdateConvertCommand, this, Id(name));
  }
  for (const char* name : {"EDIT_FREE_CONSTRAINT", "EDIT_UNFREE_CONSTRAINT"}) {
    Bind(wxEVT_MENU, &znDrawView::OnFreeConstraintCommand, this, Id(name));
    Bind(wxEVT_UPDATE_UI, &znDrawView::OnUpdateFreeConstraint, this, Id(name));
  }
  Bind(wxEVT_MENU, &znDrawView::OnDetailsCommand, this, Id("EDIT_DETAILS"));
  Bind(wxEVT_UPDATE_UI, &znDrawView::OnUpdateDetails, this, Id("EDIT_DETAILS"));
  Bind(wxEVT_MENU, &znDrawView::OnSettingsCommand, this, Id("EDIT_SETTINGS"));
  Bind(wxEVT_UPDATE_UI, &znDrawView::OnUpdateCommonCommand, this, Id("EDIT_SETTINGS"));
  Bind(wxEVT_MENU, &znDrawView::OnCurveDomainCommand, this, Id("EDIT_CURVE_DOMAIN"));
  Bind(wxEVT_UPDATE_UI, &znDrawView::OnUpdateCurveDomain, this, Id("EDIT_CURVE_DOMAIN"));
}

// EDIT_FREE_CONSTRAINT works as a toggle: it frees a `freeable` selection, and on a freed one it
// falls to the second branch and fixes the constraints again, just as EDIT_UNFREE_CONSTRAINT does.
// A mixed or empty selection reaches the return, and no view is updated.
void znDrawView::OnFreeConstraintCommand(wxCommandEvent& event) {
  using namespace znDrawViewSelectionEditsFile;
  znDoc* document = GetDoc();
  if (!document || conflictLock) return;
  const FreeState state = FreeStateOf(*document);
  if (event.GetId() == Id("EDIT_FREE_CONSTRAINT") && state.freeable)
    document->FreeConstraints();
  else if (state.freed)
    document->PreventConstraintsFromAccelerating();
  else
    return;
  OnUpdate(this, nullptr);
}

void znDrawView::OnUpdateFreeConstraint(wxUpdateUIEvent& event) {
  using namespace znDrawViewSelectionEditsFile;
  znDoc* document = GetDoc();
  if (!document || conflictLock) {
    event.Enable(false);
    return;
  }
  const FreeState state = FreeStateOf(*document);
  if (event.GetId() == Id("EDIT_FREE_CONSTRAINT")) {
    // The entry stays enabled for a freed selection because choosing it again undoes the freeing;
    // the check mark shows which way it will act.
    event.Enable(state.freeable || state.freed);
    event.Check(state.freed && !state.freeable);
  } else {
    event.Enable(state.freed);
  }
}

// Finds the kind of the single selected item with EditDetailsVisitor, wraps its handle in the
// matching target and asks that target for an edit request, which opens the editor. An item of
// another kind leaves the count at 0 and ends the command.
void znDrawView::OnDetailsCommand(wxCommandEvent&) {
  znDoc* document = GetDoc();
  const znViewGeometry* geometry = GetGeometry();
  if (!document || !geometry || conflictLock || document->GetSelectionCount() != 1) return;
  EditDetailsVisitor visitor;
  for (const znItemHandle& handle : document->GetSelection())
    if (const auto item = handle.lock()) item->Accept(visitor, handle);
  // A count of 1 means exactly one of the three handles is set, so the last branch below can take
  // the text without testing it.
  if (visitor.count != 1) return;
  // These targets open their item's editor themselves; the request they answer is dropped.
  std::shared_ptr<znItemTarget> target;
  if (!visitor.table.expired())
    target = std::make_shared<znTableBoxItemTarget>(visitor.table, -1);
  else if (!visitor.plot.expired())
    target = std::make_shared<znPlotBoxItemTarget>(visitor.plot, -1);
  else
    target = std::make_shared<znTextItemTarget>(visitor.text, -1);
  std::shared_ptr<znEditRequest> request;
  target->CreateEditRequest(request, document, geometry);
  request.reset();
  document->UpdateAllViews();
}

void znDrawView::OnUpdateDetails(wxUpdateUIEvent& event) {
  znDoc* document = GetDoc();
  // The cheap tests come first, so the visitor does not run for an empty or multiple selection;
  // wxWidgets sends update events often while the program is idle.
  bool enabled = document && !conflictLock && document->GetSelectionCount() == 1;
  if (enabled) {
    EditDetailsVisitor visitor;
    for (const znItemHandle& handle : document->GetSelection())
      if (const auto item = handle.lock()) item->Accept(visitor, handle);
    enabled = visitor.count == 1;
  }
  event.Enable(enabled);
}

wxDEFINE_EVENT(znEVT_SETTINGS_CHANGED, wxCommandEvent);

// Sends the event through this view's handlers with the document as its event object. ProcessEvent
// returns after the handlers have run, so OnSettingsCommand continues only when they are done.
void znDrawView::NotifySettingsChanged() {
  znDoc* document = GetDoc();
  if (!document) return;
  wxCommandEvent changed(znEVT_SETTINGS_CHANGED);
  changed.SetEventObject(document);
  changed.SetInt(1);
  ProcessEvent(changed);
}

void znDrawView::OnSettingsCommand(wxCommandEvent&) {
  znDoc* document = GetDoc();
  znPropertiesDialogs* dialogs = znPropertiesDialogs::Get();
  if (!document || !dialogs || conflictLock) return;
  const int textCategory = znTextImage::kCategory;
  // The old font and colour are copied before the dialog opens, because the text visitor further
  // down needs the values from before and after the edit.
  const wxFont oldFont = znDisplayProperties().GetTextFont(textCategory);
  const wxColour oldColour = znDisplayProperties().GetTextColour(textCategory);
  znSettingsRequest request;
  request.resultSizeLevel = znResultSizeLimit::CurrentLevel();
  // Kept for comparison after the dialog: a level that started at 2 and is still 2 skips
  // SetResultSizeLimit.
  const std::int32_t preset = request.resultSizeLevel;
  if (!dialogs->EditSettings(canvas, request)) return;
  if (znViewFrame* frame = GetMainFrame()) frame->RefreshForSettings();
  NotifySettingsChanged();
  // The select mode keeps its own copy of this setting, so one that is running has to be given the
  // new value. When another mode is current there is nothing to update.
  if (const auto select = std::dynamic_pointer_cast<znSelectMode>(CurrentMode()))
    select->smartBoard = znDisplayProperties().GetSmartBoardMode(znSelectMode::kSmartBoardCategory);
  if (request.resultSizeLevel != preset) document->SetResultSizeLimit(request.resultSizeLevel);
  if (request.resolve) document->ResolveAndUpdateResults(false);
  znUpdateTextFontVisitor texts(oldFont, oldColour, znDisplayProperties().GetTextFont(textCategory),
                                znDisplayProperties().GetTextColour(textCategory));
  document->Accept(texts, false);
  document->UpdateObjectTraces();
  ApplyAxesVisibility();
  // Set before the views are updated, so that the redraw already finds the grid marked.
  gridDirty = true;
  document->UpdateAllViews();
}

void znDrawView::OnCurveDomainCommand(wxCommandEvent&) {
  using namespace znDrawViewSelectionEditsFile;
  znDoc* document = GetDoc();
  if (!document || conflictLock) return;
  const znItemHandle item = document->GetFirstSelectedItem();
  if (item.expired()) return;
  const znSelectionType type = document->GetSelectionType();
  znCurveDialogs* curves = znCurveDialogs::Get();
  // The codes are tried in this order and the first that fits wins: a selection with both the
  // envelope and the function code opens the envelope dialog.
  if (type.Has(kLocusCode)) {
    if (curves) curves->EditLocus(document, item);
  } else if (type.Has(kEnvelopeCode)) {
    if (curves) curves->EditEnvelope(document, item);
  } else if (type.Has(kFunctionCode)) {
    bool changed = false;
    // `changed` is filled by the dialog. A cancelled edit, or a confirmed one that changed
    // nothing, keeps the envelope buffers.
    if (curves && curves->EditFunction(document, item, changed) && changed && canvas)
      canvas->DiscardAllEnvelopeBuffers();
  } else if (type.Has(kSpringDamperActuatorCode)) {
    EditSpringDamperActuator(item);
  }
  document->UpdateAllViews();
}

void znDrawView::OnUpdateCurveDomain(wxUpdateUIEvent& event) {
  using namespace znDrawViewSelectionEditsFile;
  znDoc* document = GetDoc();
  bool enabled = false;
  if (document && !conflictLock) {
    const znSelectionType type = document->GetSelectionType();
    // These are the four codes OnCurveDomainCommand handles. Keep the two lists equal, or the
    // entry would be enabled with no dialog behind it.
    for (int code : {kFunctionCode, kLocusCode, kEnvelopeCode, kSpringDamperActuatorCode})
      enabled = enabled || type.Has(code);
  }
  event.Enable(enabled);
}

// The dialog edits a copy of the parameters, so the item is not touched until the edit is
// confirmed and goes back through the document. The calling command updates the views afterwards.
void znDrawView::EditSpringDamperActuator(const znItemHandle& handle) {
  znDoc* document = GetDoc();
  znPropertiesDialogs* dialogs = znPropertiesDialogs::Get();
  const auto item = AsPtr<znSpringDamperActuator>(handle.lock());
  if (!document || !dialogs || !item) return;
  znSpringDamperActuatorParams params;
  item->GetParams(params);
  if (!dialogs->EditSpringDamperActuator(
          canvas, wxGetTranslation("Spring-Damper-Actuator Parameters"), params))
    return;
  // A confirmed edit that leaves spring, damper and actuator all absent is dropped, and the item
  // keeps its old values.
  if (!params.springPresent && !params.damperPresent && !params.actuatorPresent) return;
  document->SetSpringDamperActuatorValues(handle, params, false);
  document->Resolve();
}

// Converts the first selected item alone, and updates the view just when the document reports
// success.
void znDrawView::OnConvertCommand(wxCommandEvent& event) {
  using znDrawViewSelectionEditsFile::Id;
  znDoc* document = GetDoc();
  if (!document || conflictLock) return;
  const znItemHandle item = document->GetFirstSelectedItem();
  bool converted = false;
  // The symbolic and real commands both end in the last branch, since ConvertMeasurementMode is
  // given no direction. OnUpdateConvertCommand decides which of the two is offered.
  if (event.GetId() == Id("EDIT_CONVERT_CONSTRAINT_TO_MEASUREMENT"))
    converted = document->ConvertConstraintToMeasurement(item);
  else if (event.GetId() == Id("EDIT_CONVERT_MEASUREMENT_TO_CONSTRAINT"))
    converted = document->ConvertMeasurementToConstraint(item);
  else
    converted = document->ConvertMeasurementMode(item);
  if (converted) OnUpdate(this, nullptr);
}

void znDrawView::OnUpdateConvertCommand(wxUpdateUIEvent& event) {
  using znDrawViewSelectionEditsFile::Id;
  znDoc* document = GetDoc();
  // No document gives a null item, and so does locking an expired handle. The test of `item` below
  // therefore also guarantees that `document` can be used inside the branch.
  const std::shared_ptr<znItem> item = document ? document->GetFirstSelectedItem().lock() : nullptr;
  bool enabled = false;
  if (item && !conflictLock) {
    if (event.GetId() == Id("EDIT_CONVERT_CONSTRAINT_TO_MEASUREMENT"))
      enabled = item->CanConvertToMeasurement();
    else if (event.GetId() == Id("EDIT_CONVERT_MEASUREMENT_TO_CONSTRAINT"))
      enabled = document->documentType == 0 && item->CanConvertToConstraint();
    else if (event.GetId() == Id("EDIT_CONVERT_SYMBOLIC_TO_REAL"))
      enabled = item->CanConvertToReal();
    else
      enabled = item->CanConvertToSymbolic();
  }
  event.Enable(enabled);
}

void znDrawView::OnArrangeCommand(wxCommandEvent& event) {
  znDoc* document = GetDoc();
  if (!document) return;
  // BRING_TO_FRONT has no test of its own: an id that matches none of the three below keeps mode
  // 0.
  const int id = event.GetId();
  // Bring to front 0, forward 1, send to back 2, backward 3.
  int mode = 0;
  if (id == wxXmlResource::GetXRCID("BRING_FORWARD"))
    mode = 1;
  else if (id == wxXmlResource::GetXRCID("SEND_TO_BACK"))
    mode = 2;
  else if (id == wxXmlResource::GetXRCID("SEND_BACKWARD"))
    mode = 3;
  document->Arrange(mode, 1);
}

void znDrawView::OnSelectAllCommand(wxCommandEvent&) {
  znDoc* document = GetDoc();
  if (!document) return;
  // In an in-place editor Select All means its text, not the figure's items.
  if (auto* edit = dynamic_cast<znEditMode*>(CurrentMode().get())) {
    edit->SelectAllText();
    return;
  }
  SetSelectMode();
  document->SelectAll();
  // The document is told once the selection is complete, and the views redraw last. The clear and
  // select-by-class commands keep the same order.
  document->OnSelectionChanged();
  document->UpdateAllViews();
}

void znDrawView::OnClearSelectionCommand(wxCommandEvent&) {
  znDoc* document = GetDoc();
  if (!document) return;
  SetSelectMode();
  document->ClearSelection();
  document->OnSelectionChanged();
  document->UpdateAllViews();
}

// Looks up the table row by id and selects the items of its class. An id without a row changes
// nothing, not even the mode.
void znDrawView::OnSelectByClassCommand(wxCommandEvent& event) {
  using namespace znDrawViewSelectionEditsFile;
  znDoc* document = GetDoc();
  if (!document) return;
  for (const auto& row : kSelectByClass) {
    if (Id(row.command) != event.GetId()) continue;
    SetSelectMode();
    znSelectByClassVisitor visitor(row.wanted);
    document->Accept(visitor, false);
    // The matches are collected first and selected after the walk, so the selection does not
    // change while the document is being visited.
    document->SetItemsSelected(visitor.found, true, true);
    document->OnSelectionChanged();
    document->UpdateAllViews();
    return;
  }
}
