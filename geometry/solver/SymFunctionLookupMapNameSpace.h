// The name space of the user's functions: a name is taken while a function bears it.
#pragma once

#include "engine/nodes/NameSpace.h"
#include "engine/nodes/SymFunction.h"
#include "engine/nodes/ZQName.h"
#include "geometry/solver/VariableEngine.h"

class SymFunctionLookupMapNameSpace : public NameSpace {
 public:
  explicit SymFunctionLookupMapNameSpace(const VariableEngine* engine) : engine_(engine) {}

  bool contains(const ZQName& name) const override {
    SymFunction found;
    return engine_ && engine_->functions().Find(name.ToString(), found);
  }
  bool contains_text(const ZQName&, const CEString& text) const override {
    SymFunction found;
    return engine_ && engine_->functions().Find(text, found);
  }

 private:
  const VariableEngine* engine_;
};
