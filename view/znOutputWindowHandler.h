// The callbacks through which the output window talks back to its drawing view; shared by the
// view and the window, each doing nothing once the view is gone.
#pragma once

#include "document/items/znItem.h"

class znDrawView;

class znOutputWindowHandler {
 public:
  explicit znOutputWindowHandler(znDrawView* owner) : view(owner) {}
  // Exactly the item selected, the current mode's pending work ended.
  void OnResultActivated(const znItemHandle& item);
  // The selection cleared and the current mode ended.
  void OnRefresh();
  void OnOutputWindowHidden();
  void OnOutputWindowShown();

  // Cleared by the view as it goes.
  znDrawView* view;

 private:
  void SendOutputCommand(int shown);
};
