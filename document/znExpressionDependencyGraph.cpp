// The graph of the names expressions use, whose order is the order in which the document
// updates its expressions: each after every expression it uses.
#include "document/znExpressionDependencyGraph.h"

#include <algorithm>
#include <boost/graph/adjacency_list.hpp>
#include <boost/graph/topological_sort.hpp>
#include <iterator>
#include <vector>

#include "document/znDoc.h"

// The vertices are the lookup's names, and an edge runs from a name to each name its expression
// uses. Build replaces lookup_ and graph_ together, because the edges are lookup numbers and mean
// nothing against another lookup. GetEvaluationOrder then sorts the graph and turns vertices back
// into expression handles. A name added later by GetOrAddVertex enters the lookup only, not the
// graph.
struct znExpression::DependencyGraph::Graph {
  explicit Graph(std::size_t vertices) : edges(vertices) {}
  boost::adjacency_list<boost::vecS, boost::vecS, boost::directedS> edges;
};

znExpression::DependencyGraph::DependencyGraph() = default;

// Defined here because unique_ptr needs the complete Graph to delete it, and the header only
// declares that type.
znExpression::DependencyGraph::~DependencyGraph() = default;

int znExpression::DependencyGraph::GetOrAddVertex(const wxString& name) {
  return lookup_.Number(name.ToStdWstring());
}

wxString znExpression::DependencyGraph::GetVertexName(int vertex) const {
  if (vertex < 0 || vertex >= lookup_.NameCount()) return wxString();
  return wxString(lookup_.Name(vertex));
}

znItemHandle znExpression::DependencyGraph::ExpressionOfVertex(int vertex) const {
  // Two steps: the vertex gives an entry in the expression list, and a negative entry means that
  // no expression carries the name.
  const int entry = lookup_.ExpressionOf(vertex);
  return entry < 0 ? znItemHandle() : lookup_.Expressions()[static_cast<std::size_t>(entry)].handle;
}

znItemHandle znExpression::DependencyGraph::GetExpressionByName(const wxString& name) const {
  const int vertex = lookup_.Find(name.ToStdWstring());
  return vertex < 0 ? znItemHandle() : ExpressionOfVertex(vertex);
}

void znExpression::DependencyGraph::Build(znDoc& document) {
  graph_.reset();
  if (!document.GetEngine()) return;
  Build(document, znExpressionLookup(document));
}

void znExpression::DependencyGraph::Build(znDoc& document, znExpressionLookup lookup) {
  // Reset before the engine check, so that a later GetEvaluationOrder adds nothing instead of
  // using the previous graph.
  graph_.reset();
  if (!document.GetEngine()) return;
  lookup_ = std::move(lookup);
  graph_ = std::make_unique<Graph>(static_cast<std::size_t>(lookup_.NameCount()));
  // Only the last expression of a name is ordered, so its formula alone gives the edges.
  for (int vertex = 0; vertex < lookup_.NameCount(); ++vertex) {
    const int entry = lookup_.ExpressionOf(vertex);
    if (entry < 0) continue;
    for (const int used : lookup_.Expressions()[static_cast<std::size_t>(entry)].uses)
      boost::add_edge(static_cast<std::size_t>(vertex), static_cast<std::size_t>(used),
                      graph_->edges);
  }
}

void znExpression::DependencyGraph::GetEvaluationOrder(std::list<znItemHandle>& order) const {
  if (!graph_) return;
  const auto& edges = graph_->edges;
  std::vector<std::size_t> finished;
  // If a uses b, the edge a to b makes b finish first, so the order is b, then a.
  try {
    // Finishing order of the depth-first search: every vertex after the vertices it reaches.
    boost::topological_sort(edges, std::back_inserter(finished));
  } catch (const boost::not_a_dag&) {
    // The sort may have written some vertices to finished before it met the cycle, so the fallback
    // ignores that list and starts again from the lookup.
    std::vector<int> named;
    for (int vertex = 0; vertex < lookup_.NameCount(); ++vertex)
      if (lookup_.ExpressionOf(vertex) >= 0) named.push_back(vertex);
    std::sort(named.begin(), named.end(),
              [this](int a, int b) { return lookup_.Name(a) < lookup_.Name(b); });
    for (const int vertex : named) order.push_back(ExpressionOfVertex(vertex));
    return;
  }
  for (const std::size_t vertex : finished) {
    // Names without an expression take part in the sort but have no handle to deliver.
    if (lookup_.ExpressionOf(static_cast<int>(vertex)) >= 0)
      order.push_back(ExpressionOfVertex(static_cast<int>(vertex)));
  }
}
