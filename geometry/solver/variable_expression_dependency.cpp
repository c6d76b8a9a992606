// The edge that joins an expression vertex to each variable its expression contains.
#include "geometry/solver/variable_expression_dependency.h"

bool variable_expression_dependency::may_determine(const gobject* v) const {
  switch (orientation_) {
    case to_variable: return v == first_end();
    case to_expression: return v == second_end();
    default: return true;
  }
}

bool variable_expression_dependency::may_be_determined_by(const gobject* v) const {
  switch (orientation_) {
    case to_variable: return v == second_end();
    case to_expression: return v == first_end();
    default: return true;
  }
}
