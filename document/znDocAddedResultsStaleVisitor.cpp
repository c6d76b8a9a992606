// The document-wide run that marks what new results feed.
#include "document/znDocAddedResultsStaleVisitor.h"
#include <cstdlib>

#include "document/items/znExpression.h"
#include "document/items/znItemCast.h"
#include "document/items/znItemSymbolicResult.h"

namespace {

bool NamesAny(znExpression& expression, znItemDocument* document, const std::set<wxString>& names) {
  // An expression not compiled yet has not collected its names: it may name any.
  if (!expression.compiled) return true;
  for (const wxString& name : names)
    if (expression.DependsOn(document, name)) return true;
  return false;
}

}  // namespace

void znDocAddedResultsStaleVisitor::VisitItem(znItem& item, const znItemHandle&) {
  auto* result = AsPtr<znItemSymbolicResult>(&item);
  if (!result || result->stale) return;
  auto* expression = AsPtr<znExpression>(&item);
  const bool feeds =
      expression && !expression->circular && NamesAny(*expression, document_, names_);
  if (!feeds && !result->generator.OptionsChangedSinceStart()) return;
  result->stale = true;
}
