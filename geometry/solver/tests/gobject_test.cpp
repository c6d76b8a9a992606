// Tests of graph objects: construction state, flags, constraint counts and incident-edge queries.
#include "geometry/solver/gobject.h"

#include <gtest/gtest.h>

#include "geometry/solver/edge.h"
#include "geometry/solver/gob_list.h"
#include "geometry/solver/gobjectVisitor.h"
#include "geometry/solver/vertex.h"
#include "support/test_graph.h"

namespace {

using testgraph::distance;
using testgraph::point;

TEST(GObject, ConstructionState) {
  RefCountPtr<vertex> v(new vertex);
  EXPECT_EQ(v->state(), membership_state::added);
  EXPECT_TRUE(v->is_defined());
  EXPECT_FALSE(v->is_planned());
  EXPECT_EQ(v->degree_weight(), 2);
  EXPECT_TRUE(v->has_c(gobject::c_known | gobject::c_rigid | gobject::c_visible));
  EXPECT_EQ(v->word_c(), gobject::c_known | gobject::c_rigid | gobject::c_visible);
  EXPECT_EQ(v->word_d(), 0);
  EXPECT_EQ(v->tag(), -1);
  EXPECT_EQ(v->constraint_count(), 0);
  EXPECT_EQ(v->incident_edges(), nullptr);
  CEString name;
  v->name_text(name);
  EXPECT_TRUE(name.empty());

  edge_ptr e(new edge);
  EXPECT_EQ(e->degree_weight(), 1);
  EXPECT_TRUE(e->is_edge());
  EXPECT_FALSE(e->is_vertex());
}

}  // namespace
