// The scoped recording of one item's shapes.
#include "view/znExtentRecordingScope.h"

#include "render/drawing/tqDC.h"
#include "view/znItemExtentStore.h"

znExtentRecordingScope::znExtentRecordingScope(tqDC* dc, znItemExtentStore* store,
                                               znItemHandle item, bool record, int key,
                                               int rankFloor)
    : dc_(dc),
      store_(store),
      item_(std::move(item)),
      record_(record && dc != nullptr),
      rankFloor_(rankFloor) {
  if (record_) dc_->BeginExtentRecording(key);
}

znExtentRecordingScope::~znExtentRecordingScope() {
  if (!record_) return;
  // The context's next recording starts by emptying the recorder, so the store may take it.
  if (dc_->EndExtentRecording() == 0 && store_)
    store_->Take(item_, dc_->GetExtentRecorder(), rankFloor_);
}
