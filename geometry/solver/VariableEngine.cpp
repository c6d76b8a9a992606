// The variable engine: the graph of the user's variables and bound expressions.
#include "geometry/solver/VariableEngine.h"

#include <algorithm>
#include <bit>
#include <cassert>
#include <vector>

#include "engine/core/QuirelleAssert.h"
#include "engine/nodes/CanonicalComparison.h"
#include "engine/nodes/FunctionApplication.h"
#include "engine/nodes/NodeKind.h"
#include "engine/nodes/RVVariable.h"
#include "engine/nodes/SymScalarFunctional.h"
#include "engine/nodes/SymScalarList.h"
#include "geometry/solver/VariableAssignmentHandler.h"
#include "geometry/solver/construct_gexpression.h"
#include "geometry/solver/gexpression.h"
#include "geometry/solver/gobject_cast.h"
#include "geometry/solver/gobject_kind.h"
#include "geometry/solver/gvariable.h"
#include "geometry/solver/variable_expression_dependency.h"

namespace {

// A held expression counts this many extra constraint units.
constexpr std::int32_t kHoldUnits = 2;

// A vertex is added to the graph once, which the requeue's exchange relies on.
[[maybe_unused]] std::int32_t holder_count(const gob_list& list, const gobject* vertex) {
  std::int32_t n = 0;
  list.for_each([&](gobject& o) { n += &o == vertex ? 1 : 0; });
  return n;
}

const RVVariable* as_variable_node(const SymScalar& s) {
  return s.Node() ? dynamic_cast<const RVVariable*>(s.Node()) : nullptr;
}

// A plain variable: its number is its own, not a bound tree's or an evaluation's.
const RVVariable* plain_variable(const RValue* node) {
  if (!node || node->TypeCode() != CodeOf(NodeKind::Variable)) return nullptr;
  const auto* v = static_cast<const RVVariable*>(node);
  QUIRELLE_ASSERT(v == dynamic_cast<const RVVariable*>(node));
  return v->IsBound() || !v->ValueFeedsCache() ? nullptr : v;
}

// Whether the tree's number follows from its plain variables' numbers alone: numbers,
// arithmetic and the elementary functions. A function's body, a bound or intermediate variable
// or any other node may read what the graph does not hold.
class closed_tree : public RecurseFirstSymScalarFunctional {
 public:
  bool ShouldDescend(SymScalar&) override { return closed; }
  void Apply(SymScalar& handle) override {
    const RValue* node = handle.Node();
    const std::int32_t code = node ? node->TypeCode() : 0;
    const bool known =
        (code >= CodeOf(NodeKind::Integer) && code <= CodeOf(NodeKind::Pi)) ||
        code == CodeOf(NodeKind::Sum) || code == CodeOf(NodeKind::Product) ||
        (code >= CodeOf(NodeKind::Difference) && code <= CodeOf(NodeKind::BinaryProduct)) ||
        (code >= CodeOf(NodeKind::UMinus) && code <= CodeOf(NodeKind::ATan2));
    if (!known && !plain_variable(node)) closed = false;
  }
  bool closed = true;
};

bool is_closed(const SymScalar& expression) {
  SymScalar walked = expression;
  closed_tree check;
  check.Visit(walked);
  return check.closed;
}

std::uint64_t bits_of(const ZQReal& r) {
  return std::bit_cast<std::uint64_t>(r.value);
}

}  // namespace

VariableEngine::VariableEngine() : variables_(std::make_unique<SymScalarLookupMap>()) {}

VariableEngine::~VariableEngine() {
  clear();
  retired_.for_each([](gobject& o) { o.detach(); });
  retired_.clear();
}

void VariableEngine::set_assignment_handler(std::unique_ptr<VariableAssignmentHandler> handler) {
  handler_ = std::move(handler);
}

template <class F>
void VariableEngine::each_vertex_of_kind(std::int32_t kind, F&& f) const {
  for (gob_cursor walk = objects().cursor(); gobject* o = gob_list::first_unlocked(walk);)
    if (o->kind() == kind && !f(*o)) return;
}

const std::vector<RefCountPtr<gexpression>>& VariableEngine::indexed_expressions() {
  if (indexed_count_ != objects().count()) {
    expressions_.clear();
    objects().for_each([this](gobject& o) {
      if (o.kind() == gk_expression) expressions_.emplace_back(static_cast<gexpression*>(&o));
    });
    indexed_count_ = objects().count();
  }
  return expressions_;
}

template <class F>
void VariableEngine::each_expression(F&& f) {
  if (!indexes_expressions_) {
    each_vertex_of_kind(gk_expression, [&](gobject& o) {
      f(static_cast<gexpression&>(o));
      return true;
    });
    return;
  }
  const std::vector<RefCountPtr<gexpression>>& index = indexed_expressions();
#ifndef NDEBUG
  // The index holds the list's expression vertices in the list's order.
  std::size_t at = 0;
  objects().for_each([&](gobject& o) {
    if (o.kind() != gk_expression) return;
    QUIRELLE_ASSERT(at < index.size() && index[at].Get() == &o);
    ++at;
  });
  QUIRELLE_ASSERT(at == index.size());
#endif
  // The vertices and their trees' roots lie apart: each is asked for ahead of its turn.
  constexpr std::size_t kAhead = 8;
  const std::size_t n = index.size();
  for (std::size_t i = 0; i < n; ++i) {
    if (i + 2 * kAhead < n) __builtin_prefetch(index[i + 2 * kAhead].Get());
    if (i + kAhead < n) __builtin_prefetch(index[i + kAhead]->scalar().Node());
    gexpression& e = *index[i];
    if (!e.is_removed()) f(e);
  }
}

void VariableEngine::note_requeued_expression(const gobject* vertex) {
  // The vertex went to the list's end; so it goes to the index's end, the others keep their
  // order. A drag requeues the last few bindings: the search from the end is short.
  if (indexed_count_ != objects().count() || vertex->kind() != gk_expression) return;
  const auto found = std::find_if(expressions_.rbegin(), expressions_.rend(),
                                  [vertex](const auto& e) { return e.Get() == vertex; });
  if (found == expressions_.rend()) {
    indexed_count_ = -1;
    return;
  }
  std::rotate(found.base() - 1, found.base(), expressions_.end());
}

const std::vector<RefCountPtr<gvariable>>& VariableEngine::indexed_variables() {
  if (variable_indexed_count_ != objects().count()) {
    variable_index_.clear();
    objects().for_each([this](gobject& o) {
      if (o.kind() == gk_variable) variable_index_.emplace_back(static_cast<gvariable*>(&o));
    });
    variable_indexed_count_ = objects().count();
  }
  return variable_index_;
}

bool VariableEngine::capture_inputs(std::vector<vertex_input>& out) {
  const std::vector<RefCountPtr<gvariable>>& variables = indexed_variables();
  const std::vector<RefCountPtr<gexpression>>& expressions = indexed_expressions();
  out.clear();
  out.reserve(variables.size() + expressions.size());
  bool plain = true;
  // The vertices lie apart in memory: each is fetched well ahead of its turn, and a variable's
  // node once its vertex has come in.
  constexpr std::size_t kAhead = 8;
  for (std::size_t i = 0; i < variables.size(); ++i) {
    if (i + 2 * kAhead < variables.size()) __builtin_prefetch(variables[i + 2 * kAhead].Get());
    if (i + kAhead < variables.size()) __builtin_prefetch(variables[i + kAhead]->scalar().Node());
    const gvariable& v = *variables[i];
    const SymScalar& s = v.scalar();
    const RVVariable* node = plain_variable(s.Node());
    plain = plain && node;
    const ZQReal own = node ? node->OwnValue() : ZQReal(0);
    out.push_back({bits_of(s.Value()), bits_of(own), s.Node(),
                   (v.is_fixed() ? 1 : 0) | (v.is_removed() ? 2 : 0) | (s.Value().kind << 8) |
                       (own.kind << 16)});
  }
  for (std::size_t i = 0; i < expressions.size(); ++i) {
    if (i + kAhead < expressions.size()) __builtin_prefetch(expressions[i + kAhead].Get());
    const gexpression& e = *expressions[i];
    out.push_back(
        {bits_of(e.numeric()), bits_of(e.scalar().Value()), e.scalar().Node(),
         (e.is_removed() ? 2 : 0) | (e.numeric().kind << 8) | (e.scalar().Value().kind << 16)});
  }
  return plain;
}

// ---- Building the graph.

bool VariableEngine::add_expression(const SymScalar& expression, RefCountPtr<gexpression>& vertex,
                                    bool at_front) {
  if (!expression.Node()) return false;
  OrderedSymScalarList found;
  expression.CollectVariables(found);
  if (found.IsEmpty()) return false;
  RefCountPtr<gexpression> e(new gexpression(expression));
  e->set_d(gobject::d_holdable, true);
  indexed_count_ = -1;
  if (!is_closed(expression)) ++open_trees_;
  add_object(e.Get(), at_front);
  SymScalarListIterator walk(found);
  for (SymScalar* v = walk.First(); v; v = walk.Next()) {
    RefCountPtr<gvariable> variable;
    variable_for(*v, variable);
    RefCountPtr<variable_expression_dependency> d(
        new variable_expression_dependency(variable.Get(), e.Get(), expression.IsLinearIn(*v)));
    add_object(d.Get(), at_front);
  }
  vertex = e;
  return true;
}

void VariableEngine::variable_for(const SymScalar& variable, RefCountPtr<gvariable>& vertex) {
  if (gvariable* existing = find_variable_vertex(variable)) {
    vertex = RefCountPtr<gvariable>(existing);
    return;
  }
  SymScalar start = variable;
  const ZQReal now = start.Value();
  // A free variable at 0 takes an equal one's number. It keeps its own 0 otherwise: the node is
  // the user's variable, so a search that needs a start away from 0 picks it itself.
  const RVVariable* node = as_variable_node(variable);
  const bool fixed = node && node->IsFixed();
  ZQReal equal;
  if (!fixed && now.IsFinite() && now.value == 0 && value_of_equal(variable, equal))
    start.SetValue(equal);
  vertex = RefCountPtr<gvariable>(new gvariable(start));
  add_object(vertex.Get(), true);
  if (variable.Node()) by_node_[variable.Node()] = vertex.Get();
}

gvariable* VariableEngine::find_variable_vertex(const SymScalar& variable) const {
  // Vertices are made only by variable_for, which indexes them by their node, and leave only by
  // clear: the index answers without searching the graph.
  gvariable* found = nullptr;
  if (const auto known = by_node_.find(variable.Node()); known != by_node_.end()) {
    gvariable* v = known->second;
    if (v->scalar().Node() == variable.Node() && !v->is_removed()) found = v;
  }
  QUIRELLE_ASSERT(found == literal_variable_vertex(variable));
  return found;
}

gvariable* VariableEngine::literal_variable_vertex(const SymScalar& variable) const {
  gvariable* found = nullptr;
  each_vertex_of_kind(gk_variable, [&](gobject& o) {
    auto& v = static_cast<gvariable&>(o);
    if (v.scalar().Node() != variable.Node()) return true;
    found = &v;
    return false;
  });
  return found;
}

bool VariableEngine::find_variable_by_text(const CEString& text, SymScalar& found) const {
  bool any = false;
  each_vertex_of_kind(gk_variable, [&](gobject& o) {
    const SymScalar& value = static_cast<gvariable&>(o).scalar();
    if (value.AsString(15) != text) return true;
    found = value;
    any = true;
    return false;
  });
  return any;
}

bool VariableEngine::value_of_equal(const SymScalar& variable, ZQReal& number) const {
  const CanonicalComparison canonical;
  bool any = false;
  each_vertex_of_kind(gk_variable, [&](gobject& o) {
    const SymScalar& value = static_cast<gvariable&>(o).scalar();
    if (value.Compare(variable, canonical) != CompareResult::Equal) return true;
    number = value.Value();
    any = true;
    return false;
  });
  return any;
}

ZQReal VariableEngine::numeric_value(const gobject& vertex) {
  // Expression and variable vertices are the graph's only scalar vertices: every bound
  // relation asks this on every update, so the kind answers instead of a cast.
  const std::int32_t kind = vertex.kind();
  const auto* s = kind == gk_expression || kind == gk_variable
                      ? static_cast<const gSymScalar*>(&vertex)
                      : nullptr;
  QUIRELLE_ASSERT(s == dynamic_cast<const gSymScalar*>(&vertex));
  return s ? s->scalar().Value() : ZQReal(0);
}

// ---- Values.

std::int32_t VariableEngine::count_variables(const gob_list& list) {
  std::int32_t n = 0;
  for (gob_cursor walk = list.cursor(); gobject* o = gob_list::first_unlocked(walk);)
    if (Is<gvariable>(o)) ++n;
  return n;
}

void VariableEngine::collect_variables(const gob_list& list, variable_array& out) {
  // One walk: the document collects after every solve, and the list holds every expression too.
  out.clear();
  for_each_variable(list,
                    [&out](const gvariable& v) { out.append(v.scalar(), v.is_fixed() ? 1 : 0); });
}

bool VariableEngine::apply_assignment(const variable_array& values) {
  bool changed = false;
  for (std::int32_t i = 0; i < values.count(); ++i) {
    gvariable* v = find_variable_vertex(values.variable_at(i));
    if (!v) continue;
    const bool fixed = values.flag_at(i) != 0;
    if (fixed != v->is_fixed()) changed = true;
    // The solve after it runs: comparing the inputs first would only find them changed.
    if (changed || bits_of(values.value_at(i)) != bits_of(v->scalar().Value())) unsettle();
    v->set_fixed(false);
    v->set_numeric(values.value_at(i));
    v->set_fixed(fixed);
  }
  reevaluate_expressions();
  return changed;
}

void VariableEngine::refresh_expressions() {
  each_expression([this](gexpression& e) {
    if (bits_of(e.numeric()) != bits_of(e.scalar().Value())) unsettle();
    e.set_numeric(e.scalar().Value());
  });
}

void VariableEngine::reevaluate_expressions() {
  each_expression([](gexpression& e) { e.scalar().Reevaluate(); });
}

// ---- Planning and solving.

gobject* VariableEngine::apply_rules() {
  gexpression* chosen = nullptr;
  each_expression([&](gexpression& e) {
    if (e.is_open() && (!chosen || e.constraint_count() < chosen->constraint_count())) chosen = &e;
  });
  if (!chosen) return nullptr;
  if (chosen->is_held()) {
    chosen->set_d(gobject::d_held, false);
    chosen->adjust_constraint_count(-kHoldUnits);
  }

  // The open, loose variables of the expression, with the linearity of their dependencies.
  struct candidate {
    gvariable* variable;
    bool linear;
  };
  std::vector<candidate> loose;
  if (chosen->incident_edges()) {
    for (gob_cursor walk = chosen->incident_edges()->cursor();
         gobject* o = gob_list::next_open_unlocked(walk);) {
      auto* d = dynamic_cast<variable_expression_dependency*>(o);
      auto* v = d ? dynamic_cast<gvariable*>(d->other_end(chosen)) : nullptr;
      if (v && v->is_open() && !v->is_fixed()) loose.push_back({v, d->linear()});
    }
  }
  gvariable* kept_loose = nullptr;
  for (const candidate& c : loose)
    if (c.linear) {
      kept_loose = c.variable;
      break;
    }
  if (!kept_loose && !loose.empty()) kept_loose = loose.back().variable;
  for (const candidate& c : loose) {
    if (c.variable == kept_loose) continue;
    c.variable->set_fixed(true);
    changed_.append(c.variable);
  }
  seed(false);
  return take_from_queue();
}

bool VariableEngine::requeue(gobject* vertex) {
  gob_list& list = objects();
  if (!vertex) return false;
  // Already last, it stays where it is. A drag requeues the same two or three bindings in
  // turn: the next-to-last one trades places with the last without a walk.
  if (list.back() != vertex && !list.move_next_to_last_to_back(vertex)) {
    // Over a long list one walk finds and takes it.
    const gobject_ptr keep(vertex);
    const std::int32_t before = list.count();
    list.remove(vertex);
    if (list.count() == before) return false;
    list.append(vertex);
  }
  QUIRELLE_ASSERT(holder_count(list, vertex) == 1);
  note_requeued_expression(vertex);
  requeued_.push_back(vertex);
  return true;
}

namespace {

// Each vertex once, where it was requeued last: the order the requeues leave at the list's end.
std::vector<const gobject*> final_order(const std::vector<const gobject*>& requeued) {
  std::vector<const gobject*> order;
  for (auto it = requeued.rbegin(); it != requeued.rend(); ++it)
    if (std::find(order.begin(), order.end(), *it) == order.end()) order.push_back(*it);
  std::reverse(order.begin(), order.end());
  return order;
}

bool ends_with(const std::vector<const gobject*>& list, const std::vector<const gobject*>& end) {
  return end.size() <= list.size() && std::equal(end.begin(), end.end(), list.end() - end.size());
}

}  // namespace

std::int32_t VariableEngine::solve() {
  // The requeued vertices now end the list, in their final order, and the rest keeps its order;
  // so the list is as the last solve left it exactly when they ended it in that order already.
  // A failed plan is always tried again after a requeue.
  const std::vector<const gobject*> moved = final_order(requeued_);
  requeued_.clear();
  const bool only_requeued = !moved.empty() && !is_dirty();
  if (only_requeued && (status() != solved || !ends_with(known_tail_, moved))) set_dirty();
  bool replanned = false;
  const auto pass = [&] {
    replanned = replanned || is_dirty();
    return solve_pass();
  };
  changed_.clear();
  std::int32_t status = constraint_engine::status();
  // A run keeping its plan is a function of the plan and the inputs. Inputs as the last run
  // found and left them, with that plan, and a run now would change nothing either.
  const bool watched = skips_settled_ && open_trees_ == 0 && !is_dirty() && status == solved;
  // What this run finds: compared with what the last settled run found, and kept after a quiet
  // run, which the next run settles by leaving it alone. After a known change nothing is kept.
  const bool found = watched && (settled_ || quiet_) && capture_inputs(inputs_now_);
  if (found && settled_ && current_plan() == settled_plan_ && objects().count() == settled_count_ &&
      inputs_now_ == settled_inputs_) {
    ++skipped_runs_;
  } else {
    settled_ = false;
    quiet_ = false;
    const std::uint64_t writes = construct_gexpression::writes();
    status = pass();
    if (!changed_.is_empty()) {
      variable_array values;
      collect_variables(changed_, values);
      if (handler_) handler_->assign(values);
      apply_assignment(values);
      status = pass();
    }
    // A run that planned afresh settles at the next.
    if (watched && !replanned && changed_.is_empty() && status == solved &&
        construct_gexpression::writes() == writes) {
      quiet_ = true;
      if (found) {
        settled_inputs_.swap(inputs_now_);
        settled_ = true;
        settled_plan_ = current_plan();
        settled_count_ = objects().count();
#ifndef NDEBUG
        // A run that wrote nothing left its inputs as it found them.
        std::vector<vertex_input> left;
        capture_inputs(left);
        QUIRELLE_ASSERT(left == settled_inputs_);
#endif
      }
    }
  }
  // A planning follows a change of the list, which the indexes may have missed when its count
  // came back.
  if (replanned) {
    indexed_count_ = -1;
    variable_indexed_count_ = -1;
  }
  // Planning moves nothing in this list, so what the requeues left at its end stays there; after
  // any other change the end is not known.
  if (only_requeued) {
    known_tail_ = moved;
    assert(objects().back() == moved.back());
  } else if (replanned || !moved.empty()) {
    known_tail_.clear();
  }
  return status;
}

void VariableEngine::clear() {
  objects().for_each([this](gobject& o) { retired_.append(&o); });
  by_node_.clear();
  expressions_.clear();
  indexed_count_ = -1;
  variable_index_.clear();
  variable_indexed_count_ = -1;
  unsettle();
  settled_plan_ = nullptr;
  open_trees_ = 0;
  clear_engine();
  variables_ = std::make_unique<SymScalarLookupMap>();
  functions_.Clear();
  changed_.clear();
}

// ---- Functions.

void VariableEngine::define_functions(const function_array& functions) {
  unsettle();
  for (std::int32_t i = 0; i < functions.count(); ++i) {
    const SymFunction& f = functions.value_at(i);
    if (f.IsEmpty()) continue;
    SymFunction known;
    if (!functions_.Find(f->NameText(), known)) {
      functions_.Add(f);
      continue;
    }
    if (known.SameBody(f)) continue;
    const SymFunction definition = f->Resolve();
    if (!definition.IsEmpty()) known->Define(definition);
  }
}

void VariableEngine::functions_to_array(function_array& out) const {
  std::vector<SymFunction> registered;
  functions_.CopyFunctions(registered);
  out.resize(static_cast<std::int32_t>(registered.size()));
  std::int32_t i = 0;
  for (const SymFunction& f : registered) out.set_value(i++, f);
}

bool VariableEngine::define_function_from_equation(const SymScalar& equation) {
  const RValue* node = equation.Node();
  if (!node || node->TypeCode() != static_cast<std::int32_t>(NodeKind::Equal)) return false;
  const SymScalar left = node->Operand1();
  const auto* application =
      left.Node() ? dynamic_cast<const FunctionApplication*>(left.Node()) : nullptr;
  if (!application) return false;
  SymFunction function = application->Function();
  if (function.IsEmpty() || function->Kind() != SymBaseFunction::kGeneric) return false;
  // The body is a function of one variable: the argument must be one.
  const SymScalar argument = application->Operand1();
  if (!as_variable_node(argument)) return false;
  const SymScalar body = node->Operand2();
  if (body.Contains(left, true)) return false;
  unsettle();
  if (!function->Define(SymFunction(new SymFunctionBody(body, argument)))) return false;
  functions_.Add(function);
  return true;
}

void VariableEngine::fresh_variable_node(SymScalar& scalar, ZQReal number) {
  const RVVariable* node = as_variable_node(scalar);
  if (!node) return;
  scalar = SymScalar(node->Name(), number, node->CreationFlag());
}
