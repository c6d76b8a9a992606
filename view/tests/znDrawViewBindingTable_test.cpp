// The view's command table checked id by id: which events each of its 315 command ids is bound
// for (menu, button, check box, update), and which entries the common update rule serves.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include <wx/event.h>
#include <wx/xrc/xmlres.h>

#include "view/tests/support/FigureViewTest.h"

namespace znDrawViewBindingTable_test {

// The events an id is bound for.
enum Pattern : unsigned { B = 1, M = 2, U = 4, C = 8 };

// One set of commands that are bound for the same events. The tests go through these groups to
// find each command's expected pattern, so a command added to the view has to be listed here too.
struct Group {
  // A sum of Pattern bits: B | M | U is 1 + 2 + 4 = 7.
  unsigned pattern;
  // The expected length of names, written out separately so that a name lost or added by accident
  // is caught by HoldsTheTablesCounts.
  std::size_t size;
  // Resource names and not numbers, because XRC ids are handed out at run time. IdOf turns them
  // into ids.
  std::vector<const char*> names;
};

// Built once on first use and shared by the tests and by Named. The sizes add up to 100 + 113 + 94
// + 6 + 1 + 1 = 315.
const std::vector<Group>& Groups() {
  static const std::vector<Group> groups = {
      // A tool-panel button and a menu item, with enabling.
      {B | M | U,
       100,
       {// The mode commands of the drawing and annotation panels.
        "EDIT_SELECT_MODE", "DRAW_POINT_MODE", "DRAW_LINE_SEGMENT_MODE", "DRAW_LINE_INFINITE_MODE",
        "DRAW_LINE_VECTOR_MODE", "DRAW_POLYGON_MODE", "DRAW_CIRCLE_MODE", "DRAW_NGON_MODE",
        "DRAW_ELLIPSE_MODE", "DRAW_HYPERBOLA_MODE", "DRAW_PARABOLA_MODE",
        "DRAW_CURVE_APPROXIMATION", "DRAW_ARC", "DRAW_TEXT_MODE", "DRAW_PICTURE_MODE",
        "DRAW_PLOT_MODE", "DRAW_TABLE_MODE", "DRAW_EXPRESSION_MODE",
        "DRAW_EXPRESSION_ANNOTATION_MODE",
        // Constraints.
        "CONSTRAIN_ANGLE", "CONSTRAIN_CIRCLE_RADIUS", "CONSTRAIN_CONGRUENCE",
        "CONSTRAIN_COORDINATE", "CONSTRAIN_DIRECTION", "CONSTRAIN_SLOPE", "CONSTRAIN_DISTANCE",
        "CONSTRAIN_EQUATION_IMPLICIT", "CONSTRAIN_INCIDENCE", "CONSTRAIN_PARALLEL",
        "CONSTRAIN_PERPENDICULAR", "CONSTRAIN_POINT_PROPORTIONAL", "CONSTRAIN_TANGENCY",
        "CONSTRAIN_VECTOR_COEFFICIENT",
        // Constructions.
        "CONSTRUCT_ANGLE_BISECTOR", "CONSTRUCT_INTERSECTION", "CONSTRUCT_MIDPOINT",
        "CONSTRUCT_PARALLEL", "CONSTRUCT_PERPENDICULAR", "CONSTRUCT_PERP_BISECTOR",
        "CONSTRUCT_POLYGON", "CONSTRUCT_TANGENT_TO_CURVE", "CONSTRUCT_DILATION",
        "CONSTRUCT_REFLECTION", "CONSTRUCT_ROTATION", "CONSTRUCT_TRANSLATION",
        "CONSTRUCT_AREA_UNDER_ARC",
        // Measures.
        "CALC_ANGLE_SYMBOLIC", "CALC_ANGLE_REAL", "CALC_AREA_SYMBOLIC", "CALC_AREA_REAL",
        "CALC_CIRCLE_RADIUS_SYMBOLIC", "CALC_CIRCLE_RADIUS_REAL", "CALC_COORDINATE_SYMBOLIC",
        "CALC_COORDINATE_REAL", "CALC_DIRECTION_SYMBOLIC", "CALC_DIRECTION_REAL",
        "CALC_SLOPE_SYMBOLIC", "CALC_SLOPE_REAL", "CALC_DISTANCE_SYMBOLIC", "CALC_DISTANCE_REAL",
        "CALC_EQUATION_IMPLICIT_SYMBOLIC", "CALC_EQUATION_IMPLICIT_REAL",
        "CALC_EQUATION_PARAMETRIC_SYMBOLIC", "CALC_EQUATION_PARAMETRIC_REAL",
        "CALC_PERIMETER_SYMBOLIC", "CALC_PERIMETER_REAL",
        "CALC_VECTOR_COEFFICIENT_MEASUREMENT_SYMBOLIC", "CALC_VECTOR_COEFFICIENT_MEASUREMENT_REAL",
        // Annotations.
        "CREATE_ANGLE_ANNOTATION", "CREATE_ANGLE_CONGRUENCE_ANNOTATION",
        "CREATE_CIRCLE_RADIUS_ANNOTATION", "CREATE_CONGRUENCE_ANNOTATION",
        "CREATE_COORDINATE_ANNOTATION", "CREATE_DIRECTION_ANNOTATION", "CREATE_SLOPE_ANNOTATION",
        "CREATE_DISTANCE_ANNOTATION", "CREATE_PARALLEL_ANNOTATION",
        "CREATE_PERPENDICULAR_ANNOTATION", "CREATE_VECTOR_COEFFICIENT_ANNOTATION",
        // Mechanics, but the differential equations.
        "MECHANICS_APPLIED_FORCE", "MECHANICS_FRICTION", "MECHANICS_APPLIED_TORQUE",
        "MECHANICS_MASS", "MECHANICS_MOMENT", "MECHANICS_VELOCITY_ACCELERATION",
        "MECHANICS_SPRING_DAMPER_ACTUATOR", "MECHANICS_SPRING", "MECHANICS_DAMPER",
        "MECHANICS_ACTUATOR", "MECHANICS_PIN_REACTION_SYMBOLIC", "MECHANICS_PIN_REACTION_REAL",
        "MECHANICS_REACTION_FORCE_SYMBOLIC", "MECHANICS_REACTION_FORCE_REAL",
        "MECHANICS_RESULTANT_ACCELERATION_SYMBOLIC", "MECHANICS_RESULTANT_ACCELERATION_REAL",
        "MECHANICS_VELOCITY_ACCELERATION_SYMBOLIC", "MECHANICS_VELOCITY_ACCELERATION_REAL",
        "DRAW_LOCUS", "DRAW_ENVELOPE", "DRAW_FUNCTION"}},
      // Menu commands with enabling.
      {M | U,
       113,
       {"wxID_PRINT_SETUP", "wxID_PREVIEW", "wxID_PRINT", "wxID_SAVE", "wxID_SAVEAS",
        "EDIT_DRAG_GRID_MODE", "VIEW_PAN_MODE", "MOVE_OR_PAN_MODE", "VIEW_TOGGLE_SHOW",
        "EDIT_COPY_MARQUEE", "VIEW_ZOOM_SELECTION", "GEOMETRY_SCALE_SELECTION",
        "MECHANICS_DIFFERENTIAL_EQUATIONS_SYMBOLIC", "CALC_STOP", "CALC_GO",
        // Exports.
        "FILE_EXPORT_BITMAP", "FILE_EXPORT_EMF", "FILE_EXPORT_SVG", "FILE_EXPORT_EPS",
        "FILE_EXPORT_JAVA_APPLET", "FILE_EXPORT_JAVASCRIPT", "FILE_EXPORT_LUA",
        "FILE_EXPORT_WIDGET", "COPY_MATHEMATICA_APPLET", "FILE_EXPORT_HTML", "FILE_EXPORT_ANIM",
        // View toggles, zoom and scale.
        "VIEW_HIDE", "VIEW_SHOW", "VIEW_AXES", "VIEW_GRID", "VIEW_PAGE_BOUNDARIES",
        "VIEW_TOGGLE_GRID", "VIEW_TOGGLE_MARKUP", "VIEW_OUTPUT", "VIEW_ZOOM_IN", "VIEW_ZOOM_OUT",
        "VIEW_ZOOM_FIT", "VIEW_ZOOM_PAGE", "GEOMETRY_SCALE_UP", "GEOMETRY_SCALE_DOWN",
        "GEOMETRY_SCALE_FIT", "GEOMETRY_SCALE_PAGE", "VIEW_BUTTON_ZOOM_IN", "VIEW_BUTTON_ZOOM_OUT",
        "VIEW_BUTTON_ZOOM_FIT", "VIEW_BUTTON_ZOOM_PAGE", "VIEW_BUTTON_ZOOM_SELECTION",
        // Selection and editing.
        "EDIT_SELECT_ALL", "EDIT_SELECT_ALL_LABELS", "EDIT_SELECT_ALL_POINTS",
        "EDIT_SELECT_ALL_CONSTRAINTS", "EDIT_SELECT_ALL_MEASUREMENTS",
        "EDIT_SELECT_ALL_ANNOTATIONS", "EDIT_CLEAR_SELECTION", "EDIT_DELETE", "wxID_COPY",
        "wxID_CUT", "wxID_PASTE", "EDIT_COPY_DRAWING", "EDIT_DETAILS", "EDIT_PROPERTIES",
        "EDIT_SETTINGS", "EDIT_CURVE_DOMAIN", "EDIT_CONVERT_MEASUREMENT_TO_CONSTRAINT",
        "EDIT_CONVERT_CONSTRAINT_TO_MEASUREMENT", "EDIT_CONVERT_SYMBOLIC_TO_REAL",
        "EDIT_CONVERT_REAL_TO_SYMBOLIC", "EDIT_FREE_CONSTRAINT", "EDIT_UNFREE_CONSTRAINT",
        // Clipboard formats.
        "COPY_CONTENT_MATHML", "COPY_PRESENTATION_MATHML", "COPY_TEX_WIKIPEDIA", "COPY_TEX_INLINE",
        "COPY_TEX_STANDALONE", "COPY_MATHEMATICA_INPUT", "COPY_MAPLE_INPUT", "COPY_DERIVE_INPUT",
        "COPY_MUPAD_INPUT", "COPY_MAXIMA_INPUT", "COPY_NSPIRE_INPUT", "COPY_STRING_INPUT", "COPY_C",
        "COPY_CPP", "COPY_JAVA", "COPY_JAVASCRIPT", "COPY_ACTIONSCRIPT", "COPY_CSHARP", "COPY_LUA",
        "COPY_VBA", "COPY_VB_DOTNET", "COPY_MATLAB", "SEND_TO_MATHEMATICA",
        // Languages.
        "LANGUAGE_01", "LANGUAGE_02", "LANGUAGE_03", "LANGUAGE_04", "LANGUAGE_05", "LANGUAGE_06",
        "LANGUAGE_07", "LANGUAGE_08", "LANGUAGE_09", "LANGUAGE_10", "LANGUAGE_11", "LANGUAGE_12",
        "LANGUAGE_13", "LANGUAGE_14", "LANGUAGE_15", "LANGUAGE_16", "LANGUAGE_17", "LANGUAGE_18",
        "LANGUAGE_19", "LANGUAGE_20",
        // The library import.
        "FILE_LOAD_FIGURE_FROM_DB"}},
      // Always available.
      {M,
       94,
       {"wxID_CLOSE", "wxID_CLOSE_ALL", "CALC_CLOSE_OUTPUT_TAB", "FILE_SAVE_FIGURE_TO_DB",
        "BRING_TO_FRONT", "BRING_FORWARD", "SEND_BACKWARD", "SEND_TO_BACK",
        "TEST_SAVE_FIGURE_TO_DB", "TEST_LOAD_FIGURE_FROM_DB", "TEST_LOAD_FIGURE_FROM_TESSALY",
        "TEST_SAVE_TO_DB", "TEST_LOAD_FROM_DB", "TEST_EDIT_FIGURE_CATEGORIES", "CURSOR_UP",
        "CURSOR_DOWN", "CURSOR_LEFT", "CURSOR_RIGHT", "CURSOR_UP_SHIFT", "CURSOR_DOWN_SHIFT",
        "CURSOR_LEFT_SHIFT", "CURSOR_RIGHT_SHIFT", "OPERATION_ABS", "OPERATION_DIVIDE",
        "OPERATION_MULTIPLY", "OPERATION_PARENTHESES", "OPERATION_PIECEWISE", "OPERATION_SQRT",
        "OPERATION_SUBSCRIPT", "OPERATION_SUPERSCRIPT",
        // The symbols.
        "SYMBOL_LC_ALPHA", "SYMBOL_LC_BETA", "SYMBOL_LC_CHI", "SYMBOL_LC_DELTA",
        "SYMBOL_LC_EPSILON", "SYMBOL_LC_PHI", "SYMBOL_LC_GAMMA", "SYMBOL_LC_ETA", "SYMBOL_LC_IOTA",
        "SYMBOL_LC_KAPPA", "SYMBOL_LC_LAMDA", "SYMBOL_LC_MU", "SYMBOL_LC_NU", "SYMBOL_LC_OMICRON",
        "SYMBOL_LC_PI", "SYMBOL_LC_THETA", "SYMBOL_LC_RHO", "SYMBOL_LC_SIGMA", "SYMBOL_LC_TAU",
        "SYMBOL_LC_UPSILON", "SYMBOL_LC_OMEGA", "SYMBOL_LC_XI", "SYMBOL_LC_PSI", "SYMBOL_LC_ZETA",
        "SYMBOL_UC_ALPHA", "SYMBOL_UC_BETA", "SYMBOL_UC_CHI", "SYMBOL_UC_DELTA",
        "SYMBOL_UC_EPSILON", "SYMBOL_UC_PHI", "SYMBOL_UC_GAMMA", "SYMBOL_UC_ETA", "SYMBOL_UC_IOTA",
        "SYMBOL_UC_KAPPA", "SYMBOL_UC_LAMDA", "SYMBOL_UC_MU", "SYMBOL_UC_NU", "SYMBOL_UC_OMICRON",
        "SYMBOL_UC_PI", "SYMBOL_UC_THETA", "SYMBOL_UC_RHO", "SYMBOL_UC_SIGMA", "SYMBOL_UC_TAU",
        "SYMBOL_UC_UPSILON", "SYMBOL_UC_OMEGA", "SYMBOL_UC_XI", "SYMBOL_UC_PSI", "SYMBOL_UC_ZETA",
        "SYMBOL_ANGLE", "SYMBOL_APPROX_EQUAL", "SYMBOL_CONGRUENT", "SYMBOL_DEGREES", "SYMBOL_GT",
        "SYMBOL_GT_EQUAL", "SYMBOL_LT", "SYMBOL_LT_EQUAL", "SYMBOL_MEASURED_ANGLE",
        "SYMBOL_NOT_EQUAL", "SYMBOL_NOT_PARALLEL", "SYMBOL_PARALLEL", "SYMBOL_PLUS_MINUS",
        "SYMBOL_RIGHT_ANGLE", "SYMBOL_SIMILAR", "SYMBOL_TRIANGLE"}},
      // The output settings of the output panel.
      {C | M | U,
       6,
       {"CALC_USE_ASSUMPTIONS", "CALC_USE_IV", "CALC_SHOW_NAME", "CALC_SHOW_IV",
        "CALC_SHOW_IN_OUTPUT_WINDOW", "CALC_SHOW_ON_DIAGRAM"}},
      {C | U, 1, {"CALC_TOO_BIG_FOR_DIAGRAM"}},
      // Undo has no update entry here: the document manager's answers.
      {B | M, 1, {"wxID_UNDO"}},
  };
  // A reference to the static table, so callers may keep pointers to its names for the whole run.
  return groups;
}

// Where the view binds otherwise on purpose: the library's save and browse commands are
// disabled until its dialogs are installed, so they have an update rule of their own.
const std::map<std::string, unsigned> kDecided = {{"FILE_SAVE_FIGURE_TO_DB", M | U},
                                                  {"TEST_SAVE_FIGURE_TO_DB", M | U},
                                                  {"TEST_LOAD_FIGURE_FROM_DB", M | U},
                                                  {"TEST_LOAD_FIGURE_FROM_TESSALY", M | U},
                                                  // Locked while a conflict is resolved, as
                                                  // the other selection edits are.
                                                  {"BRING_TO_FRONT", M | U},
                                                  {"BRING_FORWARD", M | U},
                                                  {"SEND_BACKWARD", M | U},
                                                  {"SEND_TO_BACK", M | U}};

// The entries of the common rule: enabled exactly while no conflict is being resolved.
constexpr const char* kCommonRule[] = {"wxID_PRINT",
                                       "wxID_PRINT_SETUP",
                                       "wxID_PREVIEW",
                                       "wxID_SAVEAS",
                                       "FILE_EXPORT_BITMAP",
                                       "FILE_EXPORT_EMF",
                                       "FILE_EXPORT_SVG",
                                       "FILE_EXPORT_EPS",
                                       "FILE_EXPORT_JAVA_APPLET",
                                       "FILE_EXPORT_JAVASCRIPT",
                                       "FILE_EXPORT_LUA",
                                       "FILE_EXPORT_WIDGET",
                                       "FILE_EXPORT_HTML",
                                       "VIEW_TOGGLE_GRID",
                                       "VIEW_TOGGLE_MARKUP",
                                       "VIEW_ZOOM_IN",
                                       "VIEW_ZOOM_OUT",
                                       "VIEW_ZOOM_FIT",
                                       "VIEW_ZOOM_PAGE",
                                       "VIEW_ZOOM_SELECTION",
                                       "GEOMETRY_SCALE_UP",
                                       "GEOMETRY_SCALE_DOWN",
                                       "GEOMETRY_SCALE_FIT",
                                       "GEOMETRY_SCALE_PAGE",
                                       "GEOMETRY_SCALE_SELECTION",
                                       "EDIT_SELECT_ALL",
                                       "EDIT_SELECT_ALL_LABELS",
                                       "EDIT_SELECT_ALL_POINTS",
                                       "EDIT_SELECT_ALL_CONSTRAINTS",
                                       "EDIT_SELECT_ALL_MEASUREMENTS",
                                       "EDIT_SELECT_ALL_ANNOTATIONS",
                                       "EDIT_CLEAR_SELECTION",
                                       "EDIT_DELETE",
                                       "wxID_COPY",
                                       "wxID_CUT",
                                       "wxID_PASTE",
                                       "EDIT_SETTINGS",
                                       "EDIT_COPY_DRAWING",
                                       "LANGUAGE_01",
                                       "LANGUAGE_02",
                                       "LANGUAGE_03",
                                       "LANGUAGE_04",
                                       "LANGUAGE_05",
                                       "LANGUAGE_06",
                                       "LANGUAGE_07",
                                       "LANGUAGE_08",
                                       "LANGUAGE_09",
                                       "LANGUAGE_10",
                                       "LANGUAGE_11",
                                       "LANGUAGE_12",
                                       "LANGUAGE_13",
                                       "LANGUAGE_14",
                                       "LANGUAGE_15",
                                       "LANGUAGE_16",
                                       "LANGUAGE_17",
                                       "LANGUAGE_18",
                                       "LANGUAGE_19",
                                       "LANGUAGE_20"};

using Handler = void (znDrawView::*)(wxCommandEvent&);

// The ids of the Part's table whose name starts with one of the prefixes.
std::vector<std::string> Named(std::initializer_list<const char*> prefixes) {
  // Collects in table order. Prefixes are matched literally, so "EDIT_SELECT_ALL_" takes in
  // EDIT_SELECT_ALL_POINTS but not EDIT_SELECT_ALL, which has a handler of its own.
  std::vector<std::string> names;
  for (const Group& group : Groups())
    for (const std::string name : group.names)
      for (const char* prefix : prefixes)
        if (name.rfind(prefix, 0) == 0) {
          names.push_back(name);
          // Leaves the prefix loop, so a name that fits two prefixes is still listed once.
          break;
        }
  return names;
}

// Pairs a handler with the commands that must reach it. A command may stand in one row only, which
// EveryCommandReachesItsHandler checks.
struct HandlerRow {
  // A pointer to a member of the view, which can be compared with the functor stored in a binding.
  Handler handler;
  // May not be empty: an empty list would mean that a prefix given to Named no longer finds a
  // command.
  std::vector<std::string> names;
};

// Which handler each command of the table reaches, for its menu, button and check-box events
// alike. The clipboard formats and the library's test stubs are bound to small functors that
// pass their notation or do nothing; their own tests run them.
std::vector<HandlerRow> HandlerRows() {
  // Starts with the families that go to the generator handler as a whole. The measures and most
  // constructions are added below, as their families are split between handlers.
  std::vector<std::string> generators =
      Named({"CONSTRAIN_", "CREATE_", "DRAW_LOCUS", "DRAW_ENVELOPE"});
  // The measures, the mechanics outputs among them; the differential equations are the
  // mechanics family's.
  std::vector<std::string> mechanics;
  // Sorts by ending. MECHANICS_PIN_REACTION_REAL goes to the generators and MECHANICS_MASS to the
  // mechanics. The symbolic differential equations fail the first test by name and so fall to the
  // mechanics. CALC_STOP and others of its kind match neither branch and have rows of their own
  // below.
  for (const std::string& name : Named({"CALC_", "MECHANICS_"}))
    if ((name.ends_with("_SYMBOLIC") || name.ends_with("_REAL")) &&
        name != "MECHANICS_DIFFERENTIAL_EQUATIONS_SYMBOLIC")
      generators.push_back(name);
    else if (name.rfind("MECHANICS_", 0) == 0)
      mechanics.push_back(name);
  // Named one by one, because the prefix would also take in the four transforms and the area under
  // an arc, which have other handlers.
  for (const char* name :
       {"CONSTRUCT_ANGLE_BISECTOR", "CONSTRUCT_INTERSECTION", "CONSTRUCT_MIDPOINT",
        "CONSTRUCT_PARALLEL", "CONSTRUCT_PERP_BISECTOR", "CONSTRUCT_POLYGON",
        "CONSTRUCT_PERPENDICULAR", "CONSTRUCT_TANGENT_TO_CURVE"})
    generators.push_back(name);
  // The drawing commands that start a mode. The locus and the envelope already went to the
  // generators, and the function has its own handler, so the three must be left out or they would
  // stand in two rows.
  std::vector<std::string> drawModes;
  for (const std::string& name : Named({"DRAW_"}))
    if (name != "DRAW_LOCUS" && name != "DRAW_ENVELOPE" && name != "DRAW_FUNCTION")
      drawModes.push_back(name);
  // The rows rely on prefixes where a family shares one handler, so a new command with such a
  // prefix joins its row by itself. One without it needs an entry here, or the count in
  // EveryCommandReachesItsHandler no longer fits.
  return {
      {&znDrawView::OnSelectModeCommand, {"EDIT_SELECT_MODE"}},
      {&znDrawView::OnDragGridModeCommand, {"EDIT_DRAG_GRID_MODE"}},
      {&znDrawView::OnPanModeCommand, {"VIEW_PAN_MODE"}},
      {&znDrawView::OnMoveOrPanModeCommand, {"MOVE_OR_PAN_MODE"}},
      {&znDrawView::OnDrawModeCommand, drawModes},
      {&znDrawView::OnToggleShowCommand, {"VIEW_TOGGLE_SHOW"}},
      {&znDrawView::OnCopyMarquee, {"EDIT_COPY_MARQUEE"}},
      {&znDrawView::OnTransformCommand,
       {"CONSTRUCT_DILATION", "CONSTRUCT_REFLECTION", "CONSTRUCT_ROTATION",
        "CONSTRUCT_TRANSLATION"}},
      {&znDrawView::OnGeneratorCommand, generators},
      {&znDrawView::OnAddFunction, {"DRAW_FUNCTION"}},
      {&znDrawView::OnConstructAreaUnderArc, {"CONSTRUCT_AREA_UNDER_ARC"}},
      {&znDrawView::OnMechanicsCommand, mechanics},
      {&znDrawView::OnCalcStopCommand, {"CALC_STOP"}},
      {&znDrawView::OnCalcGoCommand, {"CALC_GO"}},
      {&znDrawView::OnOutputSettingCommand,
       {"CALC_USE_ASSUMPTIONS", "CALC_USE_IV", "CALC_SHOW_NAME", "CALC_SHOW_IV",
        "CALC_SHOW_IN_OUTPUT_WINDOW", "CALC_SHOW_ON_DIAGRAM", "CALC_CLOSE_OUTPUT_TAB"}},
      {&znDrawView::OnTooBigCommand, {"CALC_TOO_BIG_FOR_DIAGRAM"}},
      {&znDrawView::OnPrintSetupCommand, {"wxID_PRINT_SETUP"}},
      {&znDrawView::OnPrintPreviewCommand, {"wxID_PREVIEW"}},
      {&znDrawView::OnPrintCommand, {"wxID_PRINT"}},
      {&znDrawView::OnSave, {"wxID_SAVE"}},
      {&znDrawView::OnSaveAsOrClose, {"wxID_SAVEAS", "wxID_CLOSE", "wxID_CLOSE_ALL"}},
      {&znDrawView::OnUndoCommand, {"wxID_UNDO"}},
      {&znDrawView::OnExportBitmap, {"FILE_EXPORT_BITMAP"}},
      {&znDrawView::OnExportEMF, {"FILE_EXPORT_EMF"}},
      {&znDrawView::OnExportSVG, {"FILE_EXPORT_SVG"}},
      {&znDrawView::OnExportEPS, {"FILE_EXPORT_EPS"}},
      {&znDrawView::OnExportJavaApplet, {"FILE_EXPORT_JAVA_APPLET"}},
      {&znDrawView::OnExportJavaScript, {"FILE_EXPORT_JAVASCRIPT"}},
      {&znDrawView::OnExportLua, {"FILE_EXPORT_LUA"}},
      {&znDrawView::OnExportWidget, {"FILE_EXPORT_WIDGET"}},
      {&znDrawView::OnCopyMathematicaApplet, {"COPY_MATHEMATICA_APPLET"}},
      {&znDrawView::OnExportHtml, {"FILE_EXPORT_HTML"}},
      {&znDrawView::OnExportAnimation, {"FILE_EXPORT_ANIM"}},
      {&znDrawView::OnHideCommand, {"VIEW_HIDE"}},
      {&znDrawView::OnShowCommand, {"VIEW_SHOW"}},
      {&znDrawView::OnViewAxesCommand, {"VIEW_AXES"}},
      {&znDrawView::OnViewGridCommand, {"VIEW_GRID"}},
      {&znDrawView::OnPageBoundariesCommand, {"VIEW_PAGE_BOUNDARIES"}},
      {&znDrawView::OnToggleGridCommand, {"VIEW_TOGGLE_GRID"}},
      {&znDrawView::OnToggleMarkupCommand, {"VIEW_TOGGLE_MARKUP"}},
      {&znDrawView::OnOutputCommand, {"VIEW_OUTPUT"}},
      {&znDrawView::OnZoomCommand, Named({"VIEW_ZOOM_", "GEOMETRY_SCALE_"})},
      {&znDrawView::OnZoomButtonCommand, Named({"VIEW_BUTTON_ZOOM_"})},
      {&znDrawView::OnSelectAllCommand, {"EDIT_SELECT_ALL"}},
      {&znDrawView::OnClearSelectionCommand, {"EDIT_CLEAR_SELECTION"}},
      {&znDrawView::OnSelectByClassCommand, Named({"EDIT_SELECT_ALL_"})},
      {&znDrawView::OnDeleteCommand, {"EDIT_DELETE"}},
      {&znDrawView::OnCopyCommand, {"wxID_COPY"}},
      {&znDrawView::OnCutCommand, {"wxID_CUT"}},
      {&znDrawView::OnPasteCommand, {"wxID_PASTE"}},
      {&znDrawView::OnCopyDrawing, {"EDIT_COPY_DRAWING"}},
      {&znDrawView::OnArrangeCommand,
       {"BRING_TO_FRONT", "BRING_FORWARD", "SEND_BACKWARD", "SEND_TO_BACK"}},
      {&znDrawView::OnDetailsCommand, {"EDIT_DETAILS"}},
      {&znDrawView::OnPropertiesCommand, {"EDIT_PROPERTIES"}},
      {&znDrawView::OnSettingsCommand, {"EDIT_SETTINGS"}},
      {&znDrawView::OnCurveDomainCommand, {"EDIT_CURVE_DOMAIN"}},
      {&znDrawView::OnConvertCommand, Named({"EDIT_CONVERT_"})},
      {&znDrawView::OnFreeConstraintCommand, {"EDIT_FREE_CONSTRAINT", "EDIT_UNFREE_CONSTRAINT"}},
      {&znDrawView::OnSendToMathematica, {"SEND_TO_MATHEMATICA"}},
      {&znDrawView::OnLanguage, Named({"LANGUAGE_"})},
      {&znDrawView::OnImportFigure, {"FILE_LOAD_FIGURE_FROM_DB"}},
      {&znDrawView::OnSaveFigureToLibrary, {"FILE_SAVE_FIGURE_TO_DB", "TEST_SAVE_FIGURE_TO_DB"}},
      {&znDrawView::OnBrowseLibrary, {"TEST_LOAD_FIGURE_FROM_DB", "TEST_LOAD_FIGURE_FROM_TESSALY"}},
      {&znDrawView::OnCursorKeyCommand, Named({"CURSOR_"})},
      {&znDrawView::OnEditorOperationCommand, Named({"OPERATION_"})},
      {&znDrawView::OnSymbolCommand, Named({"SYMBOL_"})},
  };
}

// Works for both sorts of names in the table, the stock wxID ones and those from the resources.
int IdOf(const std::string& name) {
  // Made once and then only read. It has an entry for each of the 11 stock names in the table, so
  // a further wxID name in Groups needs one here as well.
  static const std::map<std::string, int> stock = {
      {"wxID_CLOSE", wxID_CLOSE},     {"wxID_SAVE", wxID_SAVE},
      {"wxID_SAVEAS", wxID_SAVEAS},   {"wxID_UNDO", wxID_UNDO},
      {"wxID_PRINT", wxID_PRINT},     {"wxID_PRINT_SETUP", wxID_PRINT_SETUP},
      {"wxID_PREVIEW", wxID_PREVIEW}, {"wxID_CLOSE_ALL", wxID_CLOSE_ALL},
      {"wxID_CUT", wxID_CUT},         {"wxID_COPY", wxID_COPY},
      {"wxID_PASTE", wxID_PASTE}};
  const auto found = stock.find(name);
  // GetXRCID makes up a new id for a name it has not met, so a misspelt command does not fail
  // here. It shows later as an id that has no binding.
  return found != stock.end() ? found->second : wxXmlResource::GetXRCID(name);
}

// Used for messages and for the set of bound names. An id without a resource name is given as its
// number, so an unexpected binding can still be told apart.
std::string NameOf(int id) {
  const wxString name = wxXmlResource::FindXRCIDById(id);
  return name.empty() ? std::to_string(id) : name.ToStdString();
}

// Gives the letters in the fixed order B, M, C, U, whatever the values of the bits: B | U, which
// is 5, becomes "BU", and an id bound for nothing becomes "-".
std::string PatternText(unsigned pattern) {
  std::string text;
  for (const auto& [bit, letter] : {std::pair{B, 'B'}, {M, 'M'}, {C, 'C'}, {U, 'U'}})
    if (pattern & bit) text += letter;
  return text.empty() ? "-" : text;
}

// The events each id of the view is bound for.
std::map<int, unsigned> BoundPatterns(const wxEvtHandler& handler) {
  // A map and not a switch, since wxWidgets assigns its event types at run time and they are no
  // compile-time constants.
  const std::map<wxEventType, unsigned> kinds = {
      {wxEVT_BUTTON, B}, {wxEVT_MENU, M}, {wxEVT_UPDATE_UI, U}, {wxEVT_CHECKBOX, C}};
  std::map<int, unsigned> patterns;
  // Holds the position of the walk through the handler's bindings. GetFirstDynamicEntry sets it
  // and GetNextDynamicEntry moves it on, so it must not be shared between two walks.
  std::size_t cookie = 0;
  for (wxDynamicEventTableEntry* entry = handler.GetFirstDynamicEntry(cookie); entry;
       entry = handler.GetNextDynamicEntry(cookie)) {
    // A binding for any id belongs to no single command and would not fit in a map by id.
    if (entry->m_id == wxID_ANY) continue;
    const auto kind = kinds.find(entry->m_eventType);
    // An entry bound for a single id carries wxID_ANY as its last id. Taken as it stands, that
    // value is negative and the loop below would not run at all.
    const int last = entry->m_lastId == wxID_ANY ? entry->m_id : entry->m_lastId;
    // A range is spread over its ids, so an entry from 10 to 12 marks 10, 11 and 12. Bits are
    // added, as an id has one entry per event type. An event of another type adds 0 but still
    // creates the id, so it turns up as unlisted if the table lacks it.
    for (int id = entry->m_id; id <= last; ++id)
      patterns[id] |= kind != kinds.end() ? kind->second : 0u;
  }
  return patterns;
}

// Gives the tests below a live view whose dynamic bindings they can walk through.
class BindingTableTest : public FigureViewTest {};

// Checks the tables against themselves and needs no window, so it is a plain test without the view
// fixture. The other tests rest on it: a command missing from the table would otherwise weaken
// them without notice.
TEST(BindingTableData, HoldsTheTablesCounts) {
  std::set<std::string> names;
  std::size_t total = 0, stock = 0;
  for (const Group& group : Groups()) {
    // Compared per group so that the message can name the pattern whose list is off. The total
    // alone would not show a name moved from one group to another.
    EXPECT_EQ(group.names.size(), group.size) << PatternText(group.pattern);
    total += group.names.size();
    for (const char* name : group.names) {
      // The insertion reports false for a name that is already there, which catches a command
      // listed in two groups.
      EXPECT_TRUE(names.insert(name).second) << name;
      // Adds 1 for each name that begins with "wxID_". Their number has to match the stock table
      // in IdOf.
      stock += std::string(name).rfind("wxID_", 0) == 0;
    }
  }
  EXPECT_EQ(total, 315u);
  EXPECT_EQ(stock, 11u);
  EXPECT_EQ(std::size(kCommonRule), 58u);
  // Puts the names in a set and counts again. A duplicate would make the set smaller than the 58
  // entries of the array.
  EXPECT_EQ(std::set<std::string>(std::begin(kCommonRule), std::end(kCommonRule)).size(), 58u);
}

// The symbols panel's plain buttons send button events, so the symbols answer them too.
unsigned Landed(const std::string& name, unsigned pattern) {
  // Deliberate differences come first and replace the pattern as a whole: BRING_TO_FRONT is listed
  // with M (2) but must be bound for M | U (6). Otherwise a symbol gains the button bit, so
  // SYMBOL_LC_ALPHA goes from 2 to 3, and the rest keep their pattern.
  const auto decided = kDecided.find(name);
  if (decided != kDecided.end()) return decided->second;
  return name.rfind("SYMBOL_", 0) == 0 ? pattern | B : pattern;
}

// Compares in both directions. Each listed command must have exactly the bits that Landed gives,
// and each id bound in the view must be listed.
TEST_F(BindingTableTest, EveryCommandIdIsBoundForTheEventsOfItsPattern) {
  const std::map<int, unsigned> bound = BoundPatterns(*view);
  std::set<int> listed;
  // Collects all differences into one text that is compared at the end, so a single failure shows
  // the complete list and not just the first command.
  std::string wrong;
  for (const Group& group : Groups())
    for (const char* name : group.names) {
      const int id = IdOf(name);
      // Noted for each command, whether bound or not, for the search for unlisted ids further
      // down.
      listed.insert(id);
      const auto found = bound.find(id);
      // A command that has no binding counts as pattern 0, which appears as "-" in the message.
      const unsigned pattern = found == bound.end() ? 0u : found->second;
      const unsigned want = Landed(name, group.pattern);
      // The line gives the bound events first and the wanted ones second. If EDIT_DELETE had lost
      // its update binding, it would read "EDIT_DELETE M for MU".
      if (pattern != want)
        wrong +=
            std::string(name) + " " + PatternText(pattern) + " for " + PatternText(want) + "\n";
    }
  // Nothing else answers a command id.
  for (const auto& [id, pattern] : bound)
    if (!listed.count(id)) wrong += NameOf(id) + " " + PatternText(pattern) + " unlisted\n";
  EXPECT_EQ(wrong, "");
}

// The pattern test shows which events are bound; this one shows that they lead to the right member
// function of this view.
TEST_F(BindingTableTest, EveryCommandReachesItsHandler) {
  // Has to stay alive and unchanged for the whole test, because rowOf keeps pointers to its
  // elements.
  const std::vector<HandlerRow> rows = HandlerRows();
  std::map<int, const HandlerRow*> rowOf;
  std::size_t count = 0;
  for (const HandlerRow& row : rows) {
    // Catches a row whose prefix matches no command, which would otherwise check nothing.
    EXPECT_FALSE(row.names.empty());
    for (const std::string& name : row.names) {
      // The insertion fails if the id is already there, so this reports a command claimed by two
      // handlers, and also two names that lead to the same id.
      EXPECT_TRUE(rowOf.emplace(IdOf(name), &row).second) << name << " in two rows";
      // Counts names and not rows, so that 290 commands are known to be covered before the
      // bindings are looked at.
      ++count;
    }
  }
  // Everything but the 22 clipboard formats and the three test stubs.
  EXPECT_EQ(count, 315u - 22u - 3u);
  std::string wrong;
  std::size_t cookie = 0;
  for (wxDynamicEventTableEntry* entry = view->GetFirstDynamicEntry(cookie); entry;
       entry = view->GetNextDynamicEntry(cookie)) {
    const wxEventType type = entry->m_eventType;
    // Update events are left out here, as they go to other handlers than the command itself.
    if (type != wxEVT_MENU && type != wxEVT_BUTTON && type != wxEVT_CHECKBOX) continue;
    const auto row = rowOf.find(entry->m_id);
    // An id without a row is one of the clipboard formats or test stubs, or not a command of the
    // table. The pattern test deals with the last sort.
    if (row == rowOf.end()) continue;
    // Two functors match when they hold the same member function and the same object, so the view
    // has to be given as well. One functor made for the menu event serves all three types, because
    // their events share the class wxCommandEvent and so give the same functor type.
    if (!entry->m_fn->IsMatching(wxMakeEventFunctor(wxEVT_MENU, row->second->handler, view)))
      wrong += NameOf(entry->m_id) + " for event type " + std::to_string(type) + "\n";
  }
  EXPECT_EQ(wrong, "");
}

// Of the common rule's entries these decide more: no metafiles on this platform, and the app
// and page exports wait for their dialogs and writers.
constexpr const char* kOwnRules[] = {"FILE_EXPORT_EMF",        "FILE_EXPORT_JAVA_APPLET",
                                     "FILE_EXPORT_JAVASCRIPT", "FILE_EXPORT_LUA",
                                     "FILE_EXPORT_WIDGET",     "FILE_EXPORT_HTML"};

// Works in two parts. First each entry of the common rule is sent an update event in both states
// of the lock. Then the bindings are searched for the common handler, and the commands found must
// be exactly the expected ones.
TEST_F(BindingTableTest, TheConflictLockDisablesTheCommonRulesEntries) {
  // Ends on false, so the checks that follow start from an unlocked view.
  for (const bool locked : {true, false}) {
    view->conflictLock = locked;
    for (const char* name : kCommonRule) {
      wxUpdateUIEvent update(IdOf(name));
      view->ProcessEvent(update);
      // Shows that some handler did answer. GetEnabled also reads false on an event nobody
      // touched, so without this check the locked case would pass for a command that has no update
      // binding.
      EXPECT_TRUE(update.GetSetEnabled()) << name;
      // Only the locked state is checked for all entries, since the six in kOwnRules may be
      // disabled without the lock as well. The others are checked unlocked at the end of the test.
      if (locked) {
        EXPECT_FALSE(update.GetEnabled()) << name;
      }
    }
  }
  view->conflictLock = false;

  // The rest answer through the common handler itself, the arrangement too (see kDecided).
  std::set<std::string> common(std::begin(kCommonRule), std::end(kCommonRule));
  // These six are bound to update handlers of their own, so they must not be expected among the
  // entries of the common one.
  for (const char* name : kOwnRules) common.erase(name);
  // Of the exceptions in kDecided this takes the four arrangement commands. The prefixes TEST_ and
  // FILE_ keep out the library's commands, which follow a different rule.
  for (const auto& [name, pattern] : kDecided)
    if (name.rfind("TEST_", 0) != 0 && name.rfind("FILE_", 0) != 0) common.insert(name);
  // 58 entries less 6 with their own rules plus 4 for the arrangement make 56. A name in kOwnRules
  // that is missing from kCommonRule would leave the sum too high.
  EXPECT_EQ(common.size(), 58u - 6u + 4u);
  // Built with the view as its object, since a binding of the same function to another object
  // would not match.
  const auto wanted = wxMakeEventFunctor(wxEVT_UPDATE_UI, &znDrawView::OnUpdateCommonCommand, view);
  std::set<std::string> bound;
  std::size_t cookie = 0;
  for (wxDynamicEventTableEntry* entry = view->GetFirstDynamicEntry(cookie); entry;
       entry = view->GetNextDynamicEntry(cookie))
    if (entry->m_eventType == wxEVT_UPDATE_UI && entry->m_fn->IsMatching(wanted)) {
      // Looks for the id among the names of the rule first, so that stock ids get the spelling
      // used in the table. The arrangement commands are not in that list and are named by NameOf.
      const auto stock = std::find_if(std::begin(kCommonRule), std::end(kCommonRule),
                                      [&](const char* name) { return IdOf(name) == entry->m_id; });
      // An entry that does not belong to the common rule is added as well, under its own name or
      // its number, and makes the comparison below fail.
      bound.insert(stock != std::end(kCommonRule) ? *stock : NameOf(entry->m_id));
    }
  // Comparing whole sets finds both a command that lost the common handler and one that gained it.
  EXPECT_EQ(bound, common);
  for (const std::string& name : common) {
    // With the lock cleared, the common handler must enable each of the 56, which includes
    // commands such as EDIT_DELETE although this test selects nothing.
    wxUpdateUIEvent update(IdOf(name));
    view->ProcessEvent(update);
    EXPECT_TRUE(update.GetEnabled()) << name;
  }
}

}  // namespace znDrawViewBindingTable_test
