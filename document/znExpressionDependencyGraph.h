// The graph of the names expressions use, whose order is the order in which the document
// updates its expressions: each after every expression it uses.
#pragma once

#include <list>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include <wx/string.h>

#include "document/znExpression.h"

class znDoc;

class znExpression::DependencyGraph {
 public:
  DependencyGraph();
  virtual ~DependencyGraph();

  // Drops the previous graph; nothing more without an engine.
  void Build(znDoc& document);
  // Every expression after the expressions its formula uses. A cycle falls back to all
  // expressions in the order of their names; without a graph the list stays empty.
  void GetEvaluationOrder(std::list<znItemHandle>& order) const;

  // The vertex of the name, added at the end when it is new.
  int GetOrAddVertex(const wxString& name);
  // Empty for a number outside the vertices.
  wxString GetVertexName(int vertex) const;
  // The expression of that result name; an empty handle when none.
  znItemHandle GetExpressionByName(const wxString& name) const;

 private:
  struct Graph;
  std::unique_ptr<Graph> graph_;
  std::vector<wxString> names_;
  std::unordered_map<std::wstring, int> vertexIndex_;
  std::map<wxString, znItemHandle> expressionsByName_;
};
