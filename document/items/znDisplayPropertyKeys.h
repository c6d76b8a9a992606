// The words of the settings keys under which each display category's defaults are stored.
#pragma once

#include <wx/string.h>

namespace znDisplayPropertyKeys {

// The group of display category c: the path formatted with c.
inline constexpr const char* kCategoryPath = "/DP_%02d";

inline constexpr const char* kAngle = "Angle";
inline constexpr const char* kFill = "Fill";
inline constexpr const char* kLine = "Line";
inline constexpr const char* kLineEquation = "LineEquation";
inline constexpr const char* kPoint = "Point";
inline constexpr const char* kSubdivisions = "Subdivisions";
inline constexpr const char* kText = "Text";
inline constexpr const char* kVisible = "Visible";
inline constexpr const char* kPinned = "Pinned";
inline constexpr const char* kIntVarComplexity = "IntVarComplexity";
inline constexpr const char* kPrecisionType = "PrecisionType";
inline constexpr const char* kDecimalDigits = "DecimalDigits";
inline constexpr const char* kAngleDegrees = "AngleDegrees";
inline constexpr const char* kTransparency = "Transparency";
inline constexpr const char* kHideDuringDrag = "HideDuringDrag";
inline constexpr const char* kSmartBoardMode = "SmartBoardMode";
inline constexpr const char* kTicCount = "TicCount";
inline constexpr const char* kHideSymbol = "HideSymbol";
inline constexpr const char* kPlotDisplayProperties = "PlotDisplayProperties";
inline constexpr const char* kTableDisplayProperties = "TableDisplayProperties";
inline constexpr const char* kArrowhead = "Arrowhead";
inline constexpr const char* kAngleCongruenceStyle = "AngleCongruenceStyle";
inline constexpr const char* kAxisLabels = "AxisLabels";

inline constexpr const char* kColor = ".Color";
inline constexpr const char* kFont = ".Font";
inline constexpr const char* kMode = ".Mode";
inline constexpr const char* kSize = ".Size";
inline constexpr const char* kTrace = ".Trace";
inline constexpr const char* kStyle = ".Style";
inline constexpr const char* kVisibleSuffix = ".Visible";

// The built-in visibility condition.
inline constexpr const char* kNoCondition = "";

// The group path of a display category.
wxString CategoryPath(int category);

// The key of a display property's category default, relative to its category's group; empty
// for positions whose defaults are not stored (the visibility condition, permanent, the axis
// units, the two sub-records, whose keys are their own, and the result settings). The arrow
// placement and the arrow size are stored crossed, under "Arrowhead.Size" and "Arrowhead.Mode",
// as every installation's saved settings have them.
wxString KeyOf(int position);

}  // namespace znDisplayPropertyKeys
