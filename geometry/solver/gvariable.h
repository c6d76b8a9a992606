// The variable vertex: one user variable in the variable graph.
#pragma once

#include <cstdint>

#include "geometry/solver/gSymScalar.h"
#include "geometry/solver/gobject_kind.h"

class variable_expression_dependency;

// A fixed variable keeps its value: solving never changes it. The flag is shared with the
// variable node, so it survives the vertex.
class gvariable : public gSymScalar {
 public:
  explicit gvariable(const SymScalar& value);

  std::int32_t kind() const override { return gk_variable; }
  bool choose_construction(std::unique_ptr<construction>& step, bool create) override;
  // Nothing for a fixed variable.
  void set_numeric(ZQReal number) override;
  virtual bool is_fixed() const { return fixed_ != 0; }

  // Also sets the variable node's flag.
  void set_fixed(bool fixed);

  // The first open incident dependency, or null.
  variable_expression_dependency* first_open_dependency() const;

 private:
  std::uint8_t fixed_ = 0;
};
