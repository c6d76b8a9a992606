// The arc tool: the traced stretch of a circle or conic becomes an arc between its end points.
#pragma once

#include "view/modes/znTraceCurveMode.h"

class znDrawArcMode : public znTraceCurveMode {
 public:
  explicit znDrawArcMode(znModeHost* owner);
  ~znDrawArcMode() override;

  wxString GetPrompt() override;
  int GetModeId() override { return kDrawArcModeId; }
  void CreateFromTrace(const znItemHandle& traced, const ZQReal& start, const ZQReal& end,
                       bool whole, const std::shared_ptr<znItem>& startAt,
                       const std::shared_ptr<znItem>& endAt) override;

  std::shared_ptr<znItem> lastArc;
};
