// The dialogs a click on a function, a locus or an envelope opens, reached through this
// interface: the program installs the real dialogs, tests a fake that answers OK or Cancel.
#pragma once

#include <memory>

#include "document/znItemVisitor.h"

class znDoc;

class znCurveDialogs {
 public:
  virtual ~znCurveDialogs() = default;

  // Fills the function dialog from the item, shows it and applies it on OK in one undoable
  // step; `changed` says whether the figure changed. Answers whether it was applied.
  virtual bool EditFunction(znDoc* document, const znItemHandle& function, bool& changed) = 0;
  // Fills the locus dialog from the item (false at once when it cannot), shows it and applies
  // it on OK. Answers whether it was applied.
  virtual bool EditLocus(znDoc* document, const znItemHandle& locus) = 0;
  // Fills the envelope dialog from the item, shows it and applies it on OK in one undoable
  // step. Answers whether it was applied; false while the program has no such dialog.
  virtual bool EditEnvelope(znDoc* document, const znItemHandle& envelope);

  // The installed dialogs; null while none are.
  static znCurveDialogs* Get();
  // Installs dialogs (or none); answers those installed before.
  static std::unique_ptr<znCurveDialogs> Install(std::unique_ptr<znCurveDialogs> dialogs);
};
