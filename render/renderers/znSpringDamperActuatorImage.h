// The renderer of the linear spring-damper-actuator: each present part drawn from its icon
// stretched between the two points, side by side, each labelled with its main value; the base
// of the rotational renderer, which finds its ends on two lines instead.
#pragma once

#include <vector>

#include <wx/string.h>

#include "render/renderers/znItemImage.h"

class znSpringDamperActuator;

class znSpringDamperActuatorImage : public znItemImage {
 public:
  // The parts by target index; 4 is the drawn element (icons and bars).
  enum Part : int { kActuator = 1, kDamper = 2, kSpring = 3, kElement = 4 };

  explicit znSpringDamperActuatorImage(
      int pixelMargin, znRendererKind kind = znRendererKind::SpringDamperActuatorLinear)
      : znItemImage(kind, pixelMargin) {}

  void Draw(tqDC* dc, const znViewGeometry* geometry, const znItemHandle& item) override;
  void CreateTarget(std::shared_ptr<znItemTarget>& target, const znItemHandle& item,
                    const wxRect& bounds, int index) override;

  // The icon stretched from s to e at the thickness (device pixels): at its own aspect and
  // centred with straight leads when the distance allows, else squeezed to the distance. An
  // icon that does not load draws the plain segment in its place.
  static void DrawStretchedIcon(tqDC* dc, const wxString& path, const s_point& s, const s_point& e,
                                double thickness);
  // One part's label, centred half its diagonal beyond the anchor in the unit direction, framed
  // when highlighted.
  void DrawParameterLabel(tqDC* dc, const znViewGeometry* geometry, znSpringDamperActuator& item,
                          const s_point& anchor, const s_vector& direction, const SymScalar& value,
                          bool highlight);

 protected:
  // Where the element runs, as the two attachments give it.
  struct Ends {
    s_point p1, p2;  // device
    // Added to each label position (model) before it is mapped.
    s_vector labelShift{0, 0};
    // Drawn with the element's pen when a part is present (device polylines).
    std::vector<std::vector<s_point>> levers;
  };
  // The two parents' points; false when a parent is gone or is no point.
  virtual bool FindEnds(tqDC* dc, const znViewGeometry* geometry, znSpringDamperActuator& item,
                        Ends& ends) const;
};
