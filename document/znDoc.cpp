// The figure document.
#include "document/znDoc.h"

#include <wx/app.h>
#include <wx/cmdproc.h>
#include <wx/frame.h>
#include <wx/intl.h>
#include <wx/menu.h>

#include "document/edit/znDocItemRemover.h"
#include "document/items/znEnvelope.h"
#include "document/items/znItemCast.h"
#include "document/items/znItemSymbolicResult.h"
#include "document/items/znItemTwoSymbolicResults.h"
#include "document/items/znMechanicsResult.h"
#include "document/items/znResultantAcceleration.h"
#include "document/items/znVelocityAccelerationMeasure.h"
#include "document/model/znDocLabelIndex.h"
#include "document/model/znDocUndo.h"
#include "document/results/znResultSizeLimit.h"
#include "document/znDocEvents.h"
#include "document/znDocFigureAside.h"
#include "document/znDocFindLabelForPointVisitor.h"
#include "document/znDocResolveConstraints.h"
#include "document/znDocSetItemTextVisitor.h"
#include "document/znDocStorage.h"
#include "document/znDocUpdateSymbolicResultsVisitor.h"
#include "document/znHiddenItemsVisitor.h"
#include "document/znHideAxesVisitor.h"
#include "document/znItemManager.h"
#include "document/znResultChangedEvent.h"
#include "document/znResultSettingsStore.h"
#include "engine/nodes/NodeKind.h"
#include "engine/nodes/PiecewiseRValue.h"
#include "engine/nodes/RVVariable.h"
#include "engine/nodes/SymScalarList.h"
#include "engine/parser/AlgebraParser.h"
#include "engine/simplify/SymExpressionObject.h"
#include "engine/simplify/SymExpressionScalar.h"
#include "geometry/mechanics/MechanicsModel.h"
#include "geometry/solver/transform_event_handler.h"
#include "toolkit/ScreenServices.h"
#include "toolkit/wxConfigEx.h"

wxIMPLEMENT_DYNAMIC_CLASS(znDoc, wxDocument);

namespace {

// The engine's three handlers, each holding only the document.
class VariableChangeHandler : public ZQVariableChangeHandler {
 public:
  explicit VariableChangeHandler(znDoc* document) : document_(document) {}
  void variables_changed(std::int32_t code) override {
    if (document_) document_->OnEngineVariablesChanged(code);
  }

 private:
  znDoc* document_;
};

class TransformEventHandler : public transform_event_handler {
 public:
  explicit TransformEventHandler(znDoc* document) : document_(document) {}
  // The first view adjusts its zoom and position to the moved frame.
  void frame_changed(const transform& t) override {
    if (document_) document_->OnFrameChanged(t);
  }

 private:
  znDoc* document_;
};

class ObjectCreationHandler : public ZQObjectCreationHandler {
 public:
  explicit ObjectCreationHandler(znDoc* document) : document_(document) {}
  void object_left(gobject& object) override {
    if (document_) document_->Notify(object);
  }
  // An add that captures what the engine makes takes it; otherwise the document makes items.
  void object_created(const gobject_ptr& owner, const gobject_ptr& created) override {
    if (!document_) return;
    if (document_->creationCapture)
      document_->creationCapture(owner, created);
    else
      document_->OnObjectCreated(created);
  }

 private:
  znDoc* document_;
};

// Reading a result never ends its evaluation's thread: the document's pump joins those that
// have published their complete results.
class JoinFinishedEvaluationsVisitor : public znItemVisitor {
 public:
  void VisitItem(znItem& item, const znItemHandle&) override {
    if (auto* result = dynamic_cast<znItemSymbolicResult*>(&item))
      result->generator.evaluator.JoinFinished();
    if (auto* two = dynamic_cast<znItemTwoSymbolicResults*>(&item)) {
      two->first.evaluator.JoinFinished();
      two->second.evaluator.JoinFinished();
    }
  }
};

// Approximated results depend on the variables' numbers; the mechanics results take them from
// the model, whose values follow the variables first.
class UpdateVariableBasedMeasurementsVisitor : public znItemVisitor {
 public:
  UpdateVariableBasedMeasurementsVisitor(figure_engine* engine, MechanicsModel* model)
      : engine_(engine), model_(model) {}
  void VisitItem(znItem& item, const znItemHandle&) override {
    if (auto* mechanics = AsPtr<znMechanicsResult>(&item); mechanics && model_) {
      mechanics->UpdateOnVariableChange(model_);
      return;
    }
    if (auto* measure = AsPtr<znVelocityAccelerationMeasure>(&item)) {
      if (model_) measure->UpdateOnVariableChange(model_);
      return;
    }
    if (auto* result = AsPtr<znItemSymbolicResult>(&item)) result->OnSettingsChanged(engine_);
  }

 private:
  figure_engine* engine_;
  MechanicsModel* model_;
};

// The piecewise definition 1 where the condition holds, 0 otherwise, built around the parsed
// condition; no node when the condition does not parse on its own as a relation. The nodes are
// made here, not parsed: the parser takes no plain name where a piece's condition goes.
SymScalar VisibilityConditionOf(const wxString& text) {
  AlgebraParser parser(1);
  const SymExpression condition = parser.Parse(CEString(text.ToStdWstring()), false);
  if (parser.ErrorNumber() != 0 || !condition.HoldsScalar()) return SymScalar(nullptr);
  const SymScalar relation = condition.Object()->AsScalar();
  if (!relation.Node() || !relation.Node()->IsLogical()) return SymScalar(nullptr);
  SymScalarList pieces;
  pieces.Append(SymScalar(new PieceRValue(SymScalar(1), relation)));
  pieces.Append(SymScalar(new OtherwiseRValue(SymScalar(0))));
  return SymScalar(new PiecewiseRValue(pieces));
}

class ChangeSelectionVisitor : public znItemVisitor {
 public:
  explicit ChangeSelectionVisitor(bool selected) : selected_(selected) {}
  void VisitItem(znItem& item, const znItemHandle&) override {
    item.SetSelected(selected_);
    if (!selected_) item.highlight = -1;
  }

 private:
  bool selected_;
};

}  // namespace

znDoc::znDoc()
    : itemSet(std::make_unique<ItemSet>()),
      resultRegistry(std::make_unique<znResultRegistry>()),
      evaluateHandler(std::make_shared<BackgroundEvaluateHandler>(this)),
      selection(std::make_shared<SelectionList>(this)),
      resultManager(std::make_shared<ResultManager>(this)) {
  // Read here, on the GUI thread, before any of the document's evaluations can start.
  znResultSettingsStore::LoadDefaultsOnce();
  if (!znResultSizeLimit::DefaultLoaded()) {
    znResultSizeLimit::SetDefaultLevel(
        znResultSizeLimit::Clamp(znResultSettingsStore::ReadSizeLevel(wxConfigEx::Get(false))));
    znResultSizeLimit::MarkDefaultLoaded();
  }
  znResultSizeLimit::SetCurrentLevel(znResultSizeLimit::DefaultLevel());
  Bind(wxEVT_MENU, &znDoc::OnResultChanged, this, znResultChangedEvent::Id());
  variables.document = this;
  functions.document = this;
  CreateItemManagers();
}

znDoc::~znDoc() {
  // A result told from now on reaches no one; events already queued go with the document.
  evaluateHandler->Detach();
  figureAside.reset();
  // Items still held elsewhere keep their generators, which must not reach a gone engine.
  resultManager->document = nullptr;
  ClearContents();
  // A remover still held elsewhere must not reach a gone document.
  if (const auto remover = itemRemover.lock()) remover->context = nullptr;
  selection->document = nullptr;
  // A kept conflict report holds an open step, which would end into this document: a view may
  // still hold the report, so its step lets go of the document and stores nothing.
  for (const auto& report : {pendingReport, conflictReport, handedReport.lock()})
    if (report && report->undo && report->undo->document == this) report->undo->document = nullptr;
  pendingReport.reset();
  conflictReport.reset();
}

bool znDoc::OnSaveModified() {
  if (!IsModified()) return true;
  const int answer = ScreenServices::Get().ShowMessage(
      wxString::Format(_("Do you want to save changes to %s?"), GetUserReadableName()),
      wxTheApp ? wxTheApp->GetAppDisplayName() : wxString(), wxYES_NO | wxCANCEL | wxICON_QUESTION);
  if (answer == wxYES) return Save();
  if (answer == wxNO) {
    Modify(false);
    return true;
  }
  return false;
}

void znDoc::ClearContents() {
  if (itemSet) itemSet->Clear();
  firstPlaces.clear();
  mechanicsModel.reset();
  engine.reset();
  resultsDirty = false;
  addedResults.clear();
}

void znDoc::AwaitFirstPlace(const std::shared_ptr<znItem>& item) {
  if (!item) return;
  item->firstPlacePending = true;
  firstPlaces.push_back(item);
}

figure_engine* znDoc::GetEngine() {
  if (engine) return engine.get();
  engine = std::make_unique<SymFigureEngine>();
  // A file read into it keeps the numbers it holds from the first object on.
  engine->keep_read_places(loading);
  InstallEngineHandlers(*engine, true);
  return engine.get();
}

void znDoc::InstallEngineHandlers(figure_engine& to, bool live) {
  znDoc* told = live ? this : nullptr;
  to.set_variable_change_handler(std::make_unique<VariableChangeHandler>(told));
  to.set_transform_event_handler(std::make_unique<TransformEventHandler>(told));
  to.set_object_creation_handler(std::make_unique<ObjectCreationHandler>(told));
}

void znDoc::Accept(znItemVisitor& visitor, int order) {
  if (itemSet) itemSet->Accept(visitor, order);
}

znItemHandle znDoc::FindItem(const gobject* object, bool askManagers) const {
  if (!object || !itemSet) return {};
  znItemHandle found = itemSet->FindByObject(object);
  if (!found.expired() || !askManagers) return found;
  for (znItemManager* manager : itemManagers)
    if (auto item = manager->FindItem(object)) return item;
  return {};
}

std::shared_ptr<znItem> znDoc::AddItem(const std::shared_ptr<znItem>& item) {
  if (!itemSet || !item) return nullptr;
  itemSet->Add(item);
  Modify(true);
  return item;
}

void znDoc::SetDrawOrder(const std::unordered_map<const znItem*, std::int64_t>& indexes) {
  if (itemSet) itemSet->SortDrawOrder(indexes);
}

void znDoc::Notify(gobject& object) {
  NotifyMechanics(object);
  // A remover made here lives for this call only; its scopes nest in the caller's.
  if (const auto remover = GetItemRemover()) remover->OnObjectNotified(object);
}

std::shared_ptr<znDocItemRemover> znDoc::GetItemRemover() {
  if (auto live = itemRemover.lock()) return live;
  auto remover = std::make_shared<znDocItemRemover>(&RemovalEditContext());
  itemRemover = remover;
  return remover;
}

void znDoc::RemoveSelectedItems() {
  auto remover = GetItemRemover();
  const std::list<znItemHandle> items = GetSelection();
  const std::shared_ptr<znDocUndo> undo = remover->GetUndo();
  NotifyManagersBeforeRemove(items, undo);
  remover->RemoveItems();
  // Measures and marks on a removed item go in the same call.
  if (RemoveOrphanedItems()) remover->changed = true;
  NotifyManagersAfterRemove();
}

void znDoc::NotifyManagersBeforeRemove(const std::list<znItemHandle>& items,
                                       const std::shared_ptr<znDocUndo>& undo) {
  for (znItemManager* manager : itemManagers) manager->BeforeRemoveItems(*this, items, undo);
}

void znDoc::NotifyManagersAfterRemove() {
  for (znItemManager* manager : itemManagers) manager->AfterRemoveItems(*this);
}

void znDoc::BeginCommand(const wxString& name) {
  if (undoLevel == 0) {
    pendingCommandName = name;
    if (!baseSnapshotStored) {
      StoreCommand(name);
      baseSnapshotStored = true;
    }
  }
  ++undoLevel;
}

void znDoc::EndCommand(std::int32_t discard) {
  if (undoLevel <= 0) return;
  if (--undoLevel != 0) return;
  if (rollBackRequested) {
    rollBackRequested = false;
    RestoreCurrentSnapshot();
    return;
  }
  if (discard != 0) return;
  StoreCommand(pendingCommandName);
}

bool znDoc::StoreCommand(const wxString& name) {
  znDocStorage* storage = znDocStorage::Get();
  if (!storage) {
    storedSteps.push_back(name);
    return true;
  }
  wxCommandProcessor* history = GetCommandProcessor();
  if (!history) return false;
  // A snapshot that could not be written is never stored: undoing into it could not restore
  // anything and would block every earlier step. The change stays without a step of its own.
  std::unique_ptr<wxCommand> step = storage->WriteSnapshot(*this, name);
  if (!step) return false;
  if (!history->GetEditMenu())
    // A program without windows (a console application object) has no frame to ask.
    if (auto* app = dynamic_cast<wxApp*>(wxAppConsole::GetInstance()))
      if (auto* frame = wxDynamicCast(app->GetTopWindow(), wxFrame))
        if (wxMenuBar* bar = frame->GetMenuBar()) {
          wxMenu* menu = nullptr;
          if (bar->FindItem(wxID_UNDO, &menu) && menu) history->SetEditMenu(menu);
        }
  history->Store(step.release());
  history->SetMenuStrings();
  storedSteps.push_back(name);
  return true;
}

void znDoc::RestoreCurrentSnapshot() {
  resultsDirty = false;
  addedResults.clear();
  wxCommandProcessor* history = znDocStorage::Get() ? GetCommandProcessor() : nullptr;
  if (wxCommand* current = history ? history->GetCurrentCommand() : nullptr) current->Do();
}

void znDoc::ClearUndoHistory() {
  if (wxCommandProcessor* history = GetCommandProcessor()) history->ClearCommands();
  baseSnapshotStored = false;
  figureAside.reset();
}

wxCommandProcessor* znDoc::OnCreateCommandProcessor() {
  if (znDocStorage* storage = znDocStorage::Get()) return storage->CreateHistory().release();
  return wxDocument::OnCreateCommandProcessor();
}

void znDoc::EndResolve() {
  if (resolveLevel <= 0) return;
  if (--resolveLevel != 0) return;
  Resolve();
  UpdateAllViews();
}

void znDoc::Resolve() {
  if (suspendCount > 0) return;
  if (!rollBackRequested) {
    figure_engine* figure = GetEngine();
    ++solveCount;
    // An opened figure keeps the numbers its file holds, unless solving truly moves it.
    if (figure) figure->keep_read_places(loading);
    if (!figure || figure->solve(false) == constraint_engine::failed) {
      if (pendingReport) conflictReport = pendingReport;
    } else {
      UpdateLocusParametric();
      UpdateRealEquations();
      InvalidateCurveCaches();
      InvalidateNumericExpressions();
      // The mechanics model computes again from the figure as it now stands.
      if (mechanicsModel) mechanicsModel->Invalidate();
      if (figure->variables().trial_result || resultsDirty) {
        // A branch that turned ambiguous or switched changes exact results as a change would.
        UpdateSymbolicResults(true);
        resultsDirty = false;
        addedResults.clear();
      } else if (!addedResults.empty()) {
        // A new result changes no other result's figure: only what it feeds is evaluated.
        UpdateAddedResults();
      } else if (mechanicsModel) {
        // Real mechanics values follow every solve.
        UpdateSymbolicResults(false);
      }
    }
  }
  pendingReport.reset();
}

bool znDoc::Replan() {
  conflictRelaxation.MarkStale();
  if (suspendCount > 0) return false;
  figure_engine* figure = GetEngine();
  return figure && figure->check_plan();
}

bool znDoc::ReplanAndActivateAll() {
  const bool undetermined = Replan();
  if (figure_engine* figure = GetEngine()) figure->activate_all();
  return undetermined;
}

void znDoc::OnFrameChanged(const transform& t) {
  if (!GetFirstView()) return;
  znDocTransformEvent event(t);
  event.SetEventObject(this);
  QueueToFirstView(*this, event);
}

void znDoc::OnEngineVariablesChanged(std::int32_t code) {
  // A read changes the variables with every valued add; one pass over the items when it ends
  // serves them all.
  if (suspendCount > 0) {
    suspendedVariablesCode = code;
    return;
  }
  functions.Synchronize();
  variables.Synchronize();
  UpdatePlotsAndTables();
  UpdateVariableBasedMeasurements();
  InvalidateCurveCaches();
  InvalidateNumericExpressions();
  wxCommandEvent event(QUIRELLE_EVT_DOC_VARIABLES_CHANGED, -1);
  event.SetEventObject(this);
  event.SetInt(code);
  QueueToFirstView(*this, event);
}

void znDoc::MarkResultsDirty() {
  if (suspendCount == 0 && !resultsSuspended) resultsDirty = true;
}

void znDoc::MarkResultAdded(const znItemHandle& item) {
  if (suspendCount > 0 || resultsSuspended) return;
  if (evaluateAllOnResultAdd) {
    MarkResultsDirty();
    return;
  }
  addedResults.push_back(item);
}

bool znDoc::UpdateSymbolicResults(bool force) {
  if (suspendCount > 0 || resultsSuspended) return false;
  bool changed = false;
  for (int pass : {1, 2}) {
    if (pass == 2) changed = UpdateExpressionResults(force) || changed;
    if (!HoldsResults()) continue;
    znDocUpdateSymbolicResultsVisitor visitor(this, force ? 1 : 0, pass);
    visitor.skipExpressions = true;
    itemSet->AcceptResults(visitor);
    changed = visitor.changed || changed;
  }
  return changed;
}

bool znDoc::UpdateSymbolicResult(const znItemHandle& handle, bool force) {
  const auto item = handle.lock();
  if (!item) return false;
  // A resultant acceleration's own update lets the next recomputation run again, unless a
  // symbolic velocity-acceleration measure derives the accelerations anyway.
  if (mechanicsModel && Is<znResultantAcceleration>(item))
    mechanicsModel->symbolicAccelerations = HaveSymbolicAccelerations();
  znDocUpdateSymbolicResultsVisitor visitor(this, force ? 1 : 0, 3);
  item->Accept(visitor, handle);
  return visitor.changed;
}

bool znDoc::ResultsNeedUpdate() {
  if (suspendCount > 0 || !HoldsResults()) return false;
  znDocUpdateSymbolicResultsVisitor visitor(this, 2, 3);
  itemSet->AcceptResults(visitor);
  return visitor.changed;
}

bool znDoc::UpdateSelectedResults(bool force) {
  if (!selection) return false;
  bool changed = false;
  const std::list<znItemHandle> items = selection->Items();
  for (int pass : {1, 2}) {
    znDocUpdateSymbolicResultsVisitor visitor(this, force ? 1 : 0, pass);
    for (const znItemHandle& handle : items)
      if (const auto item = handle.lock()) item->Accept(visitor, handle);
    changed = visitor.changed || changed;
  }
  selection->MarkStale();
  return changed;
}

bool znDoc::Recompute(bool force) {
  if (suspendCount > 0 || resultsSuspended || Replan()) return false;
  Resolve();
  return UpdateSymbolicResults(force);
}

std::list<znItemHandle> znDoc::SelectedItems() {
  return GetSelection();
}

figure_engine* znDoc::CurrentEngine() const {
  return engine.get();
}

std::shared_ptr<znResultGenerator::Manager> znDoc::ResultGeneratorManager() const {
  return resultManager;
}

std::shared_ptr<znBackgroundEvaluate::Handler> znDoc::BackgroundEvaluation() const {
  return evaluateHandler;
}

void znDoc::GetVariableValues(variable_array& values) {
  values.clear();
  if (engine) VariableEngine::collect_variables(engine->variables().objects(), values);
}

void znDoc::SetVariables(const variable_array& values) {
  if (!engine) return;
  // The engine solves once and tells the handler, which synchronises the records.
  engine->set_variable_values(values);
  OnVariablesChanged();
}

void znDoc::GetFunctions(function_array& out) {
  out.clear();
  if (engine) engine->variables().functions_to_array(out);
}

void znDoc::SetFunctions(const function_array& array) {
  if (!engine) return;
  engine->define_functions(array);
  OnVariablesChanged();
}

void znDoc::ApplyVariables() {
  if (!engine) return;
  variable_array values;
  variables.FillArray(values);
  function_array array;
  functions.FillArray(array);
  // The engine tells the handler only of value changes: the function records follow here.
  engine->define_functions_and_values(array, values);
  functions.Synchronize();
  OnVariablesChanged();
  Modify(true);
}

std::map<std::wstring, znVariable>& znDoc::GetVariablesOf(std::map<std::wstring, znVariable>& out,
                                                          const SymExpression& expression) const {
  if (!expression.HoldsScalar()) return out;
  OrderedSymScalarList used;
  static_cast<const SymExpressionScalar*>(expression.Object())
      ->Scalar()
      .CollectDeepVariables(used, false);
  for (SymScalar* v = used.Rewind(); v; v = used.Next()) {
    const auto* node = dynamic_cast<const RVVariable*>(v->Node());
    if (!node || node->TypeCode() != CodeOf(NodeKind::Variable)) continue;
    const std::wstring name(node->Name().ToString());
    if (const auto found = variables.records.find(name); found != variables.records.end())
      out[name] = found->second;
  }
  return out;
}

void znDoc::OnVariablesChanged() {
  if (resolveLevel >= 1) return;
  UpdateRealEquations();
  // Angle measures join here with their kinds.
  UpdateLocusParametric();
  if (resultsDirty) {
    UpdateSymbolicResults(true);
    resultsDirty = false;
    addedResults.clear();
  }
}

void znDoc::UpdateVariableBasedMeasurements() {
  if (suspendCount > 0) return;
  if (mechanicsModel && engine) mechanicsModel->UpdateValues(*engine);
  if (!HoldsResults()) return;
  UpdateVariableBasedMeasurementsVisitor visitor(engine.get(), mechanicsModel.get());
  itemSet->AcceptResults(visitor);
}

bool znDoc::SetObjectName(gobject* object, const wxString& text, bool force) {
  if (!object || !GetEngine()) return false;
  const ZQName name{CEString(text.ToStdWstring())};
  if (!force && engine->objects_by_name().find(name.ToString())) return false;
  return engine->register_name(*object, name);
}

bool znDoc::SetItemText(const znItemHandle& handle, const wxString& text, bool updateViews) {
  const auto item = handle.lock();
  if (!item) return false;
  znDocSetItemTextVisitor visitor(this, text, updateViews);
  item->Accept(visitor, handle);
  return visitor.Result();
}

std::int32_t znDoc::GetObjectIndex(const znItemHandle& handle) {
  const auto item = handle.lock();
  const gobject_ptr object = item ? item->GetGeometry() : gobject_ptr();
  if (!object || !GetEngine()) return -1;
  return engine->index_of(object.Get());
}

bool znDoc::SetObjectIndex(const znItemHandle& handle, std::int32_t index) {
  if (index < 0) return false;
  const auto item = handle.lock();
  const gobject_ptr object = item ? item->GetGeometry() : gobject_ptr();
  if (!GetEngine()) return false;
  if (object) engine->move_to_index(object.Get(), index);
  return true;
}

void znDoc::SetObjectIndexes(
    const std::vector<std::pair<std::shared_ptr<znItem>, std::int32_t>>& moves) {
  if (!GetEngine()) return;
  std::vector<std::pair<const gobject*, std::int32_t>> objects;
  objects.reserve(moves.size());
  for (const auto& [item, index] : moves)
    if (const gobject_ptr object = item && index >= 0 ? item->GetGeometry() : gobject_ptr())
      objects.emplace_back(object.Get(), index);
  // Placed rather than exchanged: the objects a relation makes for itself, which the text gives
  // no index, keep their order in the places between.
  engine->place_at_indexes(objects);
}

void znDoc::MarkEngineChanged() {
  if (engine) engine->set_dirty();
}

bool znDoc::IsConstraintActive(const znItemHandle& handle) {
  const auto item = handle.lock();
  if (!item || item->GetConstraintKind() == znConstraintKind::none) return false;
  const gobject_ptr object = item->GetGeometry();
  return object && !object->is_inactive();
}

bool znDoc::IsConstraintDisabled(const znItemHandle& handle) const {
  const auto item = handle.lock();
  const gobject_ptr object = item ? item->GetGeometry() : gobject_ptr();
  return object && disabledRelations.count(object.Get()) != 0;
}

void znDoc::DisableConstraint(const znItemHandle& handle) {
  const auto item = handle.lock();
  const gobject_ptr object = item ? item->GetGeometry() : gobject_ptr();
  if (!object || !engine) return;
  object->set_d(gobject::d_inactive, true);
  disabledRelations.insert(object.Get());
}

void znDoc::EnableConstraint(const znItemHandle& handle) {
  const auto item = handle.lock();
  const gobject_ptr object = item ? item->GetGeometry() : gobject_ptr();
  if (!object) return;
  object->set_d(gobject::d_inactive, false);
  disabledRelations.erase(object.Get());
}

bool znDoc::ApplyVisibilityCondition(const znItemHandle& handle) {
  const auto item = handle.lock();
  const gobject_ptr object = item ? item->GetGeometry() : gobject_ptr();
  if (!object || !GetEngine()) return false;
  const znDisplayProperties* own = item->GetDisplayProperties();
  const wxString text =
      own ? own->GetVisibilityCondition(item->GetDisplayCategory(), 0)
          : znDisplayProperties().GetVisibilityCondition(item->GetDisplayCategory(), 0);
  if (text.empty()) {
    engine->clear_condition(*object);
  } else {
    const SymScalar condition = VisibilityConditionOf(text);
    if (!condition.Node()) return false;
    engine->set_condition(*object, condition);
  }
  Resolve();
  return true;
}

znResult znDoc::LookupResult(std::int32_t serial) const {
  return resultRegistry ? resultRegistry->Lookup(serial) : znResult();
}

void znDoc::JoinFinishedEvaluations() {
  JoinFinishedEvaluationsVisitor visitor;
  Accept(visitor, false);
}

void znDoc::OnResultChanged(wxCommandEvent& event) {
  const auto* result = dynamic_cast<const znResultChangedEvent*>(&event);
  if (!result) return;
  JoinFinishedEvaluations();
  if (result->GetState() == znResult::kComplete && resultRegistry)
    resultRegistry->Store(result->GetSerial(), result->GetSnapshot());
  UpdatePlotAndTableResults();
  selection->MarkStale();
  capabilitiesStale = true;
  UpdateAllViews();
}

void znDoc::SetResultSizeLimit(std::int32_t level) {
  level = znResultSizeLimit::Clamp(level);
  if (level == znResultSizeLimit::CurrentLevel()) return;
  znResultSizeLimit::SetDefaultLevel(level);
  znResultSizeLimit::SetCurrentLevel(level);
  znResultSettingsStore::WriteSizeLevel(wxConfigEx::Get(false), level);
  selection->MarkStale();
  capabilitiesStale = true;
  UpdateAllViews();
}

std::list<znItemHandle> znDoc::GetSelection() {
  return selection->Items();
}

int znDoc::GetSelectionCount() {
  return static_cast<int>(selection->Items().size());
}

void znDoc::OnSelectionChanged() {
  UpdateAllViews();
  selection->MarkStale();
  capabilitiesStale = true;
}

void znDoc::SetItemsSelected(const std::list<znItemHandle>& items, bool selected, bool clearFirst) {
  if (clearFirst) ClearSelection();
  for (const znItemHandle& handle : items)
    if (const auto item = handle.lock()) item->SetSelected(selected);
}

void znDoc::SelectAll() {
  ChangeSelectionVisitor visitor(true);
  Accept(visitor, false);
  selection->MarkStale();
}

void znDoc::ClearSelection() {
  // Nothing can be selected or highlighted when no mark was set since the last walk cleared
  // them all: each add clears the selection, and a walk there made reading a file quadratic.
  const std::uint64_t marks = znSelectionSerial::Current();
  if (itemSet && marks != clearedAtMark_) {
    ChangeSelectionVisitor visitor(false);
    itemSet->Accept(visitor, 0);
    clearedAtMark_ = marks;
  }
  for (znItemManager* manager : itemManagers) manager->OnSelectionCleared(*this);
  OnSelectionChanged();
}

void znDoc::OnFigureReplaced() {
  // A figure read from its text holds nothing selected or highlighted: one taken back neither.
  // Only what is selected is told: an item's deselection may change more than its flag (an
  // n-gon's members become permanent), which a read never does.
  struct ForgetSelection : znItemVisitor {
    void VisitItem(znItem& item, const znItemHandle&) override {
      if (item.IsSelected()) item.SetSelected(false);
      if (item.highlight != -1) item.highlight = -1;
    }
  } visitor;
  Accept(visitor, 0);
  // An evaluation that ended while its figure was aside had its event handled by the figure
  // then in place: joined now, or its thread stays held until some other result arrives.
  JoinFinishedEvaluations();
  clearedAtMark_ = znSelectionSerial::Current();
  if (selection) selection->MarkStale();
  capabilitiesStale = true;
}

void znDoc::HighlightItems(const std::list<znItemHandle>& items, int value) {
  for (const znItemHandle& handle : items)
    if (const auto item = handle.lock()) item->highlight = value;
  UpdateAllViews();
}

znItemHandle znDoc::FindLabelForPoint(const std::shared_ptr<znItem>& point) {
  if (!point) return {};
  znItemHandle indexed;
  if (znDocLabelIndex* index = GetLabelIndex(); index && index->Find(point.get(), indexed))
    return indexed;
  znDocFindLabelForPointVisitor visitor(point);
  Accept(visitor, 0);
  return visitor.found;
}

int znDoc::SetItemHidden(const znItemHandle& handle, bool hide) {
  const auto item = handle.lock();
  if (!item) return 0;
  znDocUndo undo(this, hide ? wxGetTranslation("Hide Item") : wxGetTranslation("Show Item"));
  const znDisplayProperties* own = item->GetDisplayProperties();
  znDisplayProperties copy = own ? *own : znDisplayProperties();
  const bool visible = copy.GetVisible(item->GetDisplayCategory());
  if (hide != visible) return 0;
  copy.SetVisible(!hide);
  item->SetDisplayProperties(copy);
  // The views' cached pictures of a hidden or shown envelope are stale.
  if (const auto* envelope = AsPtr<const znEnvelope>(item.get())) envelope->NotifyListeners(handle);
  Modify(true);
  undo.discard = 0;
  return 1;
}

bool znDoc::SetSelectedItemsHidden(bool hide) {
  znDocUndo undo(this, hide ? wxGetTranslation("Hide Selected Items")
                            : wxGetTranslation("Show Selected Items"));
  int sum = 0;
  for (const znItemHandle& item : GetSelection()) sum += SetItemHidden(item, hide);
  if (sum > 0) {
    Modify(true);
    undo.discard = 0;
  }
  ClearSelection();
  return sum > 0;
}

void znDoc::HideAxes(bool hide) {
  const bool modified = IsModified();
  {
    // Never a step of its own: only part of an enclosing command.
    znDocUndo undo(this, wxGetTranslation("Hide Axes"));
    znHideAxesVisitor visitor(this, hide);
    Accept(visitor, false);
    if (visitor.total > 0) UpdateAllViews();
  }
  Modify(modified);
}

bool znDoc::ShowHiddenItems() {
  znDocUndo undo(this, wxGetTranslation("Show Hidden Items"));
  znHiddenItemsVisitor visitor(true);
  Accept(visitor, false);
  if (visitor.count < 1) return false;
  Modify(true);
  undo.discard = 0;
  return true;
}

bool znDoc::TogglePinned(const znItemHandle& handle) {
  const auto item = handle.lock();
  if (!item) return false;
  const znDisplayProperties* own = item->GetDisplayProperties();
  znDisplayProperties copy = own ? *own : znDisplayProperties();
  const bool pinned = copy.GetPinned(item->GetDisplayCategory());
  znDocUndo undo(this, pinned ? wxGetTranslation("Unpin item") : wxGetTranslation("Pin item"));
  copy.SetPinned(!pinned);
  item->SetDisplayProperties(copy);
  Modify(true);
  undo.discard = 0;
  return true;
}
