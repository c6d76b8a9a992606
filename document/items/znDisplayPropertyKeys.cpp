// The words of the settings keys under which each display category's defaults are stored.
#include "document/items/znDisplayPropertyKeys.h"

#include "document/items/znDisplayPropertyMask.h"

namespace znDisplayPropertyKeys {

// Builds the two parts of a settings key: the group path of a display category and the key of one
// property inside that group. Category 5 gives "/DP_05" and position 0 gives "Fill.Color", which
// has no leading slash and so stays relative to the group. Both functions keep no state and accept
// an argument of any value without checking its range.
wxString CategoryPath(int category) {
  return wxString::Format(kCategoryPath, category);
}

wxString KeyOf(int position) {
  // The word becomes a wxString first because two plain character pointers cannot be added.
  const auto join = [](const char* word, const char* suffix) { return wxString(word) + suffix; };
  switch (position) {
    case DP_FILL_COLOUR: return join(kFill, kColor);
    case DP_FILL_STYLE: return join(kFill, kStyle);
    case DP_LINE_COLOUR: return join(kLine, kColor);
    case DP_LINE_STYLE: return join(kLine, kStyle);
    case DP_LINE_WIDTH: return join(kLine, kSize);
    // Matching this suffix to the property's name would make saved placements load as sizes.
    case DP_ARROW_PLACEMENT: return join(kArrowhead, kSize);
    case DP_ARROW_STYLE: return join(kArrowhead, kStyle);
    case DP_ARROW_SIZE: return join(kArrowhead, kMode);
    case DP_POINT_COLOUR: return join(kPoint, kColor);
    case DP_POINT_SIZE: return join(kPoint, kSize);
    case DP_POINT_TRACE: return join(kPoint, kTrace);
    case DP_TEXT_COLOUR: return join(kText, kColor);
    case DP_TEXT_FONT: return join(kText, kFont);
    case DP_VISIBLE: return kVisible;
    case DP_AXIS_SUBDIVISIONS: return kSubdivisions;
    case DP_ANGLE_MODE: return join(kAngle, kMode);
    case DP_LINE_EQUATION_STYLE: return join(kLineEquation, kStyle);
    case DP_PINNED: return kPinned;
    case DP_INT_VAR_COMPLEXITY: return kIntVarComplexity;
    case DP_DECIMAL_DIGITS: return kDecimalDigits;
    case DP_ANGLE_DEGREES: return kAngleDegrees;
    case DP_TRANSPARENCY: return kTransparency;
    case DP_HIDE_DURING_DRAG: return kHideDuringDrag;
    case DP_SMARTBOARD_MODE: return kSmartBoardMode;
    case DP_TIC_COUNT: return kTicCount;
    case DP_HIDE_SYMBOL: return kHideSymbol;
    case DP_SHOW_ARROWHEADS: return join(kArrowhead, kVisibleSuffix);
    case DP_ANGLE_CONGRUENCE_STYLE: return kAngleCongruenceStyle;
    case DP_AXIS_LABELS: return kAxisLabels;
    case DP_PRECISION_TYPE: return kPrecisionType;
    // A position outside 0 to 45 also ends here with an empty key, whereas a mask throws for it.
    default: return wxString();
  }
}

}  // namespace znDisplayPropertyKeys
