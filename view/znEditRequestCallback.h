// The end of a plain text field opened for an edit request: Enter stores the text as the item's.
#pragma once

#include <memory>

#include "toolkit/wxTextEditInPlace.h"

class znDoc;
class znDocResolveConstraints;
class znDocUndo;
class znEditRequest;

class znEditRequestCallback : public wxTextEditInPlace::Callback {
 public:
  // The field holds the creating command's step and update lock, when given, until it ends.
  znEditRequestCallback(std::shared_ptr<znEditRequest> request, znDoc* document,
                        std::shared_ptr<znDocUndo> undo,
                        std::shared_ptr<znDocResolveConstraints> resolveScope);

  // Enter sets the item's text for every kind but labels (3) and annotations (5).
  void EditDone(wxTextEditInPlace* editor, int keyCode) override;
  // The edit ends without storing: the lock and the step go now, and a later end does nothing.
  void Abandon();

  std::shared_ptr<znEditRequest> request;
  znDoc* document;
  std::shared_ptr<znDocUndo> undo;
  std::shared_ptr<znDocResolveConstraints> resolveScope;
};
