// The one list of recorded shape kinds.
#include "render/drawing/tqShapeKind.h"

const char* tqShapeKindName(tqShapeKind kind) {
  switch (kind) {
#define TQ_SHAPE_KIND_NAME(name) \
  case tqShapeKind::name: return #name;
    TQ_SHAPE_KINDS(TQ_SHAPE_KIND_NAME)
#undef TQ_SHAPE_KIND_NAME
  }
  return "";
}
