// The ellipse and hyperbola tools: a central conic from its two foci and a point on it, given by
// three clicks or by a drag from the second focus, as one step that holds the conic with its
// points, or nothing.
#pragma once

#include <memory>

#include "view/modes/znDrawPointMode.h"

class znDrawCentralConicMode : public znDrawPointMode {
 public:
  // The conic's kind: 0 an ellipse, 1 a hyperbola.
  znDrawCentralConicMode(znModeHost* owner, int conicKind);
  ~znDrawCentralConicMode() override;

  bool TracksMouse() override { return true; }
  void OnUndo(wxCommandEvent& event) override;
  void OnMouse(wxMouseEvent& event) override;
  wxString GetPrompt() override;
  void DrawOverlay(tqDC* dc, znViewGeometry* geometry) override;
  int GetModeId() override;
  void Cancel() override;
  void OnEnd() override { Cancel(); }
  void OnLeftDown(wxMouseEvent& event) override;
  void OnLeftUp(wxMouseEvent& event) override;

  // The conic through the pointer; false when the pending foci are kept or nothing was made,
  // and then the figure is as it was before.
  bool CreateConic(wxMouseEvent& event);

  s_point firstPosition = s_point(0, 0);
  s_point secondPosition = s_point(0, 0);
  // Through the rubber point once both foci are placed.
  gobject_ptr previewConic;
  // From the first focus to the rubber point while only it is placed.
  gobject_ptr previewSegment;
  gobject_ptr firstFocus;
  gobject_ptr secondFocus;
  const int kind;
  std::shared_ptr<znItem> lastConic;

 protected:
  // What the gesture makes of its three points; a test refuses it.
  virtual std::shared_ptr<znItem> AddConicItem(const znItemHandle& first,
                                               const znItemHandle& second,
                                               const znItemHandle& third);

 private:
  // Whether the pointer is far enough from both foci to finish there.
  bool BeyondFoci(const wxMouseEvent& event) const;
  // The segment from the first focus in the default look of a conic's construction line.
  void DrawSegmentPreview(tqDC* dc);
};
