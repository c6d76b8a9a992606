// The renderer of the perpendicular annotation: the right-angle mark as a parallelogram along
// both lines, which need not stand at a right angle; nothing unless both lines are there.
#include "render/renderers/znPerpendicularAnnotationImage.h"

#include "document/items/znLine.h"

void znPerpendicularAnnotationImage::ComputeCorners(const znViewGeometry*, ZQReal size,
                                                    znRightAngleMark& mark) {
  const s_vector u = mark.arm1.direction, v = mark.arm2.direction;
  mark.p[0] = mark.corner + size * u;
  mark.p[1] = mark.corner + size * u + size * v;
  mark.p[2] = mark.corner + size * v;
}

bool znPerpendicularAnnotationImage::GetLines(const znItemHandle& item,
                                              std::shared_ptr<znLine>& first,
                                              std::shared_ptr<znLine>& second) {
  return znPerpendicularImage::GetLines(item, first, second) && first && second;
}
