// The document's receiver of background results: queues each as an event to the document.
#pragma once

#include <mutex>

#include "document/results/znResultHandler.h"

class wxEvtHandler;

// Shared with the evaluators of the document's items, so it may outlive the document: the
// document detaches itself when it goes, and a result told afterwards reaches no one.
class znDocBackgroundEvaluateHandler : public znResultHandler {
 public:
  explicit znDocBackgroundEvaluateHandler(wxEvtHandler* document) : document_(document) {}

  // On the evaluation thread.
  void OnResult(std::int32_t serial, std::int32_t state, znValueSnapshot value) override;
  // The value's user variables that the figure holds become the figure's variable nodes.
  void BindInputs(const znValuePtr& value) override;
  // On the GUI thread, before the document goes.
  void Detach();

 private:
  std::mutex lock_;
  wxEvtHandler* document_;
};
