// A user function of one argument as the variables panel and the document file see it: its
// value is the function applied to the symbol X, so that its definition prints as an
// expression in X.
#pragma once

#include <wx/string.h>

#include "document/model/znVariable.h"
#include "engine/nodes/SymFunction.h"

class znModelDocument;

class znFunctionVariable : public znBaseVariable {
 public:
  znFunctionVariable() = default;
  znFunctionVariable(const ZQName& initialName, const SymScalar& application)
      : znBaseVariable(initialName, application) {}

  // The definition applied to X in the linear syntax; empty when the value applies no function.
  void GetValueText(wxString& out) const override;
  // The function the value applies; empty when the value is no application.
  SymFunction GetAppliedFunction() const;
  // The applied function's definition applied to X; false without one.
  bool GetDefinitionInX(SymScalar& out) const;
  // A typed definition in x (or X) becomes a function of the record's name applied to X. A
  // definition that applies this function, also through other functions, or holds no
  // argument variable is refused and the value stays.
  bool SetDefinition(const SymScalar& expression, znModelDocument* document);

  // A new symbol X of value 0: the argument every record's value applies its function to.
  static SymScalar MakeArgument();

  // Set for a definition the user typed or a file gave; a function the engine shaped by itself
  // (a default shape) is shown but not written, since every read shapes it again.
  bool given = false;
};
