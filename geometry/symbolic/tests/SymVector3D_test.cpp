// Tests of the three-coordinate symbolic vector: construction, copies and coordinate setters.
#include "geometry/symbolic/SymVector3D.h"

#include <gtest/gtest.h>

#include "engine/nodes/RValue.h"

namespace {

TEST(SymVector3D, CopiesShareTheCoordinateNodesAndSettersReplaceOne) {
  const SymScalar x(1), y(2), z(3);
  SymVector3D v(x, y, z);
  EXPECT_EQ(v.X().Node(), x.Node());
  EXPECT_EQ(v.Y().Node(), y.Node());
  EXPECT_EQ(v.Z().Node(), z.Node());
  EXPECT_EQ(v.Owner(), nullptr);

  const SymVector3D copy(v);
  EXPECT_EQ(copy.Z().Node(), z.Node());
  EXPECT_EQ(z.Node()->ReferenceCount(), 3) << "z itself, the vector and its copy";
  v.SetZ(SymScalar(9));
  EXPECT_EQ(copy.Z().Node(), z.Node()) << "the copy keeps its own coordinate";
  EXPECT_EQ(v.Z().AsString(15), L"9");
  EXPECT_EQ(z.Node()->ReferenceCount(), 2);
}

}  // namespace
