// The graph of the names expressions use, whose order is the order in which the document
// updates its expressions: each after every expression it uses.
#include "document/znExpressionDependencyGraph.h"

#include <boost/graph/adjacency_list.hpp>
#include <boost/graph/topological_sort.hpp>
#include <iterator>

#include "document/GetExpressionsVisitor.h"
#include "document/znDoc.h"

struct znExpression::DependencyGraph::Graph {
  boost::adjacency_list<boost::vecS, boost::vecS, boost::directedS> edges;
};

znExpression::DependencyGraph::DependencyGraph() = default;

znExpression::DependencyGraph::~DependencyGraph() = default;

int znExpression::DependencyGraph::GetOrAddVertex(const wxString& name) {
  const auto [entry, added] =
      vertexIndex_.emplace(name.ToStdWstring(), static_cast<int>(names_.size()));
  if (added) names_.push_back(name);
  return entry->second;
}

wxString znExpression::DependencyGraph::GetVertexName(int vertex) const {
  if (vertex < 0 || vertex >= static_cast<int>(names_.size())) return wxString();
  return names_[static_cast<std::size_t>(vertex)];
}

znItemHandle znExpression::DependencyGraph::GetExpressionByName(const wxString& name) const {
  const auto found = expressionsByName_.find(name);
  return found == expressionsByName_.end() ? znItemHandle() : found->second;
}

void znExpression::DependencyGraph::Build(znDoc& document) {
  graph_.reset();
  if (!document.GetEngine()) return;
  names_.clear();
  vertexIndex_.clear();
  expressionsByName_.clear();
  GetExpressionsVisitor expressions;
  document.Accept(expressions, false);
  graph_ = std::make_unique<Graph>();
  for (const znItemHandle& handle : expressions.items) {
    const auto item = handle.lock();
    auto* expression = dynamic_cast<znExpression*>(item.get());
    if (!expression) continue;
    const wxString name = expression->GetNameString();
    expressionsByName_[name] = handle;
    const int u = GetOrAddVertex(name);
    for (const wxString& used : expression->FormulaNames())
      boost::add_edge(static_cast<std::size_t>(u), static_cast<std::size_t>(GetOrAddVertex(used)),
                      graph_->edges);
  }
  // A lone expression names a vertex that no edge made.
  while (boost::num_vertices(graph_->edges) < names_.size()) boost::add_vertex(graph_->edges);
}

void znExpression::DependencyGraph::GetEvaluationOrder(std::list<znItemHandle>& order) const {
  if (!graph_) return;
  const auto& edges = graph_->edges;
  std::vector<std::size_t> finished;
  try {
    // Finishing order of the depth-first search: every vertex after the vertices it reaches.
    boost::topological_sort(edges, std::back_inserter(finished));
  } catch (const boost::not_a_dag&) {
    for (const auto& [name, handle] : expressionsByName_) order.push_back(handle);
    return;
  }
  for (const std::size_t vertex : finished) {
    const auto found = expressionsByName_.find(names_[vertex]);
    if (found != expressionsByName_.end()) order.push_back(found->second);
  }
}
