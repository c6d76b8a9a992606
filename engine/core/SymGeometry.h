// The base of the symbolic geometry values: the variable context a value is bound to.
#pragma once

class SymVariableContext;

class SymGeometry {
 public:
  SymGeometry() = default;
  SymGeometry(const SymGeometry&) = default;
  SymGeometry& operator=(const SymGeometry&) = default;
  // Releases nothing: the context is not owned.
  virtual ~SymGeometry();

  // Null for a value built from coordinates.
  SymVariableContext* context = nullptr;
};
