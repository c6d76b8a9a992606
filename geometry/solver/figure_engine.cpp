// The engine facade of a figure document.
#include "geometry/solver/figure_engine.h"

#include <cassert>

#include "engine/simplify/FunctionConsolidationFunctional.h"
#include "engine/simplify/VariableConsolidationFunctional.h"
#include "geometry/solver/AppProgramWriter.h"
#include "geometry/solver/ReferenceCountedNameSpace.h"
#include "geometry/solver/SymFunctionLookupMapNameSpace.h"
#include "geometry/solver/SymScalarLookupMapNameSpace.h"
#include "geometry/solver/construct_gexpression.h"
#include "geometry/solver/gbasic_geomobj.h"
#include "geometry/solver/gellipse.h"
#include "geometry/solver/gob_list.h"
#include "geometry/solver/gobject_kind.h"
#include "geometry/solver/relation_check.h"

namespace {

// The category a renamed object's names are recorded and released in: that of its kind for
// points, lines, segments and vectors; 0 (no recording) for every other kind.
std::int32_t category_of(std::int32_t kind) {
  const name_category category = name_category_of_kind(kind);
  switch (category) {
    case name_category::point:
    case name_category::line:
    case name_category::vector: return static_cast<std::int32_t>(category);
    default: return 0;
  }
}

}  // namespace

figure_engine::figure_engine()
    : symbol_names_(L"z", &symbol_spaces_), geometry_names_(&geometry_spaces_) {
  variables_.needs_solving = true;
  variables_.rebind_needed = false;
  set_name_generator(&geometry_names_);
  symbol_spaces_.push(std::make_unique<ReferenceCountedNameSpace>(&symbol_names_));
  symbol_spaces_.push(std::make_unique<SymScalarLookupMapNameSpace>(&variables_));
  symbol_spaces_.push(std::make_unique<SymFunctionLookupMapNameSpace>(&variables_));
  variables_.trial_result = false;
  variables_.solve_busy = false;
  set_plan_keeping(true);
  make_name_generators();
}

figure_engine::~figure_engine() {
  kind_names_.reset();
  // The engine part outlives the members it points at: unhook them first.
  set_context(nullptr);
  set_name_generator(nullptr);
}

void figure_engine::set_symbolic_context(std::unique_ptr<::symbolic_context> context) {
  context_ = std::move(context);
  if (context_) context_->set_facade(this);
  set_context(context_.get());
}

void figure_engine::set_variable_change_handler(std::unique_ptr<ZQVariableChangeHandler> handler) {
  variable_handler_ = std::move(handler);
}

void figure_engine::set_object_creation_handler(std::unique_ptr<ZQObjectCreationHandler> handler) {
  creation_handler_ = std::move(handler);
}

void figure_engine::make_name_generators() {
  kind_names_ = std::make_unique<KindNameGenerators>(&symbol_spaces_);
}

ZQName figure_engine::next_name(std::int32_t kind, bool restart) {
  return kind_names_ ? kind_names_->next_name(kind, restart) : ZQName(CEString());
}

void figure_engine::name_array(std::int32_t kind, std::vector<ZQName>& names) {
  if (kind_names_) kind_names_->name_array(kind, names);
}

bool figure_engine::register_name(gobject& object, const ZQName& name) {
  const std::int32_t category = category_of(object.kind());
  const ZQName old = object.name();
  const bool renamed = !old.ToString().empty() && !(old == name);
  if (renamed) {
    objects_by_name_.erase(old.ToString(), &object);
    if (category) geometry_names_.release(old);
  }
  object.set_name(name);
  if (category) geometry_names_.record(name, category);
  objects_by_name_.insert(&object);
  return true;
}

void figure_engine::name_image(gobject& image, const gobject& source) {
  ZQName name = source.name().Prime();
  // An unnamed source's image stays as unnamed as the source.
  if (source.name().ToString().empty()) {
    image.set_name(name);
    return;
  }
  // A', A'', A''' ...: the first one no object bears; each is longer, the objects are few.
  while (objects_by_name_.find(name.ToString())) name = name.Prime();
  register_name(image, name);
}

void figure_engine::consolidate_expression(SymScalar& expression) {
  // The tree may be a binding's: its nodes change in place.
  variables_.note_trees_changed();
  VariableConsolidationFunctional(variables_.variables()).Visit(expression);
  FunctionConsolidationFunctional(variables_.functions()).Visit(expression);
}

namespace {

template <class F>
void each_live(gob_list& list, F&& f) {
  for (gob_cursor walk = list.cursor(); gobject* o = gob_list::first_unlocked(walk);) f(*o);
}

}  // namespace

std::int32_t figure_engine::solve(bool keep_plan) {
  if (variables_.solve_busy) return solved;
  variables_.solve_busy = true;
  if (keeping_read_places_) read_places_.take(objects());
  update_counts();
  update_variables(false);
  if (!keep_plan) set_dirty();
  // The marks are off while a pass runs: its steps read the records they wrote.
  if (exact_pending_) exact_pending_changed(false);
  std::int32_t result;
  if (trial_open()) {
    // The two trial passes only place the figure and read its branches; the last pass derives
    // the exact values: a drag keeps most of what it derived, which a read after every event
    // would derive whole again.
    set_numbers_only(!literal_trial_);
    set_dirty();
    solve_pass();
    leave_trial();
    solve_pass();
    set_numbers_only(false);
    const construction_list* steps = current_plan();
    variables_.trial_result = steps && (steps->has_ambiguous() || steps->has_changed_branch());
    set_dirty();
    result = solve_pass();
  } else {
    // A kept plan (a new value, a move) derives at once: little of it is new, and the step's
    // stored text reads it right after.
    set_defers_new_plans_exact(lazy_exact_);
    result = solve_pass();
    set_defers_new_plans_exact(false);
    variables_.trial_result = false;
  }
  // A pass that stopped before its plan ran derived nothing: what was pending stays so.
  if (status() == solved) exact_pending_ = last_pass_by_numbers();
  // A plan places what it can; a figure whose numbers then miss a relation is not solved.
  if (result == solved && relation_check::first_unmet(objects())) result = failed;
  if (keeping_read_places_ && result == solved)
    read_places_.give_back(relation_check::figure_size(objects()));
  variables_.solve_busy = false;
  if (exact_pending_) exact_pending_changed(true);
  return result;
}

void figure_engine::ensure_exact() {
  if (!exact_pending_ || variables_.solve_busy) return;
  // A change since the pending solve is the next solve's: the plan that solve ran derives them.
  exact_pending_changed(false);
  exact_pending_ = false;
  // The eager pass's numbers are the numbers pass's bit for bit, but a solve may have given
  // read numbers back since: the figure is left as it was.
  std::vector<std::pair<gbasic_geomobj*, geometry_value>> places;
  std::vector<std::pair<gellipse*, s_ellipse>> conics;
  objects().for_each_live([&](gobject& o) {
    if (gbasic_geomobj* valued = as_geomobj(&o))
      places.emplace_back(valued, valued->value);
    else if (InFamily(o, graph_family::conic))
      conics.emplace_back(static_cast<gellipse*>(&o), static_cast<gellipse&>(o).ellipse);
  });
  variables_.solve_busy = true;
  [[maybe_unused]] const std::int32_t status_before = status();
  rerun_plan_whole();
  QUIRELLE_ASSERT(status() == status_before);
  variables_.solve_busy = false;
  for (auto& [valued, value] : places) valued->value = value;
  for (auto& [conic, ellipse] : conics) conic->ellipse = ellipse;
}

void figure_engine::keep_read_places(bool keep) {
  keeping_read_places_ = keep;
  take_places_on_insertion(keep ? &read_places_ : nullptr);
  if (!keep) read_places_.clear();
}

void figure_engine::update_variables(bool force) {
  std::int32_t code = 1;
  if (variables_.rebind_needed || force) {
    rebind_all();
    variables_.needs_solving = true;
    code = 2;
  }
  if (!variables_.needs_solving) return;
  const std::uint64_t writes = construct_gexpression::writes();
  solve_variables();
  // A variable the solve found from a relation's number leaves the objects' own trees over it,
  // which the exact steps read, at its old number: they take the new one first.
  if (construct_gexpression::writes() != writes) reevaluate_object_expressions();
  // Runs on every solve; an update changes values only, never the list. A relation added while
  // updates were deferred takes its solved value here.
  objects().for_each_live([this](gobject& o) { o.UpdateExpressionValue(*this); });
  if (variable_handler_) variable_handler_->variables_changed(code);
}

void figure_engine::defer_variable_updates() {
  ++deferred_updates_;
}

void figure_engine::end_deferred_variable_updates() {
  assert(deferred_updates_ > 0);
  if (--deferred_updates_ == 0) update_variables(false);
}

void figure_engine::solve_variables() {
  if (!variables_.needs_solving) return;
  variable_status_ = variables_.solve();
  variables_.needs_solving = false;
}

void figure_engine::rebind_all() {
  variables_.clear();
  each_live(objects(), [this](gobject& o) { o.RegisterDefinitions(*this); });
  each_live(objects(), [this](gobject& o) { o.BindExpression(*this); });
  variables_.rebind_needed = false;
}

std::int32_t figure_engine::solve_pass(std::int32_t mode) {
  // A pass of its own replaces the plan the pending values are derived by.
  ensure_exact();
  if (mode == kMechanicsPass) mechanics_pass = 1;
  return constraint_engine::solve_pass();
}

bool figure_engine::bind_expression(const SymScalar& expression, RefCountPtr<gexpression>& vertex,
                                    bool at_front) {
  return variables_.add_expression(expression, vertex, at_front);
}

void figure_engine::use_intermediate_naming() {
  if (context_) context_->use_intermediate_naming();
}

void figure_engine::set_name_prefix(const CEString& prefix) {
  if (!kind_names_) return;
  if (NameGenerator* names = kind_names_->generator(KindNameGenerators::kMechanicsKind))
    names->set_prefix(prefix);
}

bool figure_engine::can_add_incidence(const gobject* a, const gobject* b) const {
  return !find_edge_between(a, b, ce_distance);
}

bool figure_engine::can_add_angle(const gobject* a, const gobject* b) const {
  return !find_edge_between(a, b, ce_angle);
}

bool figure_engine::can_add_vector_coefficient(const gobject* a, const gobject* b) const {
  return !find_edge_between(a, b, ce_vector_difference);
}

bool figure_engine::can_add_radius(const gobject* circle) const {
  return !find_edge_between(circle, nullptr, ce_radius);
}

bool figure_engine::can_add_coordinates(const gobject* point) const {
  return !find_edge_between(point, nullptr, ce_coordinates);
}

bool figure_engine::can_add_direction(const gobject* object) const {
  return !find_edge_between(object, nullptr, ce_direction);
}

bool figure_engine::can_add_line_equation(const gobject* object) const {
  return !find_edge_between(object, nullptr, ce_equation);
}

bool figure_engine::can_add_circle_equation(const gobject* object) const {
  return !find_edge_between(object, nullptr, ce_equation);
}

bool figure_engine::can_add_ellipse_equation(const gobject* object) const {
  return !find_edge_between(object, nullptr, ce_equation);
}

void figure_engine::remove_object(gobject* object, ZQObjectCreationHandler* handler,
                                  bool solve_after) {
  leave_trial();
  reset_plan(false);
  if (object) constraint_engine::remove_object(object);
  reset_plan(false);
  purge_removed(handler);
  variables_.rebind_needed = true;
  if (solve_after) solve(false);
}

void figure_engine::remove_flagged(ZQObjectCreationHandler* handler, bool solve_after) {
  leave_trial();
  constraint_engine::remove_flagged();
  purge_removed(handler);
  variables_.rebind_needed = true;
  if (solve_after) solve(false);
}

void figure_engine::purge_removed(ZQObjectCreationHandler* handler) {
  leave_trial();
  if (handler) {
    // The handler may drop its own references: hold each object over the call.
    std::vector<gobject_ptr> removed;
    objects().for_each([&removed](gobject& o) {
      if (o.is_removed()) removed.emplace_back(&o);
    });
    for (const gobject_ptr& o : removed) handler->object_left(*o);
  }
  objects().for_each([this](gobject& o) {
    if (o.is_removed()) objects_by_name_.erase(o.name().ToString(), &o);
  });
  objects().purge_removed(&geometry_names_);
  objects().commit();
}

void figure_engine::clear_flags() {
  leave_trial();
  objects().set_flagged_all(false);
}

void figure_engine::activate_all() {
  objects().for_each([](gobject& o) { o.set_d(gobject::d_inactive, false); });
}

void figure_engine::find_objects(FindObjectVisitor& visitor) const {
  objects().for_each([&visitor](gobject& o) { visitor.visit(o); });
}

std::wstring figure_engine::banner() {
  return L"Quirelle geometry engine v" + std::to_wstring(kVersionMajor) + L"." +
         std::to_wstring(kVersionMinor) + L"." + std::to_wstring(kVersionBuild) +
         L"\nSymbolic constraint solving for plane figures.\nAll rights reserved.";
}
