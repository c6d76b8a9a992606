// The figure document: owns a figure's items and its engine, counts the scopes of every change,
// solves once per outermost change and updates its views once.
#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <iosfwd>
#include <list>
#include <map>
#include <memory>
#include <set>
#include <unordered_map>
#include <vector>

#include <wx/docview.h>

#include "document/edit/znDocConflictRelaxation.h"
#include "document/items/znCreationRecord.h"
#include "document/items/znItemLookup.h"
#include "document/items/znPolygonSideRecord.h"
#include "document/model/znDocConstraintAddedReport.h"
#include "document/model/znDocItemSet.h"
#include "document/model/znDocResultManager.h"
#include "document/model/znDocSelectionList.h"
#include "document/model/znFunctionContainer.h"
#include "document/model/znModelDocument.h"
#include "document/model/znOutputMap.h"
#include "document/model/znVariableContainer.h"
#include "document/results/znResult.h"
#include "document/results/znResultRegistry.h"
#include "document/znAppletSettings.h"
#include "document/znDocBackgroundEvaluateHandler.h"
#include "document/znHtmlSettings.h"
#include "document/znSelectionCapabilities.h"
#include "geometry/symbolic/SymFigureEngine.h"
#include "toolkit/wxPageSetupDialogDataEx.h"

class znDocAddEquivalentConstraintVisitor;
class znDocAddEquivalentMeasurementVisitor;
class znDocEditContext;
class znDocFigureAside;
class znDocGetAllPotentialAppOutputsVisitor;
class znDocGetMeasurementsAndExpressionsVisitor;
class znEditAddContext;
class znEditOutputContext;
class znEditRelaxationContext;
class znEditRemovalContext;
class znEditValueContext;
class znDocItemRemover;
class znDocUndo;
class znItemManager;
class znCongruenceConstraintManager;
class znParallelConstraintManager;
class znTransformConstraintManager;
class znPermanentItemManager;
class znAxesManager;
class znTransform;
class znCircle;
class znConic;
class znLine;
class s_region;
class znResultSettings;
class tqAngleQuadrant;
class MUIObjectPtr;
class s_line;
class znResultChangedEvent;
struct znFunctionRequest;
class MechanicsModel;
struct znSpringDamperActuatorParams;
struct znBoxSettings;
struct znPictureSettings;
struct znTextSettings;
class znPlotData;
class znDisplayProperties;
class wxImage;

class znDoc : public wxDocument, public znModelDocument {
 public:
  using ItemSet = znDocItemSet;
  using ItemLookup = znItemLookup;
  using SelectionList = znDocSelectionList;
  using BackgroundEvaluateHandler = znDocBackgroundEvaluateHandler;
  using ResultManager = znDocResultManager;

  znDoc();
  ~znDoc() override;

  // The toolkit's question whether to save goes through the screen services.
  bool OnSaveModified() override;

  // Files (znDocFiles.cpp), through the installed storage. A name is read and written as plain
  // text only when its extension is "xml" in any letter case.
  static bool IsNotXmlFileName(const wxString& name);
  // The whole document into the stream, in the form its file name asks for.
  std::ostream& SaveObject(std::ostream& stream) override;
  // Untouched: files are read by OnOpenDocument.
  std::istream& LoadObject(std::istream& stream) override { return stream; }
  // The new name first, so that the form follows it; the old name back when the save failed.
  bool OnSaveDocument(const wxString& file) override;
  // Reads the file as one "Load File" step that becomes the only step of the history. A file
  // that cannot be read is reported, leaves no half-read figure and no step, and answers false.
  bool OnOpenDocument(const wxString& file) override;

  // Empties the items and drops the engine for a reload; settings, undo state and the
  // selection list stay.
  void ClearContents();
  // Marks a new label or result box as waiting for its first place and lists it for the views.
  void AwaitFirstPlace(const std::shared_ptr<znItem>& item);
  // Built on first use with the document's handlers installed; null only when it cannot be.
  figure_engine* GetEngine();
  // The engine tells this document of its changes, or (not live) tells no one.
  void InstallEngineHandlers(figure_engine& engine, bool live);
  // Another figure took this one's place whole: nothing of it is selected or highlighted, as
  // in a figure read, and what is remembered of the selection and of the capabilities is
  // stale.
  void OnFigureReplaced();

  // 0 priority order, 1 drawing order, 2 drawing order top down.
  void Accept(znItemVisitor& visitor, int order);
  void Accept(znItemVisitor& visitor, bool drawOrder) { Accept(visitor, drawOrder ? 1 : 0); }
  // Whether any item held reaches one of the visits: a walk whose visitor overrides only those
  // visits does nothing otherwise.
  bool HoldsAny(std::initializer_list<znItemVisitCounts::Visit> visits) const;
  // Whether any item held is a symbolic result or a velocity-acceleration measure: the result
  // walks pass every other item by.
  bool HoldsResults() const;
  // The item bound to the object; the managers are asked, in list order, only when asked to.
  znItemHandle FindItem(const gobject* object, bool askManagers) const;
  std::shared_ptr<znItem> AddItem(const std::shared_ptr<znItem>& item);
  // The reader's drawing order: indexes by item, a missing one counting as 0, equal ones
  // keeping read order.
  void SetDrawOrder(const std::unordered_map<const znItem*, std::int64_t>& indexes);

  // The engine removed the object: its item leaves.
  void Notify(gobject& object);
  std::shared_ptr<znDocItemRemover> GetItemRemover();
  void RemoveSelectedItems();
  // What the items ask of the document they belong to (znItemDocument).
  void VisitItems(znItemVisitor& visitor) override { Accept(visitor, false); }
  znItemHandle FindItemOf(const gobject* object) const override { return FindItem(object, true); }
  std::list<znItemHandle> SelectedItems() override;
  void RemoveSelection() override { RemoveSelectedItems(); }
  void VariableValues(variable_array& values) override { GetVariableValues(values); }
  std::shared_ptr<znResultGenerator::Manager> ResultGeneratorManager() const override;
  std::shared_ptr<znBackgroundEvaluate::Handler> BackgroundEvaluation() const override;
  // And what the item set, selection, undo scope and containers ask of it (znModelDocument).
  znItemHandle FindOwnItem(const gobject* object) const override { return FindItem(object, false); }
  figure_engine* CurrentEngine() const override;
  figure_engine* Engine() override { return GetEngine(); }
  void RequestRollBack() override { rollBackRequested = true; }
  void MarkModified() override { Modify(true); }
  znDocLabelIndex* LentLabelIndex() const override { return GetLabelIndex(); }
  void LendLabelIndex(znDocLabelIndex* index) override { SetLabelIndex(index); }
  // The axes' selection restored (true) or noted and cleared (false), around a drag.
  void UpdateAxesSelection(bool restore);

  // Scopes and the resolve cycle.
  void BeginCommand(const wxString& name) override;
  void EndCommand(std::int32_t discard) override;
  void EndResolve();
  void Resolve();
  void MarkResultsDirty();
  // A result the step has added: the solve that ends the step evaluates the results added and
  // those whose inputs changed with them, not every result (unless the plain path is chosen).
  void MarkResultAdded(const znItemHandle& item);
  // The results added since results were last updated, every expression that names one of them
  // and every result whose settings give other options now than its evaluation started with,
  // then what else needs an update; whether any result changed.
  bool UpdateAddedResults();
  // Pass 1 (measurements), the expressions in their order, then pass 2 over the other items;
  // whether any changed a result. Nothing while updates or results are suspended.
  bool UpdateSymbolicResults(bool force);
  // Pass 3 on one item.
  bool UpdateSymbolicResult(const znItemHandle& item, bool force);
  // Whether any item's result needs an update; false while updates are suspended.
  bool ResultsNeedUpdate();
  // The two passes over the selected items only.
  bool UpdateSelectedResults(bool force);
  // Nothing while the scopes of Recompute are suspended or the plan leaves an object
  // undetermined.
  bool Recompute(bool force);
  // Plans the figure afresh; true when the plan leaves some object undetermined. False while
  // updates are suspended.
  bool Replan();
  // The same, and every relation switched off by the conflict resolution takes part again.
  bool ReplanAndActivateAll();
  // The engine's variable-change handler: refreshes what shows variables and queues the change
  // to the first view.
  void OnEngineVariablesChanged(std::int32_t code);
  // The engine's transform-event handler: the first view follows the moved frame.
  void OnFrameChanged(const transform& t);
  // Writes the document as an undo step named for its command and stores it in the history;
  // false, storing nothing, without a history or when the snapshot could not be written. With no
  // storage installed the step is only recorded by name.
  bool StoreCommand(const wxString& name);
  // The history's current step re-applied: the figure as it was before an abandoned command.
  void RestoreCurrentSnapshot();
  // Empties the history; the next command stores a new base.
  void ClearUndoHistory();
  // The storage's history of snapshots (the toolkit's plain one without storage).
  wxCommandProcessor* OnCreateCommandProcessor() override;
  // The view that takes the report keeps the step open until it lets the report go.
  std::shared_ptr<znDocConstraintAddedReport> TakeConflictReport() {
    if (conflictReport) handedReport = conflictReport;
    return std::move(conflictReport);
  }

  // Variables. The engine's values of its user variables, in engine order; nothing without an
  // engine.
  void GetVariableValues(variable_array& values);
  // The values and locked flags go to the engine, which solves and tells the document's
  // handler; then what depends on variables is refreshed.
  void SetVariables(const variable_array& values) override;
  // The engine's user functions; nothing without an engine.
  void GetFunctions(function_array& functions) override;
  // The functions go to the engine by name, which solves and tells the handler; then what
  // depends on variables is refreshed.
  void SetFunctions(const function_array& functions) override;
  // Both containers to the engine in one update, then the refresh; marks the document modified.
  void ApplyVariables();
  // The document variables the expression uses, added to the map, which is returned.
  std::map<std::wstring, znVariable>& GetVariablesOf(std::map<std::wstring, znVariable>& out,
                                                     const SymExpression& expression) const;
  // After variables got new values: nothing while a resolve scope is open; otherwise the
  // results are recomputed when a change marked them dirty.
  void OnVariablesChanged();
  // Every result whose settings ask for an approximation is computed again.
  void UpdateVariableBasedMeasurements();

  // Document-wide runs over the curve and locus items (znDocRuns.cpp). Every curve item drops
  // its sampled polyline.
  void InvalidateCurveCaches();
  // Every locus refreshes its parametric form from the engine.
  void UpdateLocusParametric();
  // Circular references marked, then every expression updated after the expressions it uses
  // (pass 3, with the force flag); whether any update changed a result.
  bool UpdateExpressionResults(bool force);
  // Every expression (or every one that takes numbers) evaluated again, in that order.
  void InvalidateExpressions();
  void InvalidateNumericExpressions();
  // Every real equation measure recomputed from the solved figure.
  void UpdateRealEquations();
  // The envelopes' listeners told their pictures are stale; visible envelopes spared when
  // asked.
  void InvalidateEnvelopes(bool spareVisible);

  // Item-wide updates and engine links. Unless forced, a name the engine's registry already
  // holds is refused; false without an engine.
  bool SetObjectName(gobject* object, const wxString& text, bool force);
  // Labels name their point's object, refusing a name another object holds; every other item
  // names its result.
  bool SetItemText(const znItemHandle& item, const wxString& text, bool updateViews);
  // ---- Typed values (znDocSetItemValue.cpp).
  // The item's value, or one part of it, through its class's operation; false when the item is
  // gone, its class takes no value, the value names one of the document's results (for a
  // constraint) or the operation refused its form. A value equal to the current one is taken
  // and stores no step.
  bool SetItemValue(const znItemHandle& item, const znValuePtr& value, std::int32_t part,
                    bool updateViews);
  // A valued relation's new value in place: one step named after the operation, stored only
  // when the value changed; the figure solves once. False for an item the document does not
  // hold, a relation of another kind or a value of the wrong form. These entry points by handle
  // and the ones below test the item's class and call its operation
  // (znDocSetValueOperations.h), as the typed-value visit does.
  bool SetDistanceConstraintValue(const znItemHandle& item, const SymExpression& value,
                                  bool updateViews);
  bool SetCircleRadiusConstraintValue(const znItemHandle& item, const SymExpression& value,
                                      bool updateViews);
  bool SetDirectionConstraintValue(const znItemHandle& item, const SymExpression& value,
                                   bool updateViews);
  bool SetCoordinateConstraintValue(const znItemHandle& item, const SymExpression& value,
                                    bool updateViews);
  // The typed formula becomes the annotation's label (znDocSetItemAnnotation.cpp); false for
  // an empty formula or an item without one.
  bool SetItemAnnotation(const znItemHandle& item, const MUIObjectPtr& formula, bool updateViews);
  // The item's result, result number 1 or 2, takes the name; false when the name is the one it
  // has or is held by another result (znDocRenameResult.cpp). An item without results renames
  // its engine object, refusing a taken name unless forced.
  bool RenameResult(const znItemHandle& item, const wxString& text, std::int32_t number,
                    bool force);
  // Every expression naming the old result names the new one instead and is evaluated again,
  // as is one that already named the new; whether any was.
  bool RenameInExpressions(const wxString& from, const wxString& to);
  // ---- Set values, curve domains, the selection's edits, engine-made items, the angle choice
  // and the attached-item queries.
  // In place as the operations above: a ratio along a path, a vector's coefficients, a
  // rotation's angle or a dilation's factor (the fourth argument is ignored), an n-gon's count
  // or a curve approximation's count (a count whose text is the same but whose number differs
  // is a change).
  bool SetPointProportionalValue(const znItemHandle& item, const SymExpression& value,
                                 bool updateViews);
  bool SetCoefficientValue(const znItemHandle& item, const SymExpression& value, bool updateViews);
  bool SetTransformValue(const znItemHandle& item, const SymExpression& value, int dilation,
                         bool updateViews);
  bool SetNGonValue(const znItemHandle& item, const SymExpression& value, bool updateViews);
  bool SetCurveApproximationValue(const znItemHandle& item, const SymExpression& value,
                                  bool updateViews);
  // Rebuilt relations (znDocSetRebuiltValue.cpp): the old relation leaves, a new one with the
  // value is made and the item moves onto it; when the engine refuses, the old relation comes
  // back and nothing is stored. Each answers whether the value changed. An empty value keeps
  // the angle and changes only the quadrant.
  bool SetAngleConstraintValue(const znItemHandle& item, const SymExpression& value,
                               const tqAngleQuadrant& quadrant, bool updateViews);
  bool SetAngleConstraintValue(const znItemHandle& item, const SymExpression& value,
                               bool updateViews);
  bool SetAngleConstraintQuadrant(const znItemHandle& item, const tqAngleQuadrant& quadrant,
                                  bool updateViews);
  // Another angle constraint between the same two lines on the quadrant.
  bool HasEquivalentAngleConstraint(const znItemHandle& item, const tqAngleQuadrant& quadrant);
  bool SetEquationConstraintValue(const znItemHandle& item, const SymExpression& value,
                                  bool updateViews);
  // Kind 2 a parametric curve (the value a pair), any other a function of one variable.
  bool SetFunctionEquationConstraintValue(const znItemHandle& item, const SymExpression& value,
                                          int functionKind, bool updateViews);
  // Curve domains (znDocCurveParameters.cpp), typed texts. T must be one variable, the ends
  // finite numbers; anything else leaves that part unchanged.
  bool SetCurveT(const znItemHandle& item, const wxString& text, bool updateViews);
  bool SetCurveStart(const znItemHandle& item, const wxString& text, bool updateViews);
  bool SetCurveEnd(const znItemHandle& item, const wxString& text, bool updateViews);
  // The three in one step; the domain then reaches the curve, its images and T's range.
  bool SetCurveParameters(const znItemHandle& item, const wxString& t, const wxString& start,
                          const wxString& end, bool updateViews);
  // The domain and the defining equation of a function item.
  bool SetFunctionValues(const znItemHandle& item, const SymScalar& first, const SymScalar& second,
                         const wxString& start, const wxString& end, bool updateViews);
  // The item managers told of a removal, before and after it.
  void NotifyManagersBeforeRemove(const std::list<znItemHandle>& items,
                                  const std::shared_ptr<znDocUndo>& undo);
  void NotifyManagersAfterRemove();
  // Items whose parents have gone leave too, and then those that hung on them; whether any did.
  bool RemoveOrphanedItems();
  // The selection's edits (znDocSelectionEdits.cpp). The selection copied; false, the output
  // untouched, when nothing is selected.
  bool CopySelection(std::list<znItemHandle>& out);
  // Every selected object and attached placement scaled about the origin; no step of its own.
  void ScaleSelection(double factor);
  // The draw-order modes: 0 to the top, 1 one place up, 2 to the bottom, 3 one place down.
  void ArrangeItem(const std::shared_ptr<znItem>& item, int mode, unsigned times);
  // The selection moved `count` times, as one "Arrange" step.
  void Arrange(int mode, unsigned count);
  // What the engine makes by itself (znDocObjectCreation.cpp): points and segments become
  // items inside the step that made them; anything else none.
  void OnObjectCreated(const gobject_ptr& created);
  // The axes, made when missing (znDocAxes.cpp).
  std::shared_ptr<znItem> GetXAxis();
  std::shared_ptr<znItem> GetYAxis();
  void EnsureAxes();
  // Of the four angles between two lines (znDocAngleSense.cpp), the one whose sector lies
  // nearest the point, skipping those that carry an angle item unless allowed; ties keep the
  // lower index. False, the quadrant untouched, when none is taken.
  bool ChooseAngleSense(const znItemHandle& a, const znItemHandle& b, tqAngleQuadrant& quadrant,
                        const s_point& point, bool allowExisting);
  bool ChooseAngleBisectorSense(const znItemHandle& a, const znItemHandle& b,
                                tqAngleQuadrant& quadrant, const s_point& point);
  // The item queries (znDoc*Visitor.h). Each attached item with the item among its
  // parents, once however many of its parents it is, in item-set order.
  std::list<znItemHandle> GetItemsAttachedTo(const znItemHandle& item);
  class GetItemsAttachedToVisitor;
  class FindLinesOrCirclesIncidentVisitor;
  class GetAnnotationParentsVisitor;
  class OnDragEndVisitor;
  // The position of the item's object in the engine's list, as files keep it; -1 without one.
  std::int32_t GetObjectIndex(const znItemHandle& item);
  // False for an index below 0; true when there is an engine.
  bool SetObjectIndex(const znItemHandle& item, std::int32_t index);
  // Each item's object at its engine position, the objects given none keeping their order in the
  // places left; the engine's list walked once for all.
  void SetObjectIndexes(const std::vector<std::pair<std::shared_ptr<znItem>, std::int32_t>>& moves);
  void MarkEngineChanged();
  // A constraint whose relation the conflict resolution has not switched off.
  bool IsConstraintActive(const znItemHandle& item);
  bool IsConstraintDisabled(const znItemHandle& item) const;
  void DisableConstraint(const znItemHandle& item);
  void EnableConstraint(const znItemHandle& item);
  // ---- Trying out and making relaxations (znDocConflictRelaxation.cpp). A trial-relaxed
  // relation leaves the constraint graph while its item stays, so the figure solves without it;
  // restored, it takes part again. No undo step. A constraint is inactive while it is
  // trial-relaxed, or while the figure does not plan and giving up that constraint alone would
  // let it plan.
  bool IsConstraintInactive(const znItemHandle& item);
  bool IsTrialRelaxed(const znItemHandle& item) const;
  void TrialRelax(const znItemHandle& item);
  void TrialRestore(const znItemHandle& item);
  void RestoreAllTrialRelaxed();
  // Conversions (znDocConvertItems.cpp). A valued constraint leaves for the measure of its
  // quantity between the same parents, shown with its value's name and the constraint's looks
  // and label place; a measure in exact form leaves for a constraint of its quantity on a fresh
  // symbol starting at the measured value (not in a graph document). One step each; false,
  // no step and the figure as it was, when the item cannot be converted or the new item could
  // not be made.
  bool ConvertConstraintToMeasurement(const znItemHandle& item);
  bool ConvertMeasurementToConstraint(const znItemHandle& item);
  // The measure in the other form (exact or real), with its names, settings, looks and label,
  // the items attached to it hanging on the new one; one "Convert to Real" or "Convert to
  // Symbolic" step. The rest of the selection stays. False, no step and the figure as it was,
  // for an item of another kind or when the new measure could not be made.
  class ConvertMeasurementVisitor;
  bool ConvertMeasurementMode(const znItemHandle& item);
  // The item removed with what depends on it; a valued constraint leaves the measure of its
  // quantity in its place. One "Relax item" step.
  void RelaxItem(const znItemHandle& item);
  // Each in turn, solved once at the end. The step stores nothing by itself: it joins an
  // enclosing command (the conflicting add's, held open by its report).
  void RelaxItems(std::list<znItemHandle> items);
  // The item's visibility condition given to its object, then a solve. The condition is parsed
  // alone and set into the piecewise definition as an expression, so only a condition can get
  // there; one that does not parse is refused (false) and the object keeps its condition. An
  // empty condition leaves the object without one.
  bool ApplyVisibilityCondition(const znItemHandle& item);

  // ---- The figure's named results (znDocOutputEntries.cpp, each forwarding to znDocOutputs).
  // Mode 0 all, 1 all as numbers, 2 vector, 3 vector as numbers, 4 scalar, 5 scalar as numbers,
  // 6 complete; both maps emptied first.
  using GetMeasurementsAndExpressionsVisitor = znDocGetMeasurementsAndExpressionsVisitor;
  // The outputs an exported app can show: the names of the measurements' and expressions'
  // results, computed now, and the looks of the item of each name (the last one visited of a
  // name wins); a hidden resultant acceleration and equations offer none.
  using GetAllPotentialAppOutputsVisitor = znDocGetAllPotentialAppOutputsVisitor;
  void GetAllPotentialAppOutputs(std::set<wxString>& measurements, std::set<wxString>& expressions,
                                 std::map<wxString, znDisplayProperties>& properties);
  // The same with each output's result as computed now, which is what the apps show.
  void GetAllPotentialAppOutputs(znOutputMap& measurements, znOutputMap& expressions,
                                 std::map<wxString, znDisplayProperties>& properties);
  // The app exports (znDocAppExports.cpp), each through the installed znAppGenerators over the
  // figure with the app settings, empty texts while none is: the JavaScript page's head, program
  // and tail (its first option embeds the style sheet, the second asks for the credit line), the
  // Lua program, the Java applet's text (these three mark the document modified) and the
  // Mathematica applet's (which does not).
  void ExportJavaScriptApp(wxString& first, wxString& second, wxString& third,
                           std::int32_t firstOption, const wxString& text,
                           std::int32_t secondOption);
  void ExportLuaApp(wxString& program);
  wxString ExportJavaApplet();
  wxString ExportMathematicaApplet();
  void CollectOutputs(znOutputMap& measurements, znOutputMap& expressions, int mode,
                      bool computeNow);
  void GetMeasurementsAndExpressions(znOutputMap& measurements, znOutputMap& expressions);
  void GetScalarMeasurementsAndExpressions(znOutputMap& measurements, znOutputMap& expressions,
                                           bool computeNow);
  void GetRealScalarMeasurementsAndExpressions(znOutputMap& measurements, znOutputMap& expressions);
  bool FindMeasurementResult(const wxString& name, znResult& out);
  bool FindExpressionResult(const wxString& name, znResult& out);
  // Whether a variable of the value is the name of a vector measurement, or of any result.
  bool ExpressionNamesVectorOutput(const SymExpression& value);
  bool ExpressionNamesOutput(const SymExpression& value);
  // After the variables changed: boxes over one of them follow, those over none leave. After a
  // result changed: every box takes the results, a plot left with nothing to plot leaves. The
  // rest of the selection stays selected.
  void UpdatePlotsAndTables();
  void UpdatePlotAndTableResults();
  void RemoveBoxesKeepingSelection(const std::list<znItemHandle>& boxes);
  // The size of the one selected item's result; found false unless exactly one is selected.
  std::int32_t GetSelectedResultSize(bool& found);
  // Shrinking lowers the size level until the selected result is hidden behind it, growing
  // raises it until it shows; neither moves it the other way. False unless one item is
  // selected.
  bool FitResultSizeLimitToSelection(bool shrink);
  // ---- Supporting members (znDocSupport.cpp). The conflict resolution's trial marks released.
  void UnmarkConflictObject(const znItemHandle& item);
  void UnmarkAllConflictObjects();
  // Items hidden by their own record; category defaults do not count.
  int CountHiddenItems();
  // In every listed attached item, each parent place holding the old item takes the new one.
  void ReplaceParentInItems(std::list<znItemHandle> items, const znItemHandle& from,
                            const znItemHandle& to);
  // Each listed item still alive and not held goes back into the item set; a held one keeps
  // its place.
  void ReAddItems(std::list<znItemHandle> items);

  // Results. A serial the registry does not hold, or -1, gives a default result.
  znResult LookupResult(std::int32_t serial) const;
  // Every item's evaluation whose thread has published its complete result ends that thread,
  // keeping the result; reading a result changes nothing.
  void JoinFinishedEvaluations();
  // The evaluation's event, on the GUI thread: the finished evaluations are joined, a complete
  // result enters the registry; every result marks the selection stale and updates the views.
  void OnResultChanged(wxCommandEvent& event);
  // Clamped to 0..6; a new level becomes the program's current and default level and is stored.
  void SetResultSizeLimit(std::int32_t level);

  // The selected result's settings (one item with results selected), its symbolic flag saying
  // whether the result is exact; false when there are none.
  bool GetSelectionResultSettings(znResultSettings& settings);
  // Stored into the selected result; a change of assumptions or substitution evaluates it again.
  // Settings equal to the present ones change nothing and answer true.
  bool ChangeSelectionResultSettings(const znResultSettings& settings);
  // Solves and updates the results, unless updates are suspended.
  void ResolveAndUpdateResults(bool force);

  // Selection.
  std::list<znItemHandle> GetSelection();
  int GetSelectionCount();
  znSelectionType GetSelectionType() { return selection->GetSelectionType(); }
  // The one selected item; empty when none or several are selected.
  znItemHandle GetFirstSelectedItem() {
    znItemHandle item;
    return selection->GetSingle(item) ? item : znItemHandle();
  }
  void OnSelectionChanged();
  void SetItemsSelected(const std::list<znItemHandle>& items, bool selected, bool clearFirst);
  void SelectAll();
  void ClearSelection();
  void HighlightItems(const std::list<znItemHandle>& items, int value);
  bool GetSingleSelected(znItemHandle& item) { return selection->GetSingle(item); }
  bool GetSelectedPair(znItemHandle& a, znItemHandle& b) { return selection->GetPair(a, b); }
  bool GetSelectedTriple(znItemHandle& a, znItemHandle& b, znItemHandle& c) {
    return selection->GetTriple(a, b, c);
  }
  // The commands the selection allows (znDocSelectionCapabilities.cpp), recomputed on the first
  // query after the selection, the items or the figure changed.
  znSelectionCapabilities GetSelectionCapabilities();
  void ComputeSelectionCapabilities();
  // The first label, in priority order, whose parent 0 is the point; empty when none.
  znItemHandle FindLabelForPoint(const std::shared_ptr<znItem>& point);
  // An index of the labels that the search reads instead of walking the items, lent by a run
  // asking for many points' labels (znDocLabelIndexScope); null when none is lent.
  znDocLabelIndex* GetLabelIndex() const { return itemSet ? itemSet->labelIndex : nullptr; }
  void SetLabelIndex(znDocLabelIndex* index) {
    if (itemSet) itemSet->labelIndex = index;
  }
  std::shared_ptr<ItemLookup> CreateItemLookup() { return std::make_shared<ItemLookup>(this); }

  // Dragging the selection (znDocDragSelection.cpp). The selected engine objects move by the
  // model pair and the figure solves at once; then every selected item moves by the model pair
  // and, when it is placed on the page, by the page pair. One "Drag Selection" step, merged
  // into an enclosing one.
  void DragSelection(const s_point& modelFrom, const s_point& modelTo, const s_point& pageFrom,
                     const s_point& pageTo, int mode);
  // Turns the selected line onto `to` (of the line's orientation) about the anchor, as one
  // "Drag Selection" step; false for anything but a line item.
  bool DragSelectionBy(const znItemHandle& line, const s_line& to, const s_point& anchor);
  // The end of a drag: every selected item told how many were dragged, as one "Drag Selected
  // Items" step.
  void DragSelectedItems();
  // Every point trace records its point's current position.
  void UpdatePointTraces();

  // Hiding, showing and pinning.
  int SetItemHidden(const znItemHandle& item, bool hide);
  bool SetSelectedItemsHidden(bool hide);
  void HideAxes(bool hide);
  bool ShowHiddenItems();
  bool TogglePinned(const znItemHandle& item);

  // The equal-item lookups, one visitor per kind (znDocFindEquivalent*Visitor.h).
  class FindEquivalentDistanceVisitor;
  class FindEquivalentDistanceAnnotationVisitor;
  class FindEquivalentDistanceMeasureVisitor;
  class FindEquivalentDistanceConstraintVisitor;
  class FindEquivalentCoordinateVisitor;
  class FindEquivalentCoordinateAnnotationVisitor;
  class FindEquivalentCoordinateMeasureVisitor;
  class FindEquivalentCoordinateConstraintVisitor;
  class FindEquivalentAngleVisitor;
  class FindEquivalentAngleAnnotationVisitor;
  class FindEquivalentAngleMeasureVisitor;
  class FindEquivalentAngleConstraintVisitor;
  class FindEquivalentLineSegmentVisitor;
  class FindEquivalentCircleRadiusVisitor;
  class FindEquivalentCircleRadiusAnnotationVisitor;
  class FindEquivalentCircleRadiusMeasureVisitor;
  class FindEquivalentCircleRadiusConstraintVisitor;
  class FindEquivalentDirectionVisitor;
  class FindEquivalentDirectionAnnotationVisitor;
  class FindEquivalentDirectionMeasureVisitor;
  class FindEquivalentDirectionConstraintVisitor;
  class FindEquivalentArcDistanceVisitor;
  class FindEquivalentAngleBisectorConstraintVisitor;
  // A measure turned into the equal constraint on a new symbol, and a relaxed constraint into
  // its measure (znDocAddEquivalent*).
  using AddEquivalentConstraintVisitor = znDocAddEquivalentConstraintVisitor;
  using AddEquivalentMeasurementVisitor = znDocAddEquivalentMeasurementVisitor;
  class FindEquivalentCircleVisitor;
  class FindEquivalentConicVisitor;
  class FindEquivalentHiddenPointVisitor;
  class FindEquivalentNgonVisitor;
  class GetEquivalentPointCountVisitor;
  class FindEquivalentIncidenceVisitor;
  class FindEquivalentTangencyVisitor;
  class FindEquivalentPerpendicularVisitor;
  class FindEquivalentMidpointConstraintVisitor;
  class FindEquivalentPerpendicularBisectorConstraintVisitor;
  class FindEquivalentPointProportionalVisitor;
  class FindEquivalentVectorVisitor;
  class FindEquivalentVectorAnnotationVisitor;
  class FindEquivalentVectorMeasureVisitor;
  class FindEquivalentVectorConstraintVisitor;
  class FindEquivalentCongruenceVisitor;
  class FindEquivalentParallelVisitor;
  // The segment or vector between the two points, in either order.
  znItemHandle FindEquivalentLineSegment(const gobject_ptr& a, const gobject_ptr& b);

  // The adds (znDocAdd*.cpp). Each answers the new item, the equal item that already exists,
  // or empty when the request is refused; a refusal before the search changes nothing.
  std::shared_ptr<znItem> AddDistanceConstraint(const znItemHandle& a, const znItemHandle& b,
                                                const znValuePtr& value);
  std::shared_ptr<znItem> AddCoordinateConstraint(const znItemHandle& point,
                                                  const znValuePtr& value);
  std::shared_ptr<znItem> AddCircleRadiusConstraint(const znItemHandle& circle,
                                                    const znValuePtr& value);
  // Mode 0 a slope, 1 a direction angle; any other mode adds nothing. Drawn below its line.
  std::shared_ptr<znItem> AddDirectionConstraint(const znItemHandle& line, int mode,
                                                 const znValuePtr& value);
  // The angle of the quadrant between two lines.
  std::shared_ptr<znItem> AddAngleConstraint(const znValuePtr& value, const znItemHandle& a,
                                             const znItemHandle& b,
                                             const tqAngleQuadrant& quadrant);
  std::shared_ptr<znItem> AddAngleBisectorConstraint(const znItemHandle& a, const znItemHandle& b,
                                                     const znItemHandle& bisector,
                                                     const tqAngleQuadrant& quadrant);
  // A new infinite line held on the bisector of the quadrant; the line stays when its
  // constraint is refused.
  std::shared_ptr<znItem> AddAngleBisector(const znItemHandle& a, const znItemHandle& b,
                                           const tqAngleQuadrant& quadrant);
  // In degrees mode a value that is a bare symbol in degrees gets the range 0 to 360.
  void SetAngleVariableRange(const SymScalar& value);
  void ApplyDegreeRange(const znValuePtr& value);
  // A saved value, when given, is the measure's first value; null settings take the saved
  // preferences.
  std::shared_ptr<znItem> AddDistanceMeasure(const znItemHandle& a, const znItemHandle& b, int mode,
                                             const znValuePtr* saved,
                                             const znResultSettings* settings, bool stale);
  std::shared_ptr<znItem> AddCoordinateMeasure(const znItemHandle& point, int mode,
                                               const znValuePtr* saved,
                                               const znResultSettings* settings, bool stale);
  // The angle of the quadrant between two lines.
  std::shared_ptr<znItem> AddAngleMeasure(const tqAngleQuadrant& quadrant, const znItemHandle& a,
                                          const znItemHandle& b, int mode, const znValuePtr* saved,
                                          const znResultSettings* settings, bool stale);
  std::shared_ptr<znItem> AddCircleRadiusMeasure(const znItemHandle& circle, int mode,
                                                 const znValuePtr* saved,
                                                 const znResultSettings* settings, bool stale);
  // Direction mode 0 a slope, else a direction angle.
  std::shared_ptr<znItem> AddDirectionMeasure(const znItemHandle& line, int direction, int mode,
                                              const znValuePtr* saved,
                                              const znResultSettings* settings, bool stale);
  // A circle's, polygon's or regular polygon's area (a central conic's too) or perimeter
  // (znDocAddShapeMeasure.cpp); mode 1 the number at once.
  std::shared_ptr<znItem> AddAreaMeasure(const znItemHandle& shape, int mode,
                                         const znValuePtr* saved = nullptr,
                                         const znResultSettings* settings = nullptr,
                                         bool stale = false);
  std::shared_ptr<znItem> AddPerimeterMeasure(const znItemHandle& shape, int mode,
                                              const znValuePtr* saved = nullptr,
                                              const znResultSettings* settings = nullptr,
                                              bool stale = false);
  // The equation of a line, circle or conic (form 0 parametric, 1 implicit), or of a function
  // or locus; style is the line-equation style the measure starts from (znDocAddEquation.cpp).
  class FindEquivalentEquationVisitor;
  std::shared_ptr<znItem> AddEquationMeasure(const znItemHandle& curve, int form, int mode,
                                             const znValuePtr* saved,
                                             const znResultSettings* settings, int style,
                                             bool stale);
  // The implicit equation of a line, circle or conic as the value gives it; another form, a
  // value that is no scalar or one the engine cannot read as that kind's equation adds nothing.
  std::shared_ptr<znItem> AddEquationConstraint(const znItemHandle& curve, int form,
                                                const znValuePtr& value);
  // The general equation of geometry kind 1 (circle), 2 (line) or 3 (conic) in fresh
  // coefficient names (znDocEquationTemplate.cpp); the integer 0 for another kind. With a line
  // or circle of the kind the coefficients start at that curve's own values.
  SymScalar GetEquationTemplate(int kind, const znItemHandle& curve = znItemHandle());
  // A vector's two components as one result.
  std::shared_ptr<znItem> AddCoefficientMeasure(const znItemHandle& vector, int mode,
                                                const znValuePtr* saved,
                                                const znResultSettings* settings, bool stale);
  std::shared_ptr<znItem> AddArcDistanceMeasure(const znItemHandle& arc, int mode,
                                                const znValuePtr* saved,
                                                const znResultSettings* settings, bool stale);

  // The annotation adds (znDocAddAnnotation.cpp): no relation, each through the add scope but
  // the arc distance's, which neither solves nor reports.
  std::shared_ptr<znItem> AddDistanceAnnotation(const znItemHandle& a, const znItemHandle& b,
                                                const MUIObjectPtr& formula);
  std::shared_ptr<znItem> AddCircleRadiusAnnotation(const znItemHandle& circle,
                                                    const MUIObjectPtr& formula);
  std::shared_ptr<znItem> AddCoordinateAnnotation(const znItemHandle& point,
                                                  const MUIObjectPtr& formula);
  std::shared_ptr<znItem> AddDirectionAnnotation(const znItemHandle& line, int mode,
                                                 const MUIObjectPtr& formula);
  std::shared_ptr<znItem> AddArcDistanceAnnotation(const znItemHandle& arc,
                                                   const MUIObjectPtr& formula);
  std::shared_ptr<znItem> AddAngleAnnotation(const tqAngleQuadrant& quadrant, const znItemHandle& a,
                                             const znItemHandle& b, const MUIObjectPtr& formula);
  // Any angle item of the quadrant already there is reused.
  std::shared_ptr<znItem> AddAngleCongruenceAnnotation(const tqAngleQuadrant& quadrant,
                                                       const znItemHandle& a, const znItemHandle& b,
                                                       const MUIObjectPtr& formula);
  // A vector's or segment's two components as a typed formula.
  std::shared_ptr<znItem> AddCoefficientAnnotation(const znItemHandle& vector,
                                                   const MUIObjectPtr& formula);
  // Tic marks on one segment, or chevrons on one line; a congruence or parallel group holding
  // the item already marks it and is reused.
  std::shared_ptr<znItem> AddCongruenceAnnotation(const znItemHandle& segment);
  std::shared_ptr<znItem> AddParallelAnnotation(const znItemHandle& line);

  // A free point, or the last hidden point within the tolerance (strictly) shown again.
  std::shared_ptr<znItem> AddPoint(const s_point& position, int trace, const ZQReal& tolerance);
  // The last hidden point, in priority order, strictly within the tolerance of the position
  // along both axes; walks the points alone.
  znItemHandle FindHiddenPoint(const s_point& position, const ZQReal& tolerance);
  // The point item; with trace set, its trace follows its trace property.
  std::shared_ptr<znItem> AddPointForObject(const gobject_ptr& object, bool trace);

  // Point traces (znDocPointTrace.cpp), inside the caller's step. The first trace of the point.
  znItemHandle FindPointTrace(const znItemHandle& point);
  // A new, empty trace for a point item, replacing the one it had; empty for anything else.
  std::shared_ptr<znItem> AddPointTrace(const znItemHandle& point);
  // The point's trace made or removed as its trace property says.
  void UpdatePointTrace(const znItemHandle& point);
  class UpdateObjectTraceVisitor;
  void UpdateObjectTraces();
  // Every point trace dropped back to its point's current position
  // (znDocPointTraceClearVisitor.cpp).
  class PointTraceClearVisitor;
  void ClearPointTraces();
  // The free line a x + b y + c = 0 of the start line; given neighbours, it is drawn below the
  // first of them, else on top.
  std::shared_ptr<znItem> AddLineInfinite(const s_line& start,
                                          const std::vector<std::shared_ptr<znItem>>& neighbours);
  std::shared_ptr<znItem> AddLineSegmentForObject(
      const gobject_ptr& object, const std::vector<std::shared_ptr<znItem>>& neighbours);
  std::shared_ptr<znItem> AddLineSegment(const znItemHandle& a, const znItemHandle& b);
  std::shared_ptr<znItem> AddVector(const znItemHandle& tail, const znItemHandle& head);
  std::shared_ptr<znItem> AddCircle(const znItemHandle& centre, const znItemHandle& point);
  // Kind 0 an ellipse, 1 a hyperbola; any other kind is refused.
  std::shared_ptr<znItem> AddCentralConic(const znItemHandle& a, const znItemHandle& b,
                                          const znItemHandle& c, int kind);
  std::shared_ptr<znItem> AddEllipse(const znItemHandle& a, const znItemHandle& b,
                                     const znItemHandle& c) {
    return AddCentralConic(a, b, c, 0);
  }
  std::shared_ptr<znItem> AddHyperbola(const znItemHandle& a, const znItemHandle& b,
                                       const znItemHandle& c) {
    return AddCentralConic(a, b, c, 1);
  }
  std::shared_ptr<znItem> AddParabola(const znItemHandle& a, const znItemHandle& b);

  // The relation adds (znDocAddRelation.cpp).
  std::shared_ptr<znItem> AddIncidence(const znItemHandle& a, const znItemHandle& b);
  std::shared_ptr<znItem> AddMidpointConstraint(const znItemHandle& a, const znItemHandle& b,
                                                const znItemHandle& midpoint);
  std::shared_ptr<znItem> AddPerpendicularBisectorConstraint(const znItemHandle& a,
                                                             const znItemHandle& b,
                                                             const znItemHandle& line);
  std::shared_ptr<znItem> AddPerpendicularConstraint(const znItemHandle& a, const znItemHandle& b);
  // The mark alone, without a relation (edit/znDocAddPerpendicularAnnotation.cpp).
  std::shared_ptr<znItem> AddPerpendicularAnnotation(const znItemHandle& a, const znItemHandle& b);
  // A line and a curve, or two circles; a curve without a given point of contact gets a new
  // point at the curve's own point, within the same step.
  std::shared_ptr<znItem> AddTangency(const znItemHandle& a, const znItemHandle& b,
                                      const znItemHandle& tangencyPoint);
  // The value must be a vector or a point.
  std::shared_ptr<znItem> AddCoefficientConstraint(const znItemHandle& vector,
                                                   const znValuePtr& value);
  // The point runs along the path at the ratio, which must be a scalar.
  std::shared_ptr<znItem> AddPointProportionality(const znItemHandle& path,
                                                  const znItemHandle& point,
                                                  const znValuePtr& value);
  // The group that holds the pair (and, for the Ex forms, the pair b, c); every call is one
  // scope, solved once, whatever the answer.
  std::shared_ptr<znItem> AddCongruenceConstraint(const znItemHandle& a, const znItemHandle& b,
                                                  bool renumber);
  std::shared_ptr<znItem> AddCongruenceConstraintEx(const znItemHandle& a, const znItemHandle& b,
                                                    const znItemHandle& c, bool renumber);
  std::shared_ptr<znItem> AddParallelConstraint(const znItemHandle& a, const znItemHandle& b,
                                                bool renumber);
  std::shared_ptr<znItem> AddParallelConstraintEx(const znItemHandle& a, const znItemHandle& b,
                                                  const znItemHandle& c, bool renumber);
  // Polygons (znDocAddPolygon.cpp). The reader's: a vertex that is not a point goes to the
  // engine as a null entry, a side record with a gone or non-point corner or a carrier of the
  // wrong kind adds nothing; skipped, when given, counts those entries.
  std::shared_ptr<znItem> LoadPolygon(const std::vector<gobject_ptr>& vertices,
                                      const std::vector<std::shared_ptr<znItem>>& neighbours,
                                      int* skipped = nullptr);
  std::shared_ptr<znItem> LoadPolygonWithSegments(
      const std::vector<znPolygonSideRecord>& sides,
      const std::vector<std::shared_ptr<znItem>>& neighbours, int* skipped = nullptr);
  // From the engine's flagged path, drawn below the live given items.
  std::shared_ptr<znItem> AddPolygon(const std::vector<znItemHandle>& items);
  // About the centre through the radius point with the count of sides; the reader gives the
  // stored vertices, the highest index and whether the closing side exists. Its vertices and
  // sides become point and segment items.
  std::shared_ptr<znItem> AddNGon(const znItemHandle& centre, const znItemHandle& radiusPoint,
                                  const SymScalar& count,
                                  const std::vector<znItemHandle>& vertices = {},
                                  std::int32_t maxIndex = 0, std::int32_t maxVertex = 0,
                                  bool lastSegment = false);

  // Items made without a step of their own (znDocMadeItems.cpp). The axis of the value (1 the
  // line X=0, 0 the line Y=0), made on the line a x + b y + c = 0 when the document has none;
  // empty for another value or a line the engine cannot make. Never marks the document
  // modified.
  class FindEquivalentAxisVisitor;
  std::shared_ptr<znItem> EnsureAxis(const ZQReal& a, const ZQReal& b, const ZQReal& c,
                                     std::int32_t axis);
  // Boxes (znDocAddBox.cpp), each on a new null object, marking the document modified. The
  // reader's picture always joins (its reason tells why it shows a blank or nothing); a pasted
  // or file picture the image cache refuses adds nothing and the user is told why. A text whose
  // HTML is refused joins empty (converted false).
  std::shared_ptr<znItem> AddPicture(const znPictureSettings& settings, wxString* reason = nullptr);
  std::shared_ptr<znItem> AddPastedPicture(const znPictureSettings& settings, const wxImage& image);
  std::shared_ptr<znItem> AddPictureFromFile(const znPictureSettings& settings,
                                             const wxString& file);
  std::shared_ptr<znItem> AddPlotBox(const znBoxSettings& settings, std::int32_t kind,
                                     const std::shared_ptr<znPlotData>& data, std::int32_t options);
  std::shared_ptr<znItem> AddTableBox(const znBoxSettings& settings, std::int32_t kind,
                                      const std::shared_ptr<znPlotData>& data);
  std::shared_ptr<znItem> AddText(const znTextSettings& settings, bool* converted = nullptr);
  // Each live, explicit pair of the two lists, walked side by side to the shorter's end, is
  // told to the engine as object and image under the transformation; whether any was.
  bool InsertImagePairs(const znCreationRecords& first, const znCreationRecords& second,
                        const gobject_ptr& transform);
  // The reader's transform: added to the items when a pair of its lists was told.
  bool AddTransformItem(const std::shared_ptr<znItem>& transform, const gobject_ptr& object,
                        const znCreationRecords& sources, const znCreationRecords& images);
  // The engine makes the images of the flagged objects; each becomes an item of the transform.
  void ApplyTransform(const gobject_ptr& transform, const std::shared_ptr<znTransform>& item);
  // The listed items' objects flagged, then the transform item's transformation applied.
  void ApplyTransformToItems(const znItemHandle& transform, const std::vector<znItemHandle>& items);
  // The image's point item and its label, styled as the source point's label when it has one.
  std::shared_ptr<znItem> AddImagePoint(const gobject_ptr& object,
                                        const std::shared_ptr<znItem>& source);
  // Modes 1, 3 and 5: r's point nearest the base; 4: where r and s cross as lines, inside the
  // region; otherwise (or without the objects) the base.
  static s_point SnapPoint(const s_point& base, const s_region& region, int mode, const gobject* r,
                           const gobject* s);

  // The drawing tools' points (znDocAddPointOnObjects.cpp). A point at the position (a hidden
  // one within the tolerance reused) with its label, incident with each object given; two
  // straight objects that already meet in a shown point give that point, two parallel ones
  // only the first incidence. One "Add Point" step; `made`, when given, tells whether a new
  // point item was made.
  std::shared_ptr<znItem> AddPointOnObjects(const s_point& position, const gobject_ptr& first,
                                            const gobject_ptr& second, const ZQReal& tolerance,
                                            bool* made = nullptr);
  // The point's name label at zero offset, unless it has one.
  void AddPointLabel(const std::shared_ptr<znItem>& point);
  // An incidence of a point with a line or curve over an edge of its own, neither in the
  // engine nor in the document; empty for any other pair.
  std::shared_ptr<znItem> MakeTempIncidence(const znItemHandle& a, const znItemHandle& b,
                                            const s_line& line);
  // The first shown point lying in the region; empty when none.
  znItemHandle FindPointInRegion(const s_region& region);

  // ---- Curves and formulas (znDocAddLocus.cpp, znDocAddArc.cpp,
  // znDocAddCurveApproximation.cpp, znDocAddFormula.cpp, znDocAddFunctionEquation.cpp).
  // Each is one step, stored only when the figure changed.
  class FindEquivalentLocusVisitor;
  // The curve a point traces, or that a line's family touches, as the variable runs between
  // the ends; a circle gives the envelopes of both branches and answers branch 1's. An equal
  // locus is shown and takes the new range. With adjustRange the variable's bounds become the
  // range. Ends that are not finite are refused.
  std::shared_ptr<znItem> AddLocus(const znItemHandle& traced, const SymScalar& variable,
                                   const ZQReal& start, const ZQReal& end, bool adjustRange);
  // One branch (0 or 1) of a circle's envelope; an equal one takes the range only with update.
  std::shared_ptr<znItem> AddLocusCurve(const znItemHandle& traced, const SymScalar& variable,
                                        std::int32_t branch, const ZQReal& start, const ZQReal& end,
                                        bool update);
  // The arc of a circle or conic between two points, each made at its parameter when not
  // given; the curve keeps its visibility. The whole turn ends where it starts, on one point.
  std::shared_ptr<znItem> AddArc(const znItemHandle& circle, const ZQReal& start, const ZQReal& end,
                                 std::shared_ptr<znItem> startPoint,
                                 std::shared_ptr<znItem> endPoint, bool wholeTurn = false);
  // Control points along the curve between two points (each made at its parameter when not
  // given; the same point closes the chain), with their point and segment items.
  std::shared_ptr<znItem> AddCurveApproximation(const znItemHandle& curve, const ZQReal& start,
                                                const ZQReal& end, const SymScalar& count,
                                                std::shared_ptr<znItem> startPoint,
                                                std::shared_ptr<znItem> endPoint);
  // The reader's: the stored points bound in order (an open chain's last point is its end),
  // the closing flag and the highest and allocated control-point indexes as stored. A point
  // list with a gone or non-point entry is refused.
  std::shared_ptr<znItem> LoadCurveApproximation(const znItemHandle& curve, const SymScalar& count,
                                                 const std::vector<znItemHandle>& points,
                                                 bool closed, std::int32_t highest,
                                                 std::int32_t allocated);
  // A formula at a page position with its result, bound to a null object of the engine. The
  // reader passes its own parse of the stored formula; otherwise the layout is read, and one
  // that does not read is refused. Null settings take the saved preferences.
  std::shared_ptr<znItem> AddExpression(const s_point& position, const MUIObjectPtr& formula,
                                        int mode, const znValuePtr* saved,
                                        const znResultSettings* settings,
                                        const SymExpression* parsed = nullptr);
  std::shared_ptr<znItem> AddAnnotationExpression(const s_point& position,
                                                  const MUIObjectPtr& formula);
  // A function graph of the request's form; a refused graph, an unknown form or a domain end
  // that is not finite adds nothing and stores no step.
  std::shared_ptr<znItem> AddFunction(const znFunctionRequest& request);
  // Form 0 y = value, 1 r = value (a scalar), 2 (x, y) = value (a vector or point). On success
  // the caller's value is replaced by the stored one, in the graph's own X or T.
  std::shared_ptr<znItem> AddFunctionEquationConstraint(const znItemHandle& function,
                                                        znValuePtr& value, int form);

  // ---- Constructions (znDocAddConstruction.cpp, edit/znDocAddTransform.cpp,
  // znDocAddIntersection.cpp, znDocAddTangentToCurve.cpp): a free point or line tied down by
  // ordinary constraints in one step, with result updates suspended meanwhile and refreshed
  // once by the solve that ends it; what a refused construction made leaves again.
  class FindEquivalentTransformVisitor;
  class FindEquivalentIntersectionVisitor;
  // The midpoint constraint on a new point.
  std::shared_ptr<znItem> AddMidpoint(const znItemHandle& a, const znItemHandle& b);
  // A new line through the point: the perpendicular constraint is the answer (shown), the new
  // parallel line the other's.
  std::shared_ptr<znItem> AddPerpendicularLine(const znItemHandle& line, const znItemHandle& point);
  std::shared_ptr<znItem> AddParallelLine(const znItemHandle& line, const znItemHandle& point);
  std::shared_ptr<znItem> AddPerpendicularBisector(const znItemHandle& a, const znItemHandle& b);
  // Kind 0 rotation, 1 dilation (the value a scalar), 2 translation, 3 reflection, inside the
  // caller's step; the listed items get their images. An existing translation by the vector or
  // reflection in the line makes the images instead, and the answer is empty.
  std::shared_ptr<znItem> AddTransform(const std::vector<znItemHandle>& items,
                                       const znItemHandle& definition, const znValuePtr& value,
                                       int kind);
  // The same, each as a step named as its tool; a rotation's angle is marked as an angle.
  std::shared_ptr<znItem> AddRotation(const std::vector<znItemHandle>& items,
                                      const znItemHandle& centre, const znValuePtr& angle);
  std::shared_ptr<znItem> AddDilation(const std::vector<znItemHandle>& items,
                                      const znItemHandle& centre, const znValuePtr& factor);
  std::shared_ptr<znItem> AddTranslation(const std::vector<znItemHandle>& items,
                                         const znItemHandle& vector);
  std::shared_ptr<znItem> AddReflection(const std::vector<znItemHandle>& items,
                                        const znItemHandle& mirror);
  // Points on both curves (two circles, a circle or conic and a line, two lines) near the
  // crossings not marked yet, each incident to both; the last point made, or empty.
  std::shared_ptr<znItem> AddIntersection(const znItemHandle& a, const znItemHandle& b);
  std::shared_ptr<znItem> AddCircleCircleIntersection(const std::shared_ptr<znCircle>& c1,
                                                      const std::shared_ptr<znCircle>& c2,
                                                      const znItemHandle& a, const znItemHandle& b);
  std::shared_ptr<znItem> AddCircleLineIntersection(const std::shared_ptr<znCircle>& circle,
                                                    const std::shared_ptr<znLine>& line,
                                                    const znItemHandle& a, const znItemHandle& b);
  std::shared_ptr<znItem> AddConicLineIntersection(const std::shared_ptr<znConic>& conic,
                                                   const std::shared_ptr<znLine>& line,
                                                   const znItemHandle& a, const znItemHandle& b);
  std::shared_ptr<znItem> AddLineLineIntersection(const std::shared_ptr<znLine>& l1,
                                                  const std::shared_ptr<znLine>& l2,
                                                  const znItemHandle& a, const znItemHandle& b);
  // With one crossing marked, only the position away from it.
  std::shared_ptr<znItem> AddTwoIntersections(const s_point& p1, const s_point& p2,
                                              const znItemHandle& a, const znItemHandle& b);
  // Fewer crossings are marked than the two objects can have.
  bool CanAddIntersection(const gobject_ptr& a, const gobject_ptr& b);
  // Whether joining the point to the line or circle would make a second item of a crossing
  // that already has one: a line or circle the point lies on has no crossing with it left
  // (znDocSelectionCapabilities.cpp).
  bool WouldDuplicateIntersection(const gobject_ptr& point, const gobject_ptr& curve);
  // The tangent line of a circle, conic or curve at the point; without a point one is placed
  // on the curve and handed back through the argument.
  std::shared_ptr<znItem> AddTangentToCurve(const znItemHandle& curve,
                                            std::shared_ptr<znItem>& point);

  // ---- Mechanics (znDocMechanicsModel.cpp, znDocAddMechanics.cpp,
  // znDocResultantAcceleration.cpp). The model of the figure's mechanics objects, made for the
  // engine at the first mechanics add and dropped with it; null before.
  MechanicsModel* GetMechanicsModel() const { return mechanicsModel.get(); }
  // Null only without an engine.
  MechanicsModel* EnsureMechanicsModel();
  // The object leaves the model alone (the engine never held it); false when the model does
  // not hold it.
  bool RemoveMechanicsObject(const gobject_ptr& object);
  // Every mechanics result is computed again from the model, the real ones at once.
  void RecomputeResultantAccelerations();
  // An object the engine removed takes the mechanics objects that act on it, and their items.
  void NotifyMechanics(gobject& object);
  // The inputs: each makes its mechanics object on the item's object, registers it with the
  // model and wraps it in an item, as one step named after the add. A value of the wrong form
  // (a vector for a mass, a scalar for a force on a point) or an item of the wrong kind is
  // refused before anything is made.
  std::shared_ptr<znItem> AddMass(const znItemHandle& point, const znValuePtr& value);
  std::shared_ptr<znItem> AddMoment(const znItemHandle& line, const znValuePtr& value);
  // A motor on a scalar coordinate (distance, radius, ratio, angle, direction), an applied
  // velocity on a coordinate pair (coordinates, vector coefficients).
  std::shared_ptr<znItem> AddVelocityAcceleration(const znItemHandle& constraint,
                                                  const znValuePtr& velocity,
                                                  const znValuePtr& acceleration);
  // A force vector on a point, a magnitude along a vector item.
  std::shared_ptr<znItem> AddAppliedForce(const znItemHandle& item, const znValuePtr& value);
  // Friction on a point: the scalar is the friction law, in the model's speed symbol.
  std::shared_ptr<znItem> AddFrictionForce(const znItemHandle& point, const znValuePtr& value);
  std::shared_ptr<znItem> AddAppliedTorque(const znItemHandle& line, const znValuePtr& value);
  // Between two points a linear one, between two lines a rotational one in the angle nearest
  // the mouse.
  std::shared_ptr<znItem> AddSpringDamperActuator(const znItemHandle& a, const znItemHandle& b,
                                                  const znSpringDamperActuatorParams& params);
  // The inputs already on an object or pair, as the selection capabilities ask
  // (znDocFindEquivalentMechanicsInputVisitor.h).
  class FindEquivalentAppliedTorqueVisitor;
  class FindEquivalentMassVisitor;
  class FindEquivalentMomentVisitor;
  class FindEquivalentSpringDamperActuatorVisitor;
  class FindEquivalentVelocityAccelerationVisitor;
  // The equations of motion in a box at the device position. A saved value, when given, is the
  // first value; null settings take the defaults.
  std::shared_ptr<znItem> AddDifferentialEquation(double x, double y, std::int32_t order,
                                                  const znValuePtr* saved,
                                                  const znResultSettings* settings, bool stale);
  // The first differential equation in priority order; empty when there is none.
  znItemHandle FindDifferentialEquations();
  // Whether some velocity-acceleration measure shows exact results.
  bool HaveSymbolicAccelerations();
  // Mechanics values in place (znDocSetMechanicsValue.cpp): written into the object, the model
  // rebuilt, one step named after the operation even for the value already held. A value of
  // the wrong form, or an item the document does not hold, is refused with no step.
  bool SetAppliedForceValue(const znItemHandle& item, const SymExpression& value, bool updateViews);
  bool SetAppliedTorqueValue(const znItemHandle& item, const SymExpression& value,
                             bool updateViews);
  bool SetMassValue(const znItemHandle& item, const SymExpression& value, bool updateViews);
  bool SetMomentValue(const znItemHandle& item, const SymExpression& value, bool updateViews);
  // The present parts' values, then the three flags.
  bool SetSpringDamperActuatorValues(const znItemHandle& item,
                                     const znSpringDamperActuatorParams& params, bool updateViews);
  bool SetVelocityAccelerationValues(const znItemHandle& item, const SymExpression& velocity,
                                     const SymExpression& acceleration, bool updateViews);
  // The reaction measures, as the other measures' adds: the equal measure is shown and
  // answered; a new one is one step. The pin's item must be a point.
  class FindEquivalentPinReactionVisitor;
  class FindEquivalentReactionForceVisitor;
  std::shared_ptr<znItem> AddPinReactionMeasure(const znItemHandle& pin, const znItemHandle& body,
                                                int mode, const znValuePtr* saved,
                                                const znResultSettings* settings, bool stale);
  std::shared_ptr<znItem> AddReactionForceMeasure(const znItemHandle& constraint, int mode,
                                                  const znValuePtr* saved,
                                                  const znResultSettings* settings, bool stale);
  // The velocity and acceleration of the item's quantity; the selection is cleared. A saved
  // value is the velocity's, a saved second value the acceleration's: each one missing is
  // derived again.
  class FindEquivalentVelocityAccelerationMeasureVisitor;
  std::shared_ptr<znItem> AddVelocityAccelerationMeasure(const znItemHandle& item, int mode,
                                                         const znValuePtr* saved,
                                                         const znResultSettings* settings,
                                                         bool stale,
                                                         const znValuePtr* savedSecond = nullptr);
  // The items traced while the parameter runs from start to end in the steps, as an envelope
  // (znDocTrace.cpp); the same items under the same parameter give their envelope, shown. With
  // setVariableRange the parameter's variable ranges over the two ends, the smaller first.
  class FindEquivalentEnvelopeVisitor;
  std::shared_ptr<znItem> AddTrace(const SymScalar& parameter, const ZQReal& start,
                                   const ZQReal& end, const ZQReal& steps,
                                   const std::list<znItemHandle>& items, bool setVariableRange);
  // Nothing for an empty selection.
  std::shared_ptr<znItem> AddTraceOfSelection(const SymScalar& parameter, const ZQReal& start,
                                              const ZQReal& end, const ZQReal& steps,
                                              bool setVariableRange);
  // Freed constraints. Type 0 symbolic, 1 real. An existing acceleration of the same type is
  // shown (with default settings when it was hidden); one of the other type leaves for good
  // first.
  class FindEquivalentResultantAccelerationVisitor;
  std::shared_ptr<znItem> AddResultantAcceleration(const znItemHandle& constraint, int type,
                                                   const znValuePtr& value, const wxString* name,
                                                   bool paste, bool visible);
  // The selected constraints freed (hidden accelerations, real), as one step; none stored for
  // an empty selection.
  void FreeConstraints();
  // The selected constraints' accelerations removed for good with their free coordinates; no
  // step when none had one.
  void PreventConstraintsFromAccelerating();

  znAppletSettings appletSettings;
  znHtmlSettings htmlSettings;
  std::int32_t documentType = 0;
  std::unique_ptr<ItemSet> itemSet;
  std::unique_ptr<znResultRegistry> resultRegistry;
  std::unique_ptr<SymFigureEngine> engine;
  wxPageSetupDialogDataEx pageSetup;
  std::int32_t suspendCount = 0;
  // The last code the engine gave while updates were suspended, -1 for none: handled once when
  // the suspension ends.
  std::int32_t suspendedVariablesCode = -1;
  std::int32_t undoLevel = 0;
  bool baseSnapshotStored = false;
  // The items marked by AwaitFirstPlace, some perhaps gone or placed since.
  std::vector<znItemHandle> firstPlaces;
  wxString pendingCommandName;
  bool rollBackRequested = false;
  std::int32_t resolveLevel = 0;
  std::int32_t addLevel = 0;
  bool resultsDirty = false;
  // The results added since the last update of results; the next resolve evaluates them.
  std::vector<znItemHandle> addedResults;
  // The plain path of result adds: every result evaluated again, as after any other change (the
  // twin tests compare the two).
  bool evaluateAllOnResultAdd = false;
  bool resultsSuspended = false;
  bool loading = false;
  bool replacingItems = false;
  std::weak_ptr<znDocItemRemover> itemRemover;
  std::shared_ptr<BackgroundEvaluateHandler> evaluateHandler;
  std::shared_ptr<SelectionList> selection;
  std::shared_ptr<ResultManager> resultManager;
  bool capabilitiesStale = true;
  znSelectionCapabilities capabilities;
  std::size_t capabilityItemCount = 0;
  std::int32_t capabilitySolveCount = -1;
  s_point mousePosition = s_point(0, 0);
  std::shared_ptr<znDocConstraintAddedReport> pendingReport;
  std::shared_ptr<znDocConstraintAddedReport> conflictReport;
  // The report last taken by a view, which may outlive the document.
  std::weak_ptr<znDocConstraintAddedReport> handedReport;
  // The managers in notification order; the document's own are made with it
  // (znDocItemManagers.cpp), and each of those is also reached directly.
  std::vector<znItemManager*> itemManagers;
  std::vector<std::unique_ptr<znItemManager>> ownedManagers;
  znCongruenceConstraintManager* congruenceManager = nullptr;
  znParallelConstraintManager* parallelManager = nullptr;
  znTransformConstraintManager* transformManager = nullptr;
  znPermanentItemManager* permanentManager = nullptr;
  znAxesManager* axesManager = nullptr;
  std::int32_t documentId = 0;
  // While set, told of each object the engine makes by itself (the n-gon add's capture).
  std::function<void(const gobject_ptr& owner, const gobject_ptr& created)> creationCapture;
  // The texts printed above and below the figure's pages.
  wxString headerText;
  wxString footerText;
  znVariableContainer variables;
  znFunctionContainer functions;
  // Relations switched off by the conflict resolution, until the editing operations switch
  // them on again.
  std::set<const gobject*> disabledRelations;
  // The relations the conflict resolution took out of the graph to try the figure without them,
  // and the constraints found in conflict.
  znDocConflictRelaxation conflictRelaxation;

  // Declared after the engine, so that it goes first: it holds the engine.
  std::unique_ptr<MechanicsModel> mechanicsModel;
  // While set, a removed resultant acceleration leaves for good instead of being hidden.
  bool finalRemoval = false;
  // The figure the last restore replaced, kept for a restore of the same text; opening a file,
  // emptying the history and the document's end drop it.
  std::unique_ptr<znDocFigureAside> figureAside;

  // What the edit operations are given of the document: one adaptor, made at the first use,
  // seen by each operation as the narrow context it asks for.
  znEditValueContext& ValueEditContext();
  znEditRemovalContext& RemovalEditContext();
  znEditRelaxationContext& RelaxationEditContext();
  znEditAddContext& AddEditContext();
  znEditOutputContext& OutputEditContext();

  // The names of the steps stored, oldest first, and how often the figure was solved.
  std::vector<wxString> storedSteps;
  std::int32_t solveCount = 0;

 private:
  void CreateItemManagers();
  znDocEditContext& EditContext();
  // Shared, so that the files that destroy the document need not know the adaptor's class.
  std::shared_ptr<znDocEditContext> editContext_;
  // The selection serial when a walk last cleared every item; ~0 before the first.
  std::uint64_t clearedAtMark_ = ~std::uint64_t(0);
  // The save itself: the file replaced whole or not at all.
  bool DoSaveDocument(const wxString& file) override;
  wxDECLARE_DYNAMIC_CLASS(znDoc);
};
