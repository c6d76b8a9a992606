// The names a document's expressions carry and use, read once for a run of the expression
// updates, so that the circular-reference search and the dependency graph share them.
#include "document/items/znExpressionLookup.h"

#include "document/items/CompileExpressionLookupVisitor.h"
#include "document/items/znExpression.h"
#include "document/items/znItemDocument.h"

znExpressionLookup::znExpressionLookup(znItemDocument& document) {
  CompileExpressionLookupVisitor visitor(*this);
  document.VisitItems(visitor);
}

void znExpressionLookup::Add(znExpression& item, const znItemHandle& handle) {
  Entry entry;
  entry.handle = handle;
  entry.item = &item;
  entry.name = Number(item.generator.Name().ToString());
  const std::vector<std::wstring> used = item.FormulaNames();
  entry.uses.reserve(used.size());
  for (const std::wstring& name : used) entry.uses.push_back(Number(name));
  expressionOf_.resize(names_.size(), -1);
  expressionOf_[static_cast<std::size_t>(entry.name)] = static_cast<int>(expressions_.size());
  expressions_.push_back(std::move(entry));
}

int znExpressionLookup::Number(const std::wstring& name) {
  const auto [entry, added] = numbers_.emplace(name, static_cast<int>(names_.size()));
  if (added) names_.push_back(name);
  return entry->second;
}

int znExpressionLookup::Find(const std::wstring& name) const {
  const auto found = numbers_.find(name);
  return found == numbers_.end() ? -1 : found->second;
}
