// The settings of an app export: its size, page texts, style sheet, script and simulation flags.
#pragma once

#include <cstdint>
#include <optional>

#include <wx/string.h>

#include "document/znExportSettings.h"
#include "geometry/numeric/s_region.h"
#include "geometry/numeric/transform.h"

class znAppletSettings : public znExportSettings {
 public:
  static constexpr std::int32_t kDefaultSize = 350;
  static constexpr std::int32_t kDefaultWidgetSize = 768;

  bool autoScale = true;
  std::int32_t width = kDefaultSize;
  std::int32_t height = kDefaultSize;
  std::int32_t widgetWidth = kDefaultWidgetSize;
  std::int32_t widgetHeight = kDefaultWidgetSize;
  wxString title;
  wxString header;
  wxString footer;
  // Paths from the figure file, kept as texts and offered only as defaults.
  wxString cssFile;
  wxString jsFile;
  bool simulationEnabled = false;
  bool simulationStartStop = false;
  bool simulationSpeed = false;
  // What the app shows, in figure coordinates, and the rectangle the app model takes as its
  // fixed bounds: the same, or the view's pixels it was chosen as (left = x, bottom = y + height
  // - 1, right = x + width - 1, top = y). Each export sets both afresh; files keep neither.
  s_region exportRegion;
  s_region fixedBounds;
  // The exporting view's map from page to figure coordinates, through which pictures are placed.
  // Only the page export records it, as a copy: no view is referred to once it closes.
  std::optional<transform> viewGeometry;
};
