// The names a document's expressions carry and use, read once for a run of the expression
// updates, so that the circular-reference search and the dependency graph share them.
#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "document/items/znItemVisitor.h"

class znItemDocument;
class znExpression;

class znExpressionLookup {
 public:
  struct Entry {
    znItemHandle handle;
    znExpression* item = nullptr;
    // The number of the expression's result name.
    int name = -1;
    // The numbers of the names its typed formula uses, in name order, each once.
    std::vector<int> uses;
  };

  znExpressionLookup() = default;
  // The document's expressions in visiting order.
  explicit znExpressionLookup(znItemDocument& document);

  // Appends an expression: its name, then the names it uses, are numbered when new.
  void Add(znExpression& item, const znItemHandle& handle);
  // The number of the name, added at the end when it is new.
  int Number(const std::wstring& name);
  // -1 for a name neither an expression nor a formula carries.
  int Find(const std::wstring& name) const;
  const std::wstring& Name(int number) const { return names_[static_cast<std::size_t>(number)]; }
  int NameCount() const { return static_cast<int>(names_.size()); }
  const std::vector<Entry>& Expressions() const { return expressions_; }
  // The entry of the last expression carrying the name, -1 when none does: only that one
  // takes part in the order, and its formula alone gives the name's uses.
  int ExpressionOf(int number) const {
    return static_cast<std::size_t>(number) < expressionOf_.size()
               ? expressionOf_[static_cast<std::size_t>(number)]
               : -1;
  }

 private:
  std::vector<std::wstring> names_;
  std::unordered_map<std::wstring, int> numbers_;
  std::vector<Entry> expressions_;
  std::vector<int> expressionOf_;
};
