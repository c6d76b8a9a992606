// What an interaction mode asks of the view that owns it: the document, the geometry, the
// canvas's pointer and cursor, picking and snapping, the mode stack, edits and the generators.
#pragma once

#include <list>
#include <memory>
#include <vector>

#include <wx/gdicmn.h>
#include <wx/string.h>

#include "document/items/znItemVisitor.h"
#include "engine/core/ZQReal.h"
#include "geometry/solver/gobject.h"
#include "render/renderers/znRendererRows.h"

class s_line;
class s_point;
class s_region;
class tqDC;
class wxCursor;
class wxDataObjectComposite;
class wxEvent;
class wxKeyEvent;
class wxObject;
class wxView;
class wxWindow;
class znDoc;
class znDocResolveConstraints;
class znDocUndo;
class znDrawViewMode;
class znEditRequest;
class znItem;
class znItemImage;
class znItemTarget;
class znViewGeometry;

class znModeHost {
 public:
  using ModeHandle = std::shared_ptr<znDrawViewMode>;
  using TargetList = std::list<std::shared_ptr<znItemTarget>>;
  // The snapping mask of a new point (see ClassifySnapTargets).
  static constexpr int kPlacementSnapMask = 127;

  virtual ~znModeHost();

  virtual znDoc* GetDoc() const = 0;
  // Printing and export override the canvas's geometry.
  virtual znViewGeometry* GetGeometry() const = 0;
  // Null once the window is gone.
  virtual wxWindow* GetCanvas() const = 0;
  // Invalidates the canvas; the next paint redraws the figure.
  virtual void OnUpdate(wxView* sender, wxObject* hint) = 0;
  virtual void AddPendingEvent(const wxEvent& event) = 0;
  virtual bool ControlDown() const = 0;
  virtual bool ShiftDown() const = 0;

  // The pointer, the focus, the cursor and the status bar.
  virtual bool CaptureMouse(bool force) = 0;
  virtual void ReleaseMouse(bool force) = 0;
  virtual void FocusCanvas() = 0;
  virtual void SetCanvasCursor(const wxCursor* cursor) = 0;
  virtual void ShowPointerPosition(const wxPoint& device) = 0;
  virtual void ShowModelPosition(const s_point& model) = 0;
  // The item's results listed in the output window when it shows them symbolically.
  virtual void AddItemResultsToOutput(const znItemHandle& item) = 0;
  // The main frame's input state (1 while an in-place edit runs); nothing without a frame.
  virtual void SetFrameInputState(int state) = 0;
  // The variables panel told the state of `kind` for the view's document.
  virtual void SetVariablesPanelState(int kind) = 0;
  // The main frame as a dialog's parent; null without one.
  virtual wxWindow* GetFrameWindow() const = 0;
  // The canvas rectangle the figure's points drew in at the last paint; empty when not known.
  virtual wxRect GetDrawnExtent() const { return wxRect(); }
  // The help book's page, through the main frame's help controller.
  virtual void DisplayHelp(const wxString& helpPage) = 0;

  // Drawing outside a paint.
  virtual std::shared_ptr<tqDC> CreateClientDC(bool useValueBuffers, bool useEnvelopeBuffers) = 0;
  virtual znItemImage* Renderer(znRendererKind kind) const = 0;
  virtual znItemImage* RendererFor(znItem& item) const = 0;
  virtual void DrawItemHighlight(tqDC& dc, const znItemHandle& item, znItemImage& renderer,
                                 const znItem* locked = nullptr) = 0;
  virtual void SetEnvelopesHiddenForDrag(bool hidden) = 0;
  virtual void SetShowHidden(bool show) = 0;
  virtual void UpdateScrollbars() = 0;
  virtual void ScaleGeometryToDeviceRect(const wxRect& r) = 0;
  virtual bool ZoomToDeviceRectIfValid(const wxRect& r) = 0;

  // Picking and snapping, from the shapes of the last paint.
  virtual std::shared_ptr<znItemTarget> PickTarget(const wxPoint& at, int half, int flags) = 0;
  virtual TargetList PickClosestTargets(const wxPoint& at, int size, int flags) = 0;
  virtual void SelectInRect(const wxRect& r, int mode) = 0;
  virtual int ClassifySnapTargets(const TargetList& targets, gobject_ptr& first,
                                  gobject_ptr& second, const s_region& region, int mask) const = 0;
  virtual s_point SnapPoint(const TargetList& targets, const s_point& at, const s_region& region,
                            s_line& snapLine, bool onCurves) = 0;
  virtual void HighlightSnapTargets(const TargetList& targets, const s_region& region,
                                    int mask) = 0;
  virtual void ClearSnapHighlight() = 0;
  virtual void PlaceNewPointLabel(const std::shared_ptr<znItem>& point,
                                  const s_point& position) = 0;
  virtual void DrawIncidenceToSelected(tqDC* dc, const std::shared_ptr<znItem>& preview,
                                       const s_line& line) = 0;

  // The mode stack; its front is the current mode.
  virtual ModeHandle CurrentMode() const = 0;
  // Whether the mode is on the stack, current or covered by others.
  virtual bool HoldsMode(const znDrawViewMode* mode) const { return CurrentMode().get() == mode; }
  virtual void PushMode(ModeHandle mode) = 0;
  // Requires a mode on the stack.
  virtual void PopMode() = 0;
  virtual void SetSelectMode() = 0;
  virtual void EndCurrentMode() = 0;
  // The lock of a running constraint-conflict resolution.
  virtual void SetResolvingConflict(bool resolving) = 0;
  virtual void SetConflictModeAlive(bool alive) = 0;

  // In-place edits.
  virtual bool StartTargetEdit(const std::shared_ptr<znEditRequest>& request,
                               const std::shared_ptr<znDocUndo>& undo,
                               const std::shared_ptr<znDocResolveConstraints>& resolveScope,
                               wxKeyEvent* typed, bool resetToSelect) = 0;
  virtual bool EditNewItem(const znItemHandle& item, const std::shared_ptr<znDocUndo>& undo,
                           const std::shared_ptr<znDocResolveConstraints>& resolveScope,
                           wxKeyEvent* typed, bool resetToSelect) = 0;

  // The generators the drawing and transformation modes arm, each run as one step and one solve.
  // The traced item made, null when none was made or an equal one was found.
  virtual std::shared_ptr<znItem> RunArcGenerator(const znItemHandle& curve, const ZQReal& start,
                                                  const ZQReal& end, bool whole,
                                                  const std::shared_ptr<znItem>& startAt,
                                                  const std::shared_ptr<znItem>& endAt) = 0;
  virtual std::shared_ptr<znItem> RunCurveApproximationGenerator(
      const znItemHandle& curve, const ZQReal& start, const ZQReal& end, bool whole,
      const std::shared_ptr<znItem>& startAt, const std::shared_ptr<znItem>& endAt) = 0;
  // Whether a new polygon was made; `polygon` is it then.
  virtual bool RunNgonGenerator(const znItemHandle& centre, const znItemHandle& vertex,
                                std::shared_ptr<znItem>& polygon) = 0;
  virtual void RunExpressionGenerator(const s_point& pagePosition, bool annotation) = 0;
  enum class Transform { Reflection, Rotation, Dilation, Translation };
  // The items mapped by the transform the defining item (mirror, centre or vector) gives.
  virtual void RunTransformGenerator(Transform kind, const znItemHandle& defining,
                                     const std::vector<znItemHandle>& items) = 0;

  // The exports of a region the export modes chose.
  virtual bool ExportImage(const wxString& file, int dpi, int type, wxDataObjectComposite* data,
                           const wxRect& rect) = 0;
  virtual bool ExportSVG(const wxString& file, const wxRect& rect, double dpi) = 0;
  virtual bool ExportEPS(const wxString& file, const wxRect& rect) = 0;
  virtual bool ExportEMF(const wxString& file, const wxRect& rect) = 0;
  virtual bool ExportApplet(const wxString& file, const wxString& pagePath, const wxRect& rect,
                            bool styleInline, const wxString& styleSheet, const wxString& script,
                            bool pageFlag) = 0;
  virtual bool ExportLuaApplet(const wxString& file, const wxRect& rect) = 0;
  virtual bool ExportWidget(const wxString& bundle, const wxRect& rect) = 0;
  // The page of the figure with the region, through the installed page writer.
  virtual bool ExportHtmlPage(const wxRect& /*rect*/) { return false; }
  virtual int ExportAnimation(const wxString& file, int dpi, int iterations, double fps,
                              const wxString& variableName, const wxRect& rect) = 0;
  virtual void CopyRegionToClipboard(const wxRect& rect) = 0;
};
