// The graph of the names expressions use, whose order is the order in which the document
// updates its expressions: each after every expression it uses.
#pragma once

#include <list>
#include <memory>

#include <wx/string.h>

#include "document/items/znExpression.h"
#include "document/items/znExpressionLookup.h"

class znDoc;

class znExpression::DependencyGraph {
 public:
  DependencyGraph();
  virtual ~DependencyGraph();

  // Drops the previous graph; nothing more without an engine.
  void Build(znDoc& document);
  // The same from the document's lookup already read, which the graph keeps.
  void Build(znDoc& document, znExpressionLookup lookup);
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
  // The handle of the expression carrying the vertex's name; empty when none.
  znItemHandle ExpressionOfVertex(int vertex) const;

  std::unique_ptr<Graph> graph_;
  // The vertices are the lookup's names, numbered alike.
  znExpressionLookup lookup_;
};
