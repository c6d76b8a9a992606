// The vector tool: the segment tool's gestures, making a vector from the start point to the end.
#pragma once

#include "view/modes/znDrawLineMode.h"

class znDrawVectorMode : public znDrawLineMode {
 public:
  explicit znDrawVectorMode(znModeHost* owner);
  ~znDrawVectorMode() override;

  wxString GetPrompt() override;
  void DrawOverlay(tqDC* dc, znViewGeometry* geometry) override;
  int GetModeId() override { return kDrawVectorModeId; }

  bool CreateVector(wxMouseEvent& event) { return CreateSegment(event); }

  std::shared_ptr<znItem> lastVector;

 protected:
  gobject_ptr MakePreview(gobject* start, gobject* end) override;
  std::shared_ptr<znItem> AddStraightItem(const znItemHandle& start,
                                          const znItemHandle& end) override;
  wxString GetCommandName() override;
};
