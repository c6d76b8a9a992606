// The renderer of the rotational spring-damper-actuator: the element between two lines, held
// on curved levers that leave each line along it, in the angle the item's quadrant names.
#pragma once

#include "render/renderers/znSpringDamperActuatorImage.h"

class znSpringDamperActuatorRotationalImage : public znSpringDamperActuatorImage {
 public:
  explicit znSpringDamperActuatorRotationalImage(int pixelMargin)
      : znSpringDamperActuatorImage(pixelMargin, znRendererKind::SpringDamperActuatorRotational) {}

 protected:
  // The element across the angle about ten characters from the crossing (between the lines'
  // reference points for parallels), and the two levers to it.
  bool FindEnds(tqDC* dc, const znViewGeometry* geometry, znSpringDamperActuator& item,
                Ends& ends) const override;
};
