// The one list of recorded shape kinds.
#pragma once

// X(kind): every shape class of tqShapeSet, in the order of the shape table.
#define TQ_SHAPE_KINDS(X) \
  X(SolidRect)            \
  X(Segment)              \
  X(Circle)               \
  X(SolidCircle)          \
  X(Arc)                  \
  X(EllipticalArc)        \
  X(Polygon)              \
  X(PolyLine)             \
  X(SolidPolygon)

enum class tqShapeKind {
#define TQ_SHAPE_KIND_ENUM(name) name,
  TQ_SHAPE_KINDS(TQ_SHAPE_KIND_ENUM)
#undef TQ_SHAPE_KIND_ENUM
};

// The class name of a kind, for messages and tests.
const char* tqShapeKindName(tqShapeKind kind);
