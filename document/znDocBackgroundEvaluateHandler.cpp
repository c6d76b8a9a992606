// The document's receiver of background results.
#include "document/znDocBackgroundEvaluateHandler.h"

#include <wx/event.h>

#include "document/znResultChangedEvent.h"

void znDocBackgroundEvaluateHandler::OnResult(std::int32_t serial, std::int32_t state,
                                              znValueSnapshot value) {
  const std::lock_guard<std::mutex> hold(lock_);
  if (!document_) return;
  // The queue takes the event; the GUI thread handles it later.
  wxQueueEvent(document_, new znResultChangedEvent(serial, state, std::move(value)));
}

void znDocBackgroundEvaluateHandler::Detach() {
  const std::lock_guard<std::mutex> hold(lock_);
  document_ = nullptr;
}
