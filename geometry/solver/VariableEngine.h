// The variable engine: the graph of the user's variables and bound expressions, solved by the
// planner, and the maps of the user's variables and functions by name.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/core/CEString.h"
#include "engine/core/ZQReal.h"
#include "engine/nodes/SymScalar.h"
#include "engine/nodes/variable_array.h"
#include "engine/simplify/SymFunctionLookupMap.h"
#include "engine/simplify/SymScalarLookupMap.h"
#include "geometry/solver/constraint_engine.h"
#include "geometry/solver/function_array.h"
#include "geometry/solver/gob_list.h"
#include "geometry/solver/gobject_cast.h"
#include "geometry/solver/gvariable.h"

class gexpression;
class gvariable;
class RValue;
class VariableAssignmentHandler;

// Every bound expression is an expression vertex, every user variable a variable vertex, and
// a dependency edge joins each expression to each of its variables. Planning decides which
// variables keep their values and which are solved from an expression whose value the figure
// imposes.
//
// When planning is stuck, the rules step solves one expression for one variable and fixes the
// others. A fixed variable keeps the value it has unless an assignment handler is installed:
// the engine installs none, so a user's value is never overwritten behind the user's back.
class VariableEngine : public constraint_engine {
 public:
  VariableEngine();
  ~VariableEngine() override;

  // Takes the open expression with the fewest constraints off its hold, picks the variable to
  // solve it for and fixes its other loose variables.
  gobject* apply_rules() override;
  // The rule starts from an open expression.
  bool rules_need_open_objects() const override { return true; }

  // An expression without variables is not added: false.
  bool add_expression(const SymScalar& expression, RefCountPtr<gexpression>& vertex,
                      bool at_front = false);
  // The vertex of the variable, made and added at the front when there is none yet. A new
  // free variable valued 0 first takes the value of an equal variable of the engine, or 1.
  void variable_for(const SymScalar& variable, RefCountPtr<gvariable>& vertex);
  // The first vertex whose value shares the variable's node.
  gvariable* find_variable_vertex(const SymScalar& variable) const;
  // The first variable whose linear text is the text, copied out.
  bool find_variable_by_text(const CEString& text, SymScalar& found) const;
  bool value_of_equal(const SymScalar& variable, ZQReal& number) const;
  static ZQReal numeric_value(const gobject& vertex);

  // The variable vertices of a list, in list order, with their values and fixed flags.
  static std::int32_t count_variables(const gob_list& list);
  static void collect_variables(const gob_list& list, variable_array& out);
  // The same vertices in the same order, handed over without copying their values out.
  template <class F>
  static void for_each_variable(const gob_list& list, F&& f);
  // Gives each found entry's vertex the entry's value and fixed flag; true when some fixed
  // flag changed. Every expression is re-evaluated afterwards.
  bool apply_assignment(const variable_array& values);
  void refresh_expressions();
  void reevaluate_expressions();
  // Off, the passes over the expression vertices walk the whole graph instead of the index:
  // a twin engine takes that path to show the index changes nothing.
  void set_indexes_expressions(bool on) { indexes_expressions_ = on; }
  // Off, every solve runs the plan; a twin engine takes that path to show that a solve which
  // finds the graph as a run that changed nothing left it, and runs nothing, ends the same.
  void set_skips_settled_runs(bool on) { skips_settled_ = on; }
  // A tree or a function it applies may have changed in place: the next solve runs the plan.
  void note_trees_changed() { unsettle(); }
  // How many solves so far found nothing changed and ran nothing.
  std::int32_t skipped_runs() const { return skipped_runs_; }

  // A pass; when it fixed variables, their values are assigned and a second pass runs.
  std::int32_t solve();
  // Puts a vertex the engine holds at the end of its list, the last the planner places; false
  // for one it does not hold. The plan is made again at the next solve only when the list's
  // order then differs from the one the last solve left: a drag requeues the same bindings at
  // every step, and replanning the whole graph for an order that came back was most of the
  // engine's share of it.
  bool requeue(gobject* vertex);
  // The old objects stay alive, retired, until the engine goes.
  void clear();

  // By name: a known function takes the new one's definition; a new one is entered.
  void define_functions(const function_array& functions);
  void functions_to_array(function_array& out) const;
  // f(x) = expression with f a user's named function and x a variable: f takes the body
  // expression over x and is registered. False for any other equation.
  bool define_function_from_equation(const SymScalar& equation);
  // A variable scalar becomes a new variable node of the same name holding the number.
  static void fresh_variable_node(SymScalar& scalar, ZQReal number);

  SymScalarLookupMap& variables() { return *variables_; }
  const SymScalarLookupMap& variables() const { return *variables_; }
  SymFunctionLookupMap& functions() { return functions_; }
  const SymFunctionLookupMap& functions() const { return functions_; }
  const gob_list& changed_variables() const { return changed_; }
  VariableAssignmentHandler* assignment_handler() const { return handler_.get(); }
  void set_assignment_handler(std::unique_ptr<VariableAssignmentHandler> handler);

  // The facade's flags.
  bool needs_solving = false;
  bool rebind_needed = false;
  bool trial_result = false;
  bool solve_busy = false;

 private:
  template <class F>
  void each_vertex_of_kind(std::int32_t kind, F&& f) const;
  // Each live expression vertex in list order, by the index or, when it is off, by a walk.
  template <class F>
  void each_expression(F&& f);
  // The index of the expression vertices, built again whenever the list's count moved away
  // from the one it was made for.
  const std::vector<RefCountPtr<gexpression>>& indexed_expressions();
  void note_requeued_expression(const gobject* vertex);
  // The first vertex of the variable by a walk of the graph, which the index must agree with.
  gvariable* literal_variable_vertex(const SymScalar& variable) const;
  void unsettle() {
    settled_ = false;
    quiet_ = false;
  }
  // The variable vertices, rebuilt as the expression index is.
  const std::vector<RefCountPtr<gvariable>>& indexed_variables();
  // What a run reads of the vertices, in index order: numbers as bits, flags, the trees' roots.
  struct vertex_input {
    std::uint64_t held;
    std::uint64_t own;
    const void* node;
    std::int32_t word;
    bool operator==(const vertex_input&) const = default;
  };
  // False when some variable's number is not its own (bound, or set by an evaluation).
  bool capture_inputs(std::vector<vertex_input>& out);

  std::unique_ptr<SymScalarLookupMap> variables_;
  SymFunctionLookupMap functions_;
  gob_list changed_;
  std::unique_ptr<VariableAssignmentHandler> handler_;
  gob_list retired_;
  // The vertices requeued since the last solve, in call order, and the list's last elements as
  // the last solve left them, as far as known.
  std::vector<const gobject*> requeued_;
  std::vector<const gobject*> known_tail_;
  // The vertex made for each variable node, so that binding every expression of a figure does
  // not search the graph once per variable.
  std::unordered_map<const RValue*, gvariable*> by_node_;
  // The expression vertices in list order: a value change passes over them alone, not over
  // the variables and dependencies as well. Valid while the list has indexed_count_ objects;
  // requeues keep it in step, additions and clearing leave it to be rebuilt.
  std::vector<RefCountPtr<gexpression>> expressions_;
  std::int32_t indexed_count_ = -1;
  bool indexes_expressions_ = true;
  std::vector<RefCountPtr<gvariable>> variable_index_;
  std::int32_t variable_indexed_count_ = -1;
  // The inputs the last run found and left, the plan it ran and the list's count then. Valid
  // while settled_: the run kept its plan, changed no input and fixed no variable. quiet_: the
  // last run was such a run, and no known change came since.
  std::vector<vertex_input> settled_inputs_;
  std::vector<vertex_input> inputs_now_;
  const construction_list* settled_plan_ = nullptr;
  std::int32_t settled_count_ = -1;
  bool settled_ = false;
  bool quiet_ = false;
  bool skips_settled_ = true;
  // Expressions whose trees read more than their own variables: numbers of functions, bound
  // or intermediate variables. While any is listed every solve runs.
  std::int32_t open_trees_ = 0;
  std::int32_t skipped_runs_ = 0;
};

template <class F>
void VariableEngine::for_each_variable(const gob_list& list, F&& f) {
  for (gob_cursor walk = list.cursor(); gobject* o = gob_list::first_unlocked(walk);)
    if (Is<gvariable>(o)) f(static_cast<const gvariable&>(*o));
}
