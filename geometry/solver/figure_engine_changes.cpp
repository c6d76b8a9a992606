// The facade's changes to a figure: removing chosen objects, new values and conditions, the
// user's variables and functions, dragging, and the services on the object list.
#include <algorithm>
#include <unordered_set>
#include <vector>

#include "engine/core/QuirelleAssert.h"
#include "engine/nodes/FunctionApplication.h"
#include "engine/nodes/NodeKind.h"
#include "engine/nodes/RValue.h"
#include "engine/nodes/SymScalarFunctional.h"
#include "engine/nodes/SymScalarList.h"
#include "geometry/numeric/transform.h"
#include "geometry/solver/AppProgramWriter.h"
#include "geometry/solver/figure_engine.h"
#include "geometry/solver/gbasic_geomobj.h"
#include "geometry/solver/gcentral_conic.h"
#include "geometry/solver/gcircle.h"
#include "geometry/solver/gincidence.h"
#include "geometry/solver/gline.h"
#include "geometry/solver/gob_list.h"
#include "geometry/solver/gobject_cast.h"
#include "geometry/solver/gobject_kind.h"
#include "geometry/solver/gsegment.h"

namespace {

// Every node's cached number computed again from the variables' current numbers.
class FigureChangesReevaluation : public SymScalarFunctional {
 public:
  void Apply(SymScalar& handle) override {
    if (handle.Node()) handle.Reevaluate();
  }
};

// The user variables met in the expressions, each once.
class FigureChangesVariableList : public SymScalarFunctional {
 public:
  explicit FigureChangesVariableList(OrderedSymScalarList& out) : out_(out) {}
  void Apply(SymScalar& handle) override {
    OrderedSymScalarList found;
    handle.CollectVariables(found);
    SymScalarListIterator walk(found);
    for (SymScalar* v = walk.First(); v; v = walk.Next())
      if (!out_.ContainsNode(*v)) out_.InsertSorted(*v);
  }

 private:
  OrderedSymScalarList& out_;
};

// The names of the functions applied in the expressions, each once.
class FigureChangesFunctionNames : public RecurseFirstSymScalarFunctional {
 public:
  explicit FigureChangesFunctionNames(std::vector<CEString>& out) : out_(out) {}
  bool EntersIntermediateVariables() override { return true; }
  void Apply(SymScalar& handle) override {
    const RValue* node = handle.Node();
    if (!node || node->TypeCode() != CodeOf(NodeKind::FunctionApplication)) return;
    const SymFunction& f = static_cast<const FunctionApplication*>(node)->Function();
    if (f.IsEmpty()) return;
    const CEString name = f->NameText();
    if (std::find(out_.begin(), out_.end(), name) == out_.end()) out_.push_back(name);
  }

 private:
  std::vector<CEString>& out_;
};

edge* figure_changes_edge(gobject* o) {
  return o && o->is_edge() ? static_cast<edge*>(o) : nullptr;
}

bool chosen_for_move(const gobject* o) {
  return o && (o->is_flagged() || o->has_c(gobject::c_flag_derived));
}

// The callbacks read and set values only, never the list: the list's ordered walk, which asks
// for its objects ahead, meets the same objects in the same order as a cursor.
template <class F>
void each_live_object(gob_list& list, F&& f) {
  list.for_each_live(f);
}

// A circle, segment or central conic through a point that moves with the chosen objects: it
// takes its numbers from its points again.
bool follows_moved_points(gobject& o) {
  if (auto* circle = As<gcircle>(&o))
    return chosen_for_move(circle->centre.Get()) || chosen_for_move(circle->radius_point.Get());
  if (auto* segment = As<gsegment>(&o))
    return chosen_for_move(segment->end1.Get()) || chosen_for_move(segment->end2.Get());
  if (auto* conic = As<gcentral_conic>(&o))
    return chosen_for_move(conic->member1.Get()) || chosen_for_move(conic->member2.Get()) ||
           chosen_for_move(conic->member3.Get());
  return false;
}

// Debug builds: the shapes a walk of the list meets now.
[[maybe_unused]] std::vector<gobject*> shapes_following_moved_points(gob_list& list) {
  std::vector<gobject*> found;
  each_live_object(list, [&found](gobject& o) {
    if (follows_moved_points(o)) found.push_back(&o);
  });
  return found;
}

}  // namespace

// ---- Removal.

void figure_engine::remove_objects(const std::vector<gobject*>& chosen,
                                   ZQObjectCreationHandler* handler, bool solve_after) {
  leave_trial();
  reset_plan(false);
  const std::unordered_set<const gobject*> picked(chosen.begin(), chosen.end());
  objects().mark_for_removal([&picked](const gobject& o) { return picked.count(&o) != 0; });
  objects().cascade_removal();
  set_dirty();
  reset_plan(false);
  purge_removed(handler);
  variables_.rebind_needed = true;
  if (solve_after) solve(false);
}

void figure_engine::remove_relations_between(gobject* a, gobject* b,
                                             ZQObjectCreationHandler* handler) {
  if (!a || !b || !a->incident_edges()) return;
  std::vector<gobject*> relations;
  for (gob_cursor walk = a->incident_edges()->cursor();
       gobject* o = gob_list::first_unlocked(walk);)
    if (const edge* e = figure_changes_edge(o); e && e->other_end(a) == b) relations.push_back(o);
  if (!relations.empty()) remove_objects(relations, handler, false);
}

void figure_engine::remove_constant_line_incidences(gobject* point,
                                                    ZQObjectCreationHandler* handler) {
  if (!point || !point->incident_edges()) return;
  std::vector<gobject*> incidences;
  for (gob_cursor walk = point->incident_edges()->cursor();
       gobject* o = gob_list::first_unlocked(walk);) {
    const edge* e = Is<gincidence>(o) ? figure_changes_edge(o) : nullptr;
    if (!e || e->first_end() != point) continue;
    const gbasic_geomobj* line = as_geomobj(e->second_end());
    if (line && line->has_constant_line_equation()) incidences.push_back(o);
  }
  if (!incidences.empty()) remove_objects(incidences, handler, false);
}

// ---- Values.

void figure_engine::set_condition(gobject& object, const SymScalar& condition) {
  object.SetCondition(condition);
  object.BindExpression(*this);
  variables_.needs_solving = true;
  variables_.rebind_needed = true;
}

void figure_engine::clear_condition(gobject& object) {
  object.ClearCondition();
  variables_.needs_solving = true;
  variables_.rebind_needed = true;
}

void figure_engine::refresh_bound_values() {
  FigureChangesReevaluation reevaluate;
  // The relations take the new numbers before anything is bound again or solved: a binding
  // pushes its relation's number into the variables, and the variable engine solves free
  // variables from the numbers its expressions carry. An object's update reads its own trees
  // and bindings, which every re-evaluation computes from the variables alone: one walk does
  // both.
  if (literal_bookkeeping_) {
    apply_to_expressions(reevaluate, true);
    each_live_object(objects(), [this](gobject& o) {
      o.UpdateExpressionValue(*this);
      o.TakeExpressionValue();
    });
  } else {
    each_live_object(objects(), [&](gobject& o) {
      o.VisitExpression(reevaluate);
      o.UpdateExpressionValue(*this);
      o.TakeExpressionValue();
    });
  }
  variables_.refresh_expressions();
  variables_.needs_solving = true;
  // The solve's variable update tells the handler: code 1, or 2 after a rebinding.
  solve(true);
}

void figure_engine::reevaluate_object_expressions() {
  FigureChangesReevaluation reevaluate;
  each_live_object(objects(), [&](gobject& o) { o.VisitExpression(reevaluate); });
}

void figure_engine::set_variable_values(const variable_array& values) {
  // A changed fixed flag changes which variables the figure may solve for: the bindings are
  // rebuilt within the one solve that follows.
  if (variables_.apply_assignment(values)) variables_.rebind_needed = true;
  refresh_bound_values();
  variables_.refresh_expressions();
}

void figure_engine::define_functions(const function_array& functions) {
  variables_.define_functions(functions);
  variables_.needs_solving = true;
  FigureChangesReevaluation reevaluate;
  apply_to_expressions(reevaluate, true);
  each_live_object(objects(), [](gobject& o) { o.TakeExpressionValue(); });
  solve(true);
  if (variable_handler_)
    variable_handler_->variables_changed(ZQVariableChangeHandler::kBindingsRebuilt);
}

void figure_engine::define_functions_and_values(const function_array& functions,
                                                const variable_array& values) {
  variables_.define_functions(functions);
  solve(true);
  set_variable_values(values);
}

void figure_engine::requeue_and_reset(gobject& object) {
  object.RequeueBinding(*this);
  object.ResetBinding(*this);
}

void figure_engine::rebind_object(gobject& object) {
  requeue_and_reset(object);
  if (const sorted_by_ce_type_gob_list* edges = object.incident_edges()) {
    for (gob_cursor walk = edges->cursor(); gobject* o = gob_list::first_unlocked(walk);) {
      const edge* e = figure_changes_edge(o);
      if (!e || (o->kind() != gk_image && o->kind() != gk_dependency)) continue;
      if (gobject* other = e->other_end(&object)) requeue_and_reset(*other);
    }
    for (gob_cursor walk = edges->cursor(); gobject* o = gob_list::first_unlocked(walk);)
      requeue_and_reset(*o);
  }
  variables_.needs_solving = true;
}

void figure_engine::rebind_and_mark_dirty() {
  rebind_all();
  variables_.needs_solving = true;
  set_dirty();
}

// ---- Moving.

bool figure_engine::translate_flagged(const ZQReal& x, const ZQReal& y) {
  // A read while the figure moves gives the last solve's exact values, which are derived from
  // the numbers they were placed with.
  ensure_exact();
  const s_vector by(x, y);
  const transform t = transform::translation(by);
  objects().set_flag_derived_all(false);
  objects().mark_parts_flag_derived_all();
  std::vector<gobject*> chosen;
  // The shapes whose points move, found by the same walk: moving the chosen objects changes
  // no flag and no list.
  std::vector<gobject*> follow;
  objects().for_each_live([&](gobject& o) {
    if (chosen_for_move(&o)) chosen.push_back(&o);
    if (follows_moved_points(o)) follow.push_back(&o);
  });
  variables_.trial_result = !chosen.empty();

  bool moved = false;
  std::vector<gobject*> kept;
  for (gobject* g : chosen) {
    if (!g->has_fixed_bit()) {
      switch (g->kind()) {
        case gk_basic_circle:
        case gk_circle:
        case gk_line:
          g->apply_transform(t);
          moved = true;
          break;
        case gk_point: {
          const gbasic_geomobj* point = as_geomobj(g);
          if (point && point->has_constant_coordinates()) {
            if (!moved) continue;
            break;
          }
          g->drag_to(by);
          moved = true;
          break;
        }
        case gk_function: moved = true; break;
        default:
          if (g->is_edge() && !moved) continue;
          g->apply_transform(t);
          if (!g->is_edge()) moved = true;
          break;
      }
      requeue_and_reset(*g);
    }
    kept.push_back(g);
  }
  if (moved)
    for (gobject* g : kept) rebind_object(*g);

  if (moved) {
    QUIRELLE_ASSERT(follow == shapes_following_moved_points(objects()));
    [[maybe_unused]] const std::int32_t count = objects().count();
    for (gobject* o : follow) {
      if (auto* circle = As<gcircle>(o)) {
        circle->refresh_from_points();
      } else if (auto* segment = As<gsegment>(o)) {
        segment->refresh_line();
        requeue_and_reset(*o);
      } else if (auto* conic = As<gcentral_conic>(o)) {
        conic->refresh_from_points();
        requeue_and_reset(*o);
      }
      rebind_object(*o);
    }
    // A walk after the moves would have met no other shape.
    QUIRELLE_ASSERT(objects().count() == count);
  }

  enter_trial();
  for (gobject* g : chosen) rebind_object(*g);
  move_to_end_and_hold_all(chosen);
  return moved;
}

bool figure_engine::move_line(gobject* line, const ZQReal& x, const ZQReal& y, const s_line& to) {
  gline* l = line && line->kind() == gk_line ? as_gline(line) : nullptr;
  if (!l) return false;
  ensure_exact();
  l->reference_point = s_point(x, y);
  s_line target = to;
  const s_line now = l->as_line();
  if (dot(target.normal, now.normal).value < 0) target = s_line(-target.normal, -target.c);
  enter_trial();
  move_to_end_and_hold(l);
  l->set_line(target);
  move_to_end_and_hold(l);
  rebind_object(*l);
  return true;
}

// ---- Expressions and the object list.

void figure_engine::apply_to_expressions(SymScalarFunctional& functional, bool all) {
  // A functional may rewrite the trees the variable graph reads.
  variables_.note_trees_changed();
  each_live_object(objects(), [&](gobject& o) {
    if (all || o.is_flagged()) o.VisitExpression(functional);
  });
}

void figure_engine::collect_variables(OrderedSymScalarList& out) {
  FigureChangesVariableList list(out);
  apply_to_expressions(list, false);
}

void figure_engine::collect_function_names(std::vector<CEString>& out) {
  FigureChangesFunctionNames names(out);
  apply_to_expressions(names, false);
}

std::int32_t figure_engine::count_flagged_vertices() const {
  std::int32_t n = 0;
  for (gob_cursor walk = objects().cursor(); gobject* o = gob_list::first_unlocked(walk);)
    if (o->is_flagged() && o->is_vertex()) ++n;
  return n;
}

bool figure_engine::replan() {
  undetermined().clear();
  return plan(true, false) == failed;
}

void figure_engine::clear_planned() {
  undetermined().for_each([](gobject& o) { o.set_a(gobject::a_planned, false); });
}

// ---- App programs.

void figure_engine::set_app_writer_factory(std::unique_ptr<AppProgramWriterFactory> factory) {
  app_writers_ = std::move(factory);
}

std::wstring figure_engine::write_javascript_app(const AppletModel& model,
                                                 const std::wstring& title,
                                                 const std::wstring& page_options, bool page_flag,
                                                 bool first_option, bool second_option,
                                                 std::wstring& second, std::wstring& third) {
  std::wstring program;
  if (!app_writers_) return program;
  std::unique_ptr<AppProgramWriter> writer =
      app_writers_->MakeJavaScriptWriter(model, title, first_option, second_option);
  if (!writer) return program;
  writer->SetPageOptions(page_options, page_flag);
  writer->WriteJavaScriptApp(program, second, third);
  return program;
}

std::wstring figure_engine::write_lua_app(const AppletModel& model, const std::wstring& title,
                                          bool option) {
  std::wstring program;
  if (!app_writers_) return program;
  if (std::unique_ptr<AppProgramWriter> writer =
          app_writers_->MakeLuaWriter(model, title, option, 1))
    writer->WriteLuaApp(program);
  return program;
}

std::wstring figure_engine::write_java_app(const AppletModel& model,
                                           const std::wstring& class_name) {
  std::wstring program;
  if (!app_writers_) return program;
  if (std::unique_ptr<AppProgramWriter> writer = app_writers_->MakeJavaWriter(model, class_name))
    writer->WriteJavaApp(program);
  return program;
}

std::wstring figure_engine::write_mathematica_app(const AppletModel& model) {
  std::wstring program;
  if (!app_writers_) return program;
  if (std::unique_ptr<AppProgramWriter> writer = app_writers_->MakeJavaWriter(model, L""))
    writer->WriteMathematicaApp(program);
  return program;
}
