// The base of the symbolic geometry values: the formula-library object a value is bound to.
#pragma once

class SymFormula;

// The owner is not owned; it is null for a value built from coordinates. Classes that keep it
// bound copy it; vectors and points never set it, so a copy of one is bound to nothing.
class SymGeometry {
 public:
  SymGeometry() = default;
  SymGeometry(const SymGeometry&) = default;
  SymGeometry& operator=(const SymGeometry&) = default;
  virtual ~SymGeometry();

  SymFormula* Owner() const { return owner_; }

 protected:
  SymFormula* owner_ = nullptr;
};
