// The engine facade of a figure document.
#include "geometry/solver/figure_engine.h"

#include "engine/simplify/FunctionConsolidationFunctional.h"
#include "engine/simplify/VariableConsolidationFunctional.h"
#include "geometry/solver/ReferenceCountedNameSpace.h"
#include "geometry/solver/SymFunctionLookupMapNameSpace.h"
#include "geometry/solver/SymScalarLookupMapNameSpace.h"
#include "geometry/solver/gobject_kind.h"

namespace {

// The geometry generator's category of an object kind; 0 for kinds it does not name.
std::int32_t category_of(std::int32_t kind) {
  switch (kind) {
    case gk_point: return static_cast<std::int32_t>(name_category::point);
    case gk_line:
    case gk_segment: return static_cast<std::int32_t>(name_category::line);
    case gk_vector: return static_cast<std::int32_t>(name_category::vector);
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

void figure_engine::consolidate_expression(SymScalar& expression) {
  VariableConsolidationFunctional(variables_.variables()).Visit(expression);
  FunctionConsolidationFunctional(variables_.functions()).Visit(expression);
}
