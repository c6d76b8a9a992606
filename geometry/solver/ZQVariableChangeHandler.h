// The document's handler of changed variable values.
#pragma once

class ZQVariableChangeHandler {
 public:
  virtual ~ZQVariableChangeHandler() = default;
  // The values of the user's variables changed: the document refreshes what shows them.
  virtual void variables_changed() = 0;
};
