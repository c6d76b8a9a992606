// The curve-approximation tool: the traced stretch of a curve becomes a chain of control points
// along it, five to start with, whose count the user edits at once.
#pragma once

#include "view/modes/znTraceCurveMode.h"

class znDrawCurveApproximationMode : public znTraceCurveMode {
 public:
  explicit znDrawCurveApproximationMode(znModeHost* owner);
  ~znDrawCurveApproximationMode() override;

  wxString GetPrompt() override;
  int GetModeId() override { return kDrawCurveApproximationModeId; }
  void CreateFromTrace(const znItemHandle& traced, const ZQReal& start, const ZQReal& end,
                       bool whole, const std::shared_ptr<znItem>& startAt,
                       const std::shared_ptr<znItem>& endAt) override;

  std::shared_ptr<znItem> lastApproximation;
};
