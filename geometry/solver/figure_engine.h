// The engine facade of a figure document: the figure's constraint engine bundled with the
// variable engine, the name spaces and generators, the object lookup map and the handlers.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/nodes/SymScalar.h"
#include "engine/nodes/ZQName.h"
#include "engine/nodes/variable_array.h"
#include "geometry/numeric/s_line.h"
#include "geometry/solver/FindObjectVisitor.h"
#include "geometry/solver/GeometryNameGenerator.h"
#include "geometry/solver/KindNameGenerators.h"
#include "geometry/solver/NameSpaceArray.h"
#include "geometry/solver/SubscriptNameGenerator.h"
#include "geometry/solver/VariableEngine.h"
#include "geometry/solver/ZQObjectCreationHandler.h"
#include "geometry/solver/ZQVariableChangeHandler.h"
#include "geometry/solver/constraint_engine.h"
#include "geometry/solver/function_array.h"
#include "geometry/solver/gexpression.h"
#include "geometry/solver/gobjectLookupMap.h"
#include "geometry/solver/read_places.h"
#include "geometry/solver/symbolic_context.h"

// The facade is the figure's constraint engine, so every engine operation applies to it. The
// symbol name spaces make a name taken for every kind of new symbol while a user variable or
// function bears it or the facade's own "z" generator holds it; the geometry spaces keep the
// object names, and purged objects give theirs back to the geometry generator.
class AppletModel;
class AppProgramWriterFactory;
class SymScalarFunctional;
class OrderedSymScalarList;

class figure_engine : public constraint_engine {
 public:
  static constexpr std::int32_t kSymbolSpaces = 9;
  static constexpr std::int32_t kGeometrySpaces = 8;

  figure_engine();
  ~figure_engine() override;

  VariableEngine& variables() { return variables_; }
  const VariableEngine& variables() const { return variables_; }
  NameSpaceArray& symbol_spaces() { return symbol_spaces_; }
  NameSpaceArray& geometry_spaces() { return geometry_spaces_; }
  SubscriptNameGenerator& symbol_names() { return symbol_names_; }
  GeometryNameGenerator& geometry_names() { return geometry_names_; }
  gobjectLookupMap& objects_by_name() { return objects_by_name_; }
  const gobjectLookupMap& objects_by_name() const { return objects_by_name_; }

  // The symbolic layer's context (its variable context); the facade owns it and the engine
  // reaches it. Null until one is installed.
  ::symbolic_context* symbolic_context() const { return context_.get(); }
  void set_symbolic_context(std::unique_ptr<::symbolic_context> context);

  // Installing a handler deletes the one it replaces.
  ZQVariableChangeHandler* variable_change_handler() const { return variable_handler_.get(); }
  void set_variable_change_handler(std::unique_ptr<ZQVariableChangeHandler> handler);
  ZQObjectCreationHandler* object_creation_handler() const { return creation_handler_.get(); }
  void set_object_creation_handler(std::unique_ptr<ZQObjectCreationHandler> handler);

  // The per-kind generators on the symbol spaces.
  void make_name_generators();
  // The kind's next free name (restarted first when asked); the empty name for other kinds.
  ZQName next_name(std::int32_t kind, bool restart);
  // The kind's first tuple of free names; names are left alone for other kinds.
  void name_array(std::int32_t kind, std::vector<ZQName>& names);
  KindNameGenerators* kind_names() const { return kind_names_.get(); }

  // Names the object and enters it into the lookup map. Points, lines, segments and vectors
  // also record the name with the geometry generator, so it is not handed out again while the
  // object bears it; a name the object gives up is released there.
  bool register_name(gobject& object, const ZQName& name);
  void name_image(gobject& image, const gobject& source) override;

  // The expression's variables and function applications become the single instances of the
  // variable engine's maps.
  void consolidate_expression(SymScalar& expression);

  // The figure solved after its variables; a nested call from a handler answers 0 at once.
  // With a trial open, the tentative plan runs, the trial closes, and the restored plan runs
  // twice, the first of these telling whether a branch was ambiguous or changed. Answers the
  // solving pass's status, or failed when the placed figure misses a relation it holds (a step
  // that could not place its target, an over-determined point).
  std::int32_t solve(bool keep_plan);
  // While a figure is read, a solve that moves it by no more than the tolerance leaves every
  // object at the numbers it was read with (taken as it goes in, or the first time a solve meets
  // it); turned off, the taken numbers are dropped.
  void keep_read_places(bool keep);
  // Set (the default), a solve whose plan is new and runs by numbers alone places the figure by
  // numbers and leaves its exact values pending; a solve that keeps its plan and a drag's solve
  // derive them, and a change that would alter what the pending solve derives (a move, a new
  // value) derives them first. Cleared, every solve derives them.
  void set_lazy_exact(bool lazy) { lazy_exact_ = lazy; }
  bool lazy_exact() const { return lazy_exact_; }
  bool exact_pending() const { return exact_pending_; }
  // Every reader of exact values outside a pass asks first: a pending solve's exact values are
  // derived by the pass it left out, and the figure's numbers stay as they were.
  void ensure_exact();
  // Rebinds when asked or needed, then solves the variables when they need it and hands their
  // values to every object, telling the handler code 2 after a rebinding, else code 1.
  void update_variables(bool force);
  void solve_variables();
  // While deferred (the scopes nest), a valued relation's add leaves its binding unsolved: the
  // next update solves every such binding at once and hands each relation its solved value, as
  // it does every object's, so a read of many relations solves once. Whatever reads a value
  // updates first; closing the last scope updates.
  void defer_variable_updates();
  void end_deferred_variable_updates();
  bool variable_updates_deferred() const { return deferred_updates_ > 0; }
  // The variable engine starts afresh from the bindings of the engine's objects.
  void rebind_all();
  std::int32_t variable_status() const { return variable_status_; }
  // The trial's first two passes place the figure by numbers alone where its steps allow; set,
  // they derive the exact values too. Kept to check the passes of numbers against.
  void set_literal_trial(bool literal) { literal_trial_ = literal; }
  // Set, a value change walks the objects and the variable graph pass by pass, as it first
  // did, and every solve runs the variable plan; a twin engine takes that path to show the
  // shorter bookkeeping changes nothing.
  void set_literal_bookkeeping(bool literal) {
    literal_bookkeeping_ = literal;
    variables_.set_indexes_expressions(!literal);
    variables_.set_skips_settled_runs(!literal);
  }
  bool literal_bookkeeping() const { return literal_bookkeeping_; }

  // Told when the exact values become pending or stop being so; the symbolic facade marks its
  // records for the debug check of their readers.
  virtual void exact_pending_changed(bool /*pending*/) {}

  // Mechanics passes. Mode 2 is a pass of the mechanics model: it raises the mechanics-pass
  // byte, which stays set until the model clears it; mode 0 (and any other) is a standard pass.
  // Both answer the pass's status.
  using constraint_engine::solve_pass;
  std::int32_t solve_pass(std::int32_t mode);
  static constexpr std::int32_t kStandardPass = 0;
  static constexpr std::int32_t kMechanicsPass = 2;
  std::uint8_t mechanics_pass = 0;
  // The flag of the current pass, saved and replaced by the model around each of its passes.
  std::uint8_t pass_flag = 0;
  // How deeply mechanics queries nest inside one another.
  std::int32_t mechanics_nesting = 0;
  // Set when the mechanics objects or their bindings changed.
  bool mechanics_changed = false;
  // An expression with variables becomes an expression vertex of the variable engine, first
  // in its objects when asked; false, and the handle left empty, for one without variables.
  bool bind_expression(const SymScalar& expression, RefCountPtr<gexpression>& vertex,
                       bool at_front);
  // The current number of a bound expression or variable vertex.
  static ZQReal numeric_value(const gobject& vertex) {
    return VariableEngine::numeric_value(vertex);
  }
  // New intermediate variables take their names from the engine's own generator for them.
  void use_intermediate_naming();
  // The prefix of the plain prefix-and-counter names (name kind 26).
  void set_name_prefix(const CEString& prefix);
  void set_mechanics_name_prefix(const CEString& prefix) { set_name_prefix(prefix); }

  // Whether the selection may still take the relation: no such relation joins the objects
  // (or, for one object, lies on it alone).
  bool can_add_incidence(const gobject* a, const gobject* b) const;
  bool can_add_angle(const gobject* a, const gobject* b) const;
  bool can_add_vector_coefficient(const gobject* a, const gobject* b) const;
  bool can_add_radius(const gobject* circle) const;
  bool can_add_coordinates(const gobject* point) const;
  bool can_add_direction(const gobject* object) const;
  bool can_add_line_equation(const gobject* object) const;
  bool can_add_circle_equation(const gobject* object) const;
  bool can_add_ellipse_equation(const gobject* object) const;

  // Removal. The object and everything that goes with it leave: the handler (may be null) is
  // told of each removed object, their names are given back, the rest is committed and the
  // variables are rebound on the next use; solves afterwards when asked.
  using constraint_engine::remove_object;
  void remove_object(gobject* object, ZQObjectCreationHandler* handler, bool solve_after);
  void remove_flagged(ZQObjectCreationHandler* handler, bool solve_after);
  // The selected objects are the flagged ones.
  void delete_selected(ZQObjectCreationHandler* handler, bool solve_after) {
    remove_flagged(handler, solve_after);
  }
  void purge_removed(ZQObjectCreationHandler* handler);
  // Leaves the trial and clears the flag (the selection) of every object.
  void clear_flags();
  void flag_object(gobject& object) { object.set_c(gobject::c_flagged, true); }

  // Every listed object takes part again: the inactive state is cleared throughout.
  void activate_all();

  // The objects chosen and everything that goes with them leave as remove_object has them
  // leave. The choice is a removal mark of its own: the selection (the flag) is left alone.
  void remove_objects(const std::vector<gobject*>& chosen, ZQObjectCreationHandler* handler,
                      bool solve_after);
  // Every relation joining a to b.
  void remove_relations_between(gobject* a, gobject* b, ZQObjectCreationHandler* handler);
  // The incidences of the point on lines whose equation has constant coefficients, before the
  // point is given fixed coordinates.
  void remove_constant_line_incidences(gobject* point, ZQObjectCreationHandler* handler);

  // Values. A condition hides the object while it is 0; cleared, the binding stays and the
  // object is shown.
  void set_condition(gobject& object, const SymScalar& condition);
  void clear_condition(gobject& object);
  // The user's values: every expression re-evaluated, the figure solved once (after a
  // rebinding when a fixed flag changed) and the handler told.
  void set_variable_values(const variable_array& values);
  void define_functions(const function_array& functions);
  void define_functions_and_values(const function_array& functions, const variable_array& values);
  // The object's bindings, those of the objects it images or depends on and those of its
  // relations are handed back to be solved again from their current numbers.
  void rebind_object(gobject& object);
  void rebind_and_mark_dirty();
  // Rebuilds the counted objects (n-gons, curve approximations) whose count changed; run by
  // solve before its passes. The symbolic facade knows them.
  virtual void update_counts() {}

  // Moving. The flagged objects (and what they carry) move by the displacement inside a trial,
  // held at the end of the list; answers whether anything moved.
  bool translate_flagged(const ZQReal& x, const ZQReal& y);
  // Dragging a line by one of its points: its reference point and its new line, of its old
  // orientation; false for any other object.
  bool move_line(gobject* line, const ZQReal& x, const ZQReal& y, const s_line& to);

  // Expressions of the flagged objects (of all of them when asked).
  void apply_to_expressions(SymScalarFunctional& functional, bool all);
  void collect_variables(OrderedSymScalarList& out);
  void collect_function_names(std::vector<CEString>& out);
  std::int32_t count_flagged_vertices() const;
  // Plans afresh; true when some object stayed undetermined.
  using constraint_engine::replan;
  bool replan();
  void clear_planned();
  std::int32_t index_of(const gobject* object) const { return objects().index_of(object); }
  void move_to_index(const gobject* object, std::int32_t position) {
    objects().exchange_with_index(object, position);
  }
  // Each move in turn, as move_to_index would make them.
  void move_to_indexes(const std::vector<std::pair<const gobject*, std::int32_t>>& moves) {
    objects().exchange_with_indexes(moves);
  }
  // Each object at its position, the others keeping their order around them.
  void place_at_indexes(const std::vector<std::pair<const gobject*, std::int32_t>>& places) {
    objects().place_at_indexes(places);
  }

  // Program writers of exported apps; without a factory installed the texts are empty.
  void set_app_writer_factory(std::unique_ptr<AppProgramWriterFactory> factory);
  AppProgramWriterFactory* app_writer_factory() const { return app_writers_.get(); }
  std::wstring write_javascript_app(const AppletModel& model, const std::wstring& title,
                                    const std::wstring& page_options, bool page_flag,
                                    bool first_option, bool second_option, std::wstring& second,
                                    std::wstring& third);
  std::wstring write_lua_app(const AppletModel& model, const std::wstring& title, bool option);
  std::wstring write_java_app(const AppletModel& model, const std::wstring& class_name);
  std::wstring write_mathematica_app(const AppletModel& model);

  // Shows the visitor every object of the list in order, removed ones included.
  void find_objects(FindObjectVisitor& visitor) const;
  // The engine's version, which the banner and the generated engine tests print.
  static constexpr int kVersionMajor = 2;
  static constexpr int kVersionMinor = 5;
  static constexpr int kVersionBuild = 56;
  // The engine's name and version, and two lines of notice.
  static std::wstring banner();

 private:
  // The variables' new numbers into every object's expressions and values, then one solve.
  void refresh_bound_values();
  // Every object's trees computed again from the variables' current numbers.
  void reevaluate_object_expressions();
  // The binding operations that hand an object's bound vertices back with its numbers.
  void requeue_and_reset(gobject& object);

  VariableEngine variables_;
  NameSpaceArray symbol_spaces_{kSymbolSpaces};
  NameSpaceArray geometry_spaces_{kGeometrySpaces};
  SubscriptNameGenerator symbol_names_;
  GeometryNameGenerator geometry_names_;
  gobjectLookupMap objects_by_name_;
  std::int32_t variable_status_ = 0;
  std::int32_t deferred_updates_ = 0;
  bool literal_trial_ = false;
  bool literal_bookkeeping_ = false;
  bool keeping_read_places_ = false;
  bool lazy_exact_ = true;
  bool exact_pending_ = false;
  read_places read_places_;
  std::unique_ptr<::symbolic_context> context_;
  std::unique_ptr<ZQVariableChangeHandler> variable_handler_;
  std::unique_ptr<ZQObjectCreationHandler> creation_handler_;
  std::unique_ptr<AppProgramWriterFactory> app_writers_;
  // Made last, so it goes first.
  std::unique_ptr<KindNameGenerators> kind_names_;
};
