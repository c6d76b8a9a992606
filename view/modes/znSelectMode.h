// The select mode, the mode a view returns to: clicks with the modifier and smart-board rules,
// the marquee, the start of a drag, arrow-key nudges, edits started by double click or typing,
// the passing highlight of a selected item's parents, and the hidden system variables of the
// selected measurements drawn over the figure.
#pragma once

#include <memory>

#include <wx/gdicmn.h>

#include "document/items/znItemVisitor.h"
#include "view/modes/znDrawViewMode.h"
#include "view/modes/znItemParentHighlightOffTimer.h"
#include "view/modes/znModeId.h"

class znDoc;
class znDocUndo;
class znItemTarget;
class znSelectLineHelper;
class znSelectFunctionHelper;
class znSystemVariableHandler;

class znSelectMode : public znDrawViewMode {
 public:
  using ItemParentHiglightOffTimer = znItemParentHighlightOffTimer;
  using LineInfinite = znSelectLineHelper;
  using FunctionGraph = znSelectFunctionHelper;

  // A press and a release closer than this (in pixels) are a click.
  static constexpr int kDragThreshold = 3;
  // How long the parents of a selected item stay highlighted.
  static constexpr int kParentHighlightMs = 3000;
  // The display category whose defaults hold the smart-board setting.
  static constexpr int kSmartBoardCategory = 7;
  // The highlight mark of the parents.
  static constexpr int kParentHighlight = 20;

  explicit znSelectMode(znModeHost* owner);
  // An open nudge stores its step.
  ~znSelectMode() override;

  void OnIdle(wxIdleEvent& event) override;
  void OnKeyDown(wxKeyEvent& event) override;
  void OnKeyUp(wxKeyEvent& event) override;
  // Unconsumed characters go on to the view's Backspace and Delete handling.
  void OnKey(wxKeyEvent& event) override;
  void OnMouse(wxMouseEvent& event) override;
  wxString GetPrompt() override;
  void DrawOverlay(tqDC* dc, znViewGeometry* geometry) override;
  int GetModeId() override { return kSelectModeId; }
  // The smart-board setting is read again whenever the mode becomes current.
  void OnActivate() override;
  void OnDeactivate() override;
  void OnEnd() override;

  // The hidden items of the system variables in the selected measurements' results, drawn only
  // while the default result settings show system variables; whether anything was drawn.
  bool DrawSystemVariableOverlay(tqDC* dc, znViewGeometry* geometry);

  void SelectByTarget(const std::shared_ptr<znItemTarget>& target, const wxMouseEvent& event);
  void RememberClickPosition(const std::shared_ptr<znItemTarget>& target, const wxPoint& at);
  void AfterSelectionChange(znDoc* document, const wxPoint* at, bool fromClick);
  // Flags: bit 0 Control (inside only), bit 1 Shift, bit 2 the button is up (a final change).
  void SelectInMarquee(const wxPoint& corner, int flags);
  void UpdateMarquee(const wxPoint& at, const wxMouseEvent& event);
  // Forgets the hidden items and makes them again for the system variables of every selected
  // measurement's exact result.
  void UpdateSystemVariables(znDoc* document);

  std::shared_ptr<znItemTarget> pressTarget;
  bool clickPending = false;
  wxPoint pressPosition = wxPoint(0, 0);
  std::shared_ptr<LineInfinite> lineHelper;
  std::shared_ptr<FunctionGraph> functionHelper;
  bool functionHelperDragging = false;
  bool lineHelperDragging = false;
  bool marqueeActive = false;
  bool buttonPressed = false;
  bool afterDoubleClick = false;
  bool startingEdit = false;
  bool smartBoard = false;
  bool systemVariablesShown = false;
  wxPoint marqueeStart = wxPoint(0, 0);
  wxPoint marqueeCorner = wxPoint(0, 0);
  wxPoint lastPosition = wxPoint(0, 0);
  ItemParentHiglightOffTimer parentHighlightTimer;
  std::unique_ptr<znDocUndo> nudgeUndo;
  // Made with the first selection analysis.
  std::unique_ptr<znSystemVariableHandler> systemVariables;

 private:
  void OnLeftDown(wxMouseEvent& event);
  void OnLeftUp(wxMouseEvent& event);
  void OnDoubleClick(wxMouseEvent& event);
  void OnDragMotion(wxMouseEvent& event);
  // Whether a helper consumed the event.
  bool GiveToHelpers(wxMouseEvent& event);
  bool HelpersConsume(wxMouseEvent& event, bool dragMotion);
  void Nudge(int keyCode);
  void ReleaseHelpers();
};
