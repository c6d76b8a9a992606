// The display record every item holds and every display category keeps as its default: 35
// properties, each marked in the set mask when the record holds a value of its own.
#pragma once

#include <cstdint>

#include <wx/brush.h>
#include <wx/colour.h>
#include <wx/font.h>
#include <wx/pen.h>
#include <wx/string.h>

#include "document/items/znDisplayPropertyMask.h"
#include "document/items/znPlotDisplayProperties.h"
#include "document/items/znTableDisplayProperties.h"

// How setting a visibility condition ended: refused when the text does not parse, with that
// text; the caller tells the user (ReportRejectedCondition).
struct znVisibilityConditionStatus {
  bool accepted = true;
  wxString rejectedText;
};

// What a property's value is, for the operations that treat properties alike.
enum class znDisplayValueKind { none, colour, integer, boolean, font, text, plot, table };

// A getter answers the record's own value when its position is set, else the default of the
// category it is given when the defaults table holds one, else the built-in value. The
// categories are 0 to 36; positions 35 to 45 never enter a record's mask.
class znDisplayProperties {
 public:
  static constexpr int kCategories = 37;
  // The toolkit's pen and brush styles.
  enum : int {
    kSolid = 100,
    kDot = 101,
    kLongDash = 102,
    kShortDash = 103,
    kDotDash = 104,
    kUserDash = 105,
    kTransparent = 106,
  };

  // Every property unset.
  znDisplayProperties();
  // The source resolved for the category (Resolve).
  znDisplayProperties(const znDisplayProperties& source, int category);

  // Fill.
  wxColour GetFillColour(int category) const { return Colour(DP_FILL_COLOUR, category); }
  void SetFillColour(const wxColour& v) { SetColour(DP_FILL_COLOUR, v); }
  static void SetDefaultFillColour(const wxColour& v, int category);
  int GetFillStyle(int category) const { return Integer(DP_FILL_STYLE, category); }
  void SetFillStyle(int v) { SetInteger(DP_FILL_STYLE, v); }
  static void SetDefaultFillStyle(int v, int category);
  // Line: the pen holds colour and width, the style is kept as set.
  wxColour GetLineColour(int category) const { return Colour(DP_LINE_COLOUR, category); }
  void SetLineColour(const wxColour& v) { SetColour(DP_LINE_COLOUR, v); }
  static void SetDefaultLineColour(const wxColour& v, int category);
  int GetLineStyle(int category) const { return Integer(DP_LINE_STYLE, category); }
  // Long dash (102) gives the pen the user dash {18, 7}; other styles go to the pen unchanged.
  void SetLineStyle(int v) { SetInteger(DP_LINE_STYLE, v); }
  static void SetDefaultLineStyle(int v, int category);
  int GetLineWidth(int category) const { return Integer(DP_LINE_WIDTH, category); }
  void SetLineWidth(int v) { SetInteger(DP_LINE_WIDTH, v); }
  static void SetDefaultLineWidth(int v, int category);
  // Arrows.
  int GetArrowPlacement(int category) const { return Integer(DP_ARROW_PLACEMENT, category); }
  void SetArrowPlacement(int v) { SetInteger(DP_ARROW_PLACEMENT, v); }
  static void SetDefaultArrowPlacement(int v, int category);
  int GetArrowStyle(int category) const { return Integer(DP_ARROW_STYLE, category); }
  void SetArrowStyle(int v) { SetInteger(DP_ARROW_STYLE, v); }
  static void SetDefaultArrowStyle(int v, int category);
  int GetArrowSize(int category) const { return Integer(DP_ARROW_SIZE, category); }
  void SetArrowSize(int v) { SetInteger(DP_ARROW_SIZE, v); }
  static void SetDefaultArrowSize(int v, int category);
  bool GetShowArrowheads(int category) const { return Boolean(DP_SHOW_ARROWHEADS, category); }
  void SetShowArrowheads(bool v) { SetBoolean(DP_SHOW_ARROWHEADS, v); }
  static void SetDefaultShowArrowheads(bool v, int category);
  // Points.
  wxColour GetPointColour(int category) const { return Colour(DP_POINT_COLOUR, category); }
  void SetPointColour(const wxColour& v) { SetColour(DP_POINT_COLOUR, v); }
  static void SetDefaultPointColour(const wxColour& v, int category);
  int GetPointSize(int category) const { return Integer(DP_POINT_SIZE, category); }
  void SetPointSize(int v) { SetInteger(DP_POINT_SIZE, v); }
  static void SetDefaultPointSize(int v, int category);
  bool GetPointTrace(int category) const { return Boolean(DP_POINT_TRACE, category); }
  void SetPointTrace(bool v) { SetBoolean(DP_POINT_TRACE, v); }
  static void SetDefaultPointTrace(bool v, int category);
  // Text.
  wxColour GetTextColour(int category) const { return Colour(DP_TEXT_COLOUR, category); }
  void SetTextColour(const wxColour& v) { SetColour(DP_TEXT_COLOUR, v); }
  static void SetDefaultTextColour(const wxColour& v, int category);
  wxFont GetTextFont(int category) const;
  void SetTextFont(const wxFont& v);
  static void SetDefaultTextFont(const wxFont& v, int category);
  // Visibility.
  bool GetVisible(int category) const { return Boolean(DP_VISIBLE, category); }
  void SetVisible(bool v) { SetBoolean(DP_VISIBLE, v); }
  static void SetDefaultVisible(bool v, int category);
  // Form 0: the text as stored (radian form); form 1: read and printed back in degree form.
  wxString GetVisibilityCondition(int category, int form) const;
  // An empty text is stored at once. Otherwise the text must parse, alone and as the condition
  // of a piecewise definition, or nothing is stored; form 1 takes it in degree form and stores
  // its radian form.
  znVisibilityConditionStatus SetVisibilityCondition(const wxString& text, int form);
  // The "Input Error" message for a refused condition, through the screen services.
  static void ReportRejectedCondition();
  // Axes.
  int GetAxisSubdivisions(int category) const { return Integer(DP_AXIS_SUBDIVISIONS, category); }
  void SetAxisSubdivisions(int v) { SetInteger(DP_AXIS_SUBDIVISIONS, v); }
  static void SetDefaultAxisSubdivisions(int v, int category);
  int GetAxisUnits(int category) const { return Integer(DP_AXIS_UNITS, category); }
  void SetAxisUnits(int v) { SetInteger(DP_AXIS_UNITS, v); }
  static void SetDefaultAxisUnits(int v, int category);
  bool GetAxisLabels(int category) const { return Boolean(DP_AXIS_LABELS, category); }
  void SetAxisLabels(bool v) { SetBoolean(DP_AXIS_LABELS, v); }
  static void SetDefaultAxisLabels(bool v, int category);
  // Mathematics and numbers.
  int GetAngleMode(int category) const { return Integer(DP_ANGLE_MODE, category); }
  void SetAngleMode(int v) { SetInteger(DP_ANGLE_MODE, v); }
  static void SetDefaultAngleMode(int v, int category);
  int GetLineEquationStyle(int category) const { return Integer(DP_LINE_EQUATION_STYLE, category); }
  void SetLineEquationStyle(int v) { SetInteger(DP_LINE_EQUATION_STYLE, v); }
  static void SetDefaultLineEquationStyle(int v, int category);
  int GetIntVarComplexity(int category) const { return Integer(DP_INT_VAR_COMPLEXITY, category); }
  void SetIntVarComplexity(int v) { SetInteger(DP_INT_VAR_COMPLEXITY, v); }
  static void SetDefaultIntVarComplexity(int v, int category);
  int GetDecimalDigits(int category) const { return Integer(DP_DECIMAL_DIGITS, category); }
  void SetDecimalDigits(int v) { SetInteger(DP_DECIMAL_DIGITS, v); }
  static void SetDefaultDecimalDigits(int v, int category);
  int GetPrecisionType(int category) const { return Integer(DP_PRECISION_TYPE, category); }
  void SetPrecisionType(int v) { SetInteger(DP_PRECISION_TYPE, v); }
  static void SetDefaultPrecisionType(int v, int category);
  // Miscellaneous.
  bool GetPinned(int category) const { return Boolean(DP_PINNED, category); }
  void SetPinned(bool v) { SetBoolean(DP_PINNED, v); }
  static void SetDefaultPinned(bool v, int category);
  bool GetPermanent(int category) const { return Boolean(DP_PERMANENT, category); }
  void SetPermanent(bool v) { SetBoolean(DP_PERMANENT, v); }
  int GetAngleDegrees(int category) const { return Integer(DP_ANGLE_DEGREES, category); }
  // Only -359 to 359; any other value is ignored.
  void SetAngleDegrees(int v) { SetInteger(DP_ANGLE_DEGREES, v); }
  static void SetDefaultAngleDegrees(int v, int category);
  int GetTransparency(int category) const { return Integer(DP_TRANSPARENCY, category); }
  void SetTransparency(int v) { SetInteger(DP_TRANSPARENCY, v); }
  static void SetDefaultTransparency(int v, int category);
  bool GetHideDuringDrag(int category) const { return Boolean(DP_HIDE_DURING_DRAG, category); }
  void SetHideDuringDrag(bool v) { SetBoolean(DP_HIDE_DURING_DRAG, v); }
  static void SetDefaultHideDuringDrag(bool v, int category);
  bool GetSmartBoardMode(int category) const { return Boolean(DP_SMARTBOARD_MODE, category); }
  void SetSmartBoardMode(bool v) { SetBoolean(DP_SMARTBOARD_MODE, v); }
  static void SetDefaultSmartBoardMode(bool v, int category);
  int GetTicCount(int category) const { return Integer(DP_TIC_COUNT, category); }
  void SetTicCount(int v) { SetInteger(DP_TIC_COUNT, v); }
  static void SetDefaultTicCount(int v, int category);
  bool GetHideSymbol(int category) const { return Boolean(DP_HIDE_SYMBOL, category); }
  void SetHideSymbol(bool v) { SetBoolean(DP_HIDE_SYMBOL, v); }
  static void SetDefaultHideSymbol(bool v, int category);
  int GetAngleCongruenceStyle(int category) const {
    return Integer(DP_ANGLE_CONGRUENCE_STYLE, category);
  }
  void SetAngleCongruenceStyle(int v) { SetInteger(DP_ANGLE_CONGRUENCE_STYLE, v); }
  static void SetDefaultAngleCongruenceStyle(int v, int category);
  // Sub-records.
  znPlotDisplayProperties GetPlotProperties(int category) const;
  void SetPlotProperties(const znPlotDisplayProperties& v);
  static void SetDefaultPlotProperties(const znPlotDisplayProperties& v, int category);
  znTableDisplayProperties GetTableProperties(int category) const;
  void SetTableProperties(const znTableDisplayProperties& v);
  static void SetDefaultTableProperties(const znTableDisplayProperties& v, int category);

  // The same accessors by position, for the operations that treat properties alike; the
  // position must hold a value of that kind.
  static znDisplayValueKind KindOf(int position);
  wxColour Colour(int position, int category) const;
  void SetColour(int position, const wxColour& v);
  int Integer(int position, int category) const;
  void SetInteger(int position, int v);
  bool Boolean(int position, int category) const;
  void SetBoolean(int position, bool v);
  // Sets the property at the position to from's effective value for the category.
  void TakeProperty(int position, const znDisplayProperties& from, int category);

  // The record no longer sets the position: the category default applies again.
  void ClearProperty(int position) { mask_.Set(position, false); }
  // Whether any position of the mask is set in the record.
  bool IsSet(const znDisplayPropertyMask& mask) const { return mask_.Intersects(mask); }
  const znDisplayPropertyMask& SetMask() const { return mask_; }
  // The properties that apply to a display category; empty outside 0 to 36.
  static znDisplayPropertyMask GetApplicableProperties(int category);
  // Every applicable property of the category takes its effective value as its own; the mask
  // becomes exactly the applicable set.
  void Resolve(int category);
  // Sets the category's defaults to this record's effective values of every property a
  // default is kept for, except the visibility condition, permanent, tic count, hide symbol,
  // show arrowheads and angle congruence style.
  void StoreAsCategoryDefaults(int category) const;

  wxPen MakePen(int category) const;
  wxBrush MakeBrush(int category) const;
  // Dot, long dash, short dash and dot-dash become user dashes; other styles go on as they are.
  static void ApplyPenStyle(wxPen& pen, int style);
  // (100 - percent) * 255 / 100 in integers, percent taken within 0 to 100.
  static int TransparencyToAlpha(int percent);
  static int AlphaToTransparency(int alpha);
  // The decimal digits, plus 0x20 when the precision counts decimal places.
  int GetNumberFormatFlags(int category) const;
  bool LineEquationStyleDiffers(const znDisplayProperties& other) const;
  bool TransparencyDiffers(const znDisplayProperties& other) const;
  // "cc.hhhhhhhhhhhh": the category in two digits and the mask in 12 hexadecimal digits, bits 0
  // to 3 first; the second form appends a full stop and the suffix.
  static wxString PropertyKey(int category, const znDisplayPropertyMask& mask);
  static wxString PropertyKey(int category, const znDisplayPropertyMask& mask,
                              const wxString& suffix);

  // The per-category defaults (znDisplayDefaults); the program calls InitDefaultsTable and
  // LoadDefaults at start-up, SaveDefaults and FreeDefaultsTable at exit.
  static void CreateDefaultsTable();
  static void InitDefaultsTable();
  static void LoadDefaults();
  static void SaveDefaults();
  static void FreeDefaultsTable();

  // The built-in values, every property set: what a getter answers when neither the record
  // nor its category's default has the property.
  static const znDisplayProperties& BuiltIns();

 private:
  // The record a getter reads the position from.
  const znDisplayProperties& Source(int position, int category) const;
  static znDisplayProperties* DefaultsFor(int category);

  wxPen linePen_;
  std::int32_t lineStyle_ = kSolid;
  wxBrush fillBrush_;
  wxColour pointColour_;
  std::int32_t pointSize_ = 1;
  bool pointTrace_ = false;
  std::int32_t axisSubdivisions_ = 0;
  wxFont textFont_;
  wxColour textColour_;
  bool visible_ = true;
  wxString visibilityCondition_;
  std::int32_t angleMode_ = 0;
  std::int32_t precisionType_ = 1;
  std::int32_t lineEquationStyle_ = 1;
  bool pinned_ = false;
  bool permanent_ = false;
  std::int32_t intVarComplexity_ = 15;
  std::int32_t decimalDigits_ = 8;
  std::int32_t angleDegrees_ = 0;
  std::int32_t transparency_ = 0;
  bool hideDuringDrag_ = false;
  bool smartBoardMode_ = false;
  std::int32_t arrowPlacement_ = 0;
  std::int32_t arrowStyle_ = 0;
  std::int32_t arrowSize_ = 2;
  std::int32_t ticCount_ = 1;
  bool hideSymbol_ = true;
  bool showArrowheads_ = true;
  std::int32_t angleCongruenceStyle_ = 0;
  std::int32_t axisUnits_ = 0;
  bool axisLabels_ = true;
  znPlotDisplayProperties plotProperties_;
  znTableDisplayProperties tableProperties_;
  znDisplayPropertyMask mask_;
};
