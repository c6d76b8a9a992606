// The identifiers of the interaction modes: two modes with one id count as the same tool.
#pragma once

enum znModeId : int {
  kSelectModeId = 0,
  kDragModeId = 1,
  kDragFromOutsideModeId = 2,
  kMoveGeometryModeId = 3,
  kDrawPointModeId = 4,
  kDrawLineModeId = 5,
  kDrawLineInfiniteModeId = 6,
  kDrawPolyLineModeId = 7,
  kDrawVectorModeId = 8,
  kDrawCircleModeId = 9,
  kDrawEllipseModeId = 10,
  kDrawHyperbolaModeId = 11,
  kDrawParabolaModeId = 12,
  kDrawCurveApproximationModeId = 13,
  kEditExpressionModeId = 15,
  kEditLabelModeId = 16,
  kEditSymbolicModeId = 18,
  kEditAnnotationModeId = 19,
  kZoomSelectModeId = 20,
  kResolveConstraintConflictModeId = 21,
  kHideShowModeId = 22,
  kTextModeId = 23,
  kExpressionModeId = 24,
  kExpressionAnnotationModeId = 25,
  kRotationModeId = 26,
  kDilationModeId = 27,
  kReflectionModeId = 28,
  kTranslationModeId = 29,
  kPanViewModeId = 30,
  kPictureModeId = 32,
  kPlotModeId = 33,
  kTableModeId = 34,
  kRegionModeId = 35,
  kTraceCurveModeId = 36,
  kDrawArcModeId = 37,
  kEditOutputNameModeId = 38,
  kDrawNgonModeId = 39,
};

// The in-place edit modes, whose end commits what was typed.
constexpr bool IsInPlaceEditModeId(int id) {
  return id == kEditExpressionModeId || id == kEditLabelModeId || id == kEditSymbolicModeId ||
         id == kEditAnnotationModeId || id == kEditOutputNameModeId;
}
