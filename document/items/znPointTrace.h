// The trace of a point: the curve through the positions its point took while the figure was
// dragged or animated.
#pragma once

#include "document/items/znAttachedItem.h"
#include "document/items/znPointTraceRecord.h"
#include "document/items/znSelectionMark.h"

class znPointTrace : public znAttachedItem {
 public:
  // The handle is the engine object the trace is bound to; parent 0, the traced point, is set
  // by the operation that makes the trace.
  explicit znPointTrace(const gobject_ptr& object);
  ~znPointTrace() override;

  void Accept(znItemVisitor& visitor, const znItemHandle& self) override;
  int GetDisplayCategory() const override { return 18; }
  wxString GetTypeName() const override;
  bool IsSelected() const override { return selected; }
  void SetSelected(bool value) override { selected = value; }
  gobject_ptr GetGeometry() const override { return object_; }
  // Takes any engine object; a null one is refused.
  bool ReplaceGeometry(const gobject_ptr& object) override;

  // Parent 0's graph object when it is a point; null otherwise.
  gobject* GetTracedPointObject() const;
  // The traced point's position; the origin without one.
  s_point GetTracedPosition() const;
  // Before the trace is removed: the traced point's trace property is switched off (and so
  // marked as set).
  void ClearPointTraceFlag();

  znSelectionFlag selected;
  znPointTraceRecord record;

 private:
  gobject_ptr object_;
};
