// What the document's item set, selection, undo scope and containers ask of the document that
// owns them, so that they build without the document's header.
#pragma once

#include <cstdint>

#include <wx/string.h>

#include "document/items/znItemDocument.h"

class figure_engine;
class function_array;
class znDocLabelIndex;

class znModelDocument : public znItemDocument {
 public:
  // The item bound to the object, the managers not asked.
  virtual znItemHandle FindOwnItem(const gobject* object) const = 0;
  // The engine as it stands, null before the first use; Engine() builds it.
  virtual figure_engine* CurrentEngine() const = 0;
  virtual figure_engine* Engine() = 0;

  // The steps of the history.
  virtual void BeginCommand(const wxString& name) = 0;
  virtual void EndCommand(std::int32_t discard) = 0;
  virtual void RequestRollBack() = 0;
  virtual void MarkModified() = 0;

  virtual void SetVariables(const variable_array& values) = 0;
  virtual void GetFunctions(function_array& functions) = 0;
  virtual void SetFunctions(const function_array& functions) = 0;

  // The index of labels lent for a run, null when none is.
  virtual znDocLabelIndex* LentLabelIndex() const = 0;
  virtual void LendLabelIndex(znDocLabelIndex* index) = 0;

 protected:
  ~znModelDocument() = default;
};
