// Renderer tests' ground with the colour- and zoom-aware recording context: one paint of an item
// with the shapes it filed, the lines, head tips and fills it logged, and a label placed at a
// model point once the layout knows its size.
#pragma once

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "render/renderers/tests/support/RendererFigure.h"
#include "render/renderers/tests/support/ScaledRecordingDC.h"

struct DeviceLine {
  int x1, y1, x2, y2;
};

class ScaledFigure : public RendererFigure {
 protected:
  ScaledFigure() : paint(&target) { paint.visibleRect = wxRect(0, 0, 800, 600); }

  // One paint of the item under a recording scope: the shapes by key, the calls logged.
  tqExtentRecorder Paint(znItemImage& image, const std::shared_ptr<znItem>& item) {
    target.Impl().calls.clear();
    paint.BeginExtentRecording(0);
    image.Draw(&paint, &geometry, item);
    paint.EndExtentRecording();
    return paint.GetExtentRecorder();
  }
  // The label put at the model point once its size is known (the layout stores it).
  template <class Item>
  void PlaceLabel(znItemImage& image, const std::shared_ptr<Item>& item, const s_point& at) {
    image.LayOut(&paint, &geometry, item);
    item->SetPosition(at, false);
  }
  std::vector<DeviceLine> Lines() const {
    std::vector<DeviceLine> lines;
    for (const std::string& call : target.Impl().calls) {
      DeviceLine l{};
      if (std::sscanf(call.c_str(), "Line %d %d %d %d", &l.x1, &l.y1, &l.x2, &l.y2) == 4)
        lines.push_back(l);
    }
    return lines;
  }
  // The first point of each filled head.
  std::vector<wxPoint> HeadTips() const {
    std::vector<wxPoint> tips;
    for (const std::string& call : target.Impl().calls) {
      wxPoint p;
      if (std::sscanf(call.c_str(), "Polygon %d,%d", &p.x, &p.y) == 2) tips.push_back(p);
    }
    return tips;
  }
  // What followed each logged call of the kind ("Fill", "Stroke"...).
  std::vector<std::string> Logged(const std::string& kind) const {
    std::vector<std::string> found;
    for (const std::string& call : target.Impl().calls)
      if (call.rfind(kind + " ", 0) == 0) found.push_back(call.substr(kind.size() + 1));
    return found;
  }

  ScaledRecordingDC target;
  tqDC paint;
};
