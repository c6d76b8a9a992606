// What the axis renderer asks of the view it draws for: the ticks and numbers along an axis.
#pragma once

class wxDC;
class znDisplayProperties;

class znAxisTicksView {
 public:
  virtual ~znAxisTicksView() = default;
  // Once per paint of an axis; axis 1 is the x axis (vertical false), 2 the y axis.
  virtual void DrawAxisTicks(wxDC* dc, const znDisplayProperties& properties, bool vertical,
                             int axis) = 0;
};
