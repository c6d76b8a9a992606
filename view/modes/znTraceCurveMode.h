// The trace tool's base: the user presses on a circle, conic or curve and follows it with the
// pointer; the stretch between the two ends goes to the subclass, which makes its item from it.
#pragma once

#include <list>
#include <memory>

#include "engine/core/ZQReal.h"
#include "view/modes/znDrawPointMode.h"
#include "view/modes/znModeHost.h"

class znTraceCurveMode : public znDrawPointMode {
 public:
  // How a traced curve's parameter runs: the kinds of curve the trace tells apart.
  enum CurveKind : int {
    kCircle = 0,
    kEllipse = 1,
    kParabola = 2,
    kHyperbola = 3,
    // Parametric curves, polar functions, loci and envelopes.
    kParametric = 5,
    kFunctionGraph = 6,
  };

  explicit znTraceCurveMode(znModeHost* owner);
  ~znTraceCurveMode() override;

  bool TracksMouse() override { return !dragging; }
  void OnUndo(wxCommandEvent& event) override;
  void OnMouse(wxMouseEvent& event) override;
  wxString GetPrompt() override;
  void DrawOverlay(tqDC* dc, znViewGeometry* geometry) override;
  int GetModeId() override { return kTraceCurveModeId; }
  void Cancel() override;
  void OnEnd() override { Cancel(); }
  void OnLeftDown(wxMouseEvent& event) override;
  void OnLeftUp(wxMouseEvent& event) override;
  // The subclass's item from the stretch S to E of the curve; whole is true when the trace
  // ended where it started.
  virtual void CreateFromTrace(const znItemHandle& traced, const ZQReal& start, const ZQReal& end,
                               bool whole, const std::shared_ptr<znItem>& startAt,
                               const std::shared_ptr<znItem>& endAt) = 0;

  // A shown or hidden circle, conic (but a line pair) or curve.
  static bool IsTraceable(const znItemHandle& item);
  void SetCurve(const znItemHandle& item);
  // The curve's engine object when it is one the trace follows.
  gobject_ptr GetCurveObject() const;
  // The point moved onto the curve, and its parameter there; nothing without a curve.
  void ProjectOnCurve(s_point& point, ZQReal& parameter) const;
  // The last point item among the targets.
  static znItemHandle FindPointItem(const znModeHost::TargetList& targets);
  // At a point where several candidates meet, the trace follows the one under the pointer.
  void UpdateCurveChoice(const wxPoint& device);
  // Whether a press at the device point would start a trace.
  bool TraceableUnder(const wxPoint& device) const;
  void FinishTrace();
  // The traced stretch in the selection's colour, wider than the curve.
  void DrawTrace(tqDC* dc);
  // The largest parameter step between two events that is still a move along a closed curve
  // and not a pass across its parameter's end; 0 for an open curve.
  static double WrapThreshold(int curveKind);

  bool dragging = false;
  s_point startPosition = s_point(0, 0);
  // The former rubber point at the start; empty while no trace runs.
  gobject_ptr startPoint;
  bool finishing = false;
  std::list<znItemHandle> candidates;
  znItemHandle curve;
  int curveKind = kCircle;
  ZQReal startParameter = ZQReal(0);
  ZQReal endParameter = ZQReal(0);
  // Closed curves: the stretch runs from the end back to the start.
  bool reversed = false;
  znItemHandle startItem;
  znItemHandle endItem;
  // The pointer is on a curve a trace can start on (kept while no trace runs).
  bool overCurve = false;
};
