// The document's mirror of the engine's user functions of one argument, by name.
#pragma once

#include <wx/string.h>

#include "document/model/znFunctionVariable.h"
#include "document/model/znRecordContainer.h"
#include "geometry/solver/function_array.h"

// Values follow the engine; display settings are the records' own and survive every refresh.
class znFunctionContainer : public znRecordContainer<znFunctionVariable> {
 public:
  // The record's function to the engine, its definition's variables kept as the engine's old
  // definition had them and new ones started at 0.7; false without the record or a function.
  bool UpdateInEngine(const wxString& name) override;
  void PushToEngine() override;
  // The engine's functions with the records' functions laid over them.
  void FillArray(function_array& array) const;
  void RefreshFromEngine() override;
  // A typed definition in x for the named function, made or replaced and handed to the engine;
  // a text that does not parse or a definition the record refuses changes nothing.
  bool DefineFromText(const wxString& name, const wxString& text);
  bool FindFunction(const wxString& name, znFunctionVariable& out) const {
    return FindRecord(name, out);
  }
  const znFunctionVariable& GetFunction(const wxString& name) const { return GetRecord(name); }
};
