// The generator table against the two lists the enabling rules are written from: each
// command's capability bit and whether a graph document offers it, plus the answers the rows
// give for names, follow-ups and the two forms of each measurement.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "view/generators/znGeneratorRow.h"
#include "view/generators/znItemGenerator.h"

namespace {

// The capability index of each command in the mode-and-tool commands' table.
const std::map<std::string, int> kToolCommandBits = {
    {"CREATE_ANGLE_ANNOTATION", 0},
    {"CREATE_ANGLE_CONGRUENCE_ANNOTATION", 0},
    {"CREATE_CIRCLE_RADIUS_ANNOTATION", 7},
    {"CREATE_COORDINATE_ANNOTATION", 12},
    {"CREATE_DIRECTION_ANNOTATION", 16},
    {"CREATE_DISTANCE_ANNOTATION", 19},
    {"CREATE_SLOPE_ANNOTATION", 16},
    {"CREATE_VECTOR_COEFFICIENT_ANNOTATION", 64},
    {"CREATE_CONGRUENCE_ANNOTATION", 10},
    {"CREATE_PARALLEL_ANNOTATION", 44},
    {"CREATE_PERPENDICULAR_ANNOTATION", 0},
    {"CONSTRAIN_TANGENCY", 59},
    {"CONSTRAIN_SLOPE", 17},
    {"CONSTRAIN_PERPENDICULAR", 47},
    {"CONSTRAIN_INCIDENCE", 27},
    {"CONSTRAIN_DIRECTION", 17},
    {"CONSTRAIN_DISTANCE", 20},
    {"CONSTRAIN_ANGLE", 3},
    {"CONSTRAIN_CONGRUENCE", 11},
    {"CONSTRAIN_COORDINATE", 13},
    {"CONSTRAIN_CIRCLE_RADIUS", 8},
    {"CONSTRAIN_EQUATION_IMPLICIT", 23},
    {"CONSTRAIN_PARALLEL", 45},
    {"CONSTRAIN_POINT_PROPORTIONAL", 53},
    {"CONSTRAIN_VECTOR_COEFFICIENT", 65},
    {"CONSTRUCT_ANGLE_BISECTOR", 1},
    {"CONSTRUCT_PERPENDICULAR", 50},
    {"CONSTRUCT_TANGENT_TO_CURVE", 60},
    {"CALC_ANGLE_SYMBOLIC", 4},
    {"CALC_ANGLE_REAL", 4},
    {"CALC_AREA_SYMBOLIC", 5},
    {"CALC_AREA_REAL", 5},
    {"CALC_CIRCLE_RADIUS_SYMBOLIC", 9},
    {"CALC_CIRCLE_RADIUS_REAL", 9},
    {"CALC_COORDINATE_SYMBOLIC", 14},
    {"CALC_COORDINATE_REAL", 14},
    {"CALC_DIRECTION_SYMBOLIC", 18},
    {"CALC_DIRECTION_REAL", 18},
    {"CALC_DISTANCE_SYMBOLIC", 21},
    {"CALC_DISTANCE_REAL", 21},
    {"CALC_EQUATION_IMPLICIT_SYMBOLIC", 24},
    {"CALC_EQUATION_IMPLICIT_REAL", 24},
    {"CALC_EQUATION_PARAMETRIC_SYMBOLIC", 24},
    {"CALC_EQUATION_PARAMETRIC_REAL", 24},
    {"CALC_PERIMETER_SYMBOLIC", 46},
    {"CALC_PERIMETER_REAL", 46},
    {"CALC_SLOPE_SYMBOLIC", 18},
    {"CALC_SLOPE_REAL", 18},
    {"CALC_VECTOR_COEFFICIENT_MEASUREMENT_SYMBOLIC", 66},
    {"CALC_VECTOR_COEFFICIENT_MEASUREMENT_REAL", 66},
    {"DRAW_LOCUS", 32},
    {"DRAW_ENVELOPE", 22},
    {"CONSTRUCT_INTERSECTION", 28},
    {"CONSTRUCT_MIDPOINT", 41},
    {"CONSTRUCT_PARALLEL", 43},
    {"CONSTRUCT_PERP_BISECTOR", 48},
    {"CONSTRUCT_POLYGON", 54},
};

// The same commands' bits in the generator-arming commands' table, grouped by bit.
const std::map<int, std::set<std::string>> kArmingBits = {
    {0,
     {"CREATE_ANGLE_ANNOTATION", "CREATE_ANGLE_CONGRUENCE_ANNOTATION",
      "CREATE_PERPENDICULAR_ANNOTATION"}},
    {1, {"CONSTRUCT_ANGLE_BISECTOR"}},
    {3, {"CONSTRAIN_ANGLE"}},
    {4, {"CALC_ANGLE_SYMBOLIC", "CALC_ANGLE_REAL"}},
    {5, {"CALC_AREA_SYMBOLIC", "CALC_AREA_REAL"}},
    {7, {"CREATE_CIRCLE_RADIUS_ANNOTATION"}},
    {8, {"CONSTRAIN_CIRCLE_RADIUS"}},
    {9, {"CALC_CIRCLE_RADIUS_SYMBOLIC", "CALC_CIRCLE_RADIUS_REAL"}},
    {10, {"CREATE_CONGRUENCE_ANNOTATION"}},
    {11, {"CONSTRAIN_CONGRUENCE"}},
    {12, {"CREATE_COORDINATE_ANNOTATION"}},
    {13, {"CONSTRAIN_COORDINATE"}},
    {14, {"CALC_COORDINATE_SYMBOLIC", "CALC_COORDINATE_REAL"}},
    {16, {"CREATE_DIRECTION_ANNOTATION", "CREATE_SLOPE_ANNOTATION"}},
    {17, {"CONSTRAIN_DIRECTION", "CONSTRAIN_SLOPE"}},
    {18,
     {"CALC_DIRECTION_SYMBOLIC", "CALC_DIRECTION_REAL", "CALC_SLOPE_SYMBOLIC", "CALC_SLOPE_REAL"}},
    {19, {"CREATE_DISTANCE_ANNOTATION"}},
    {20, {"CONSTRAIN_DISTANCE"}},
    {21, {"CALC_DISTANCE_SYMBOLIC", "CALC_DISTANCE_REAL"}},
    {22, {"DRAW_ENVELOPE"}},
    {23, {"CONSTRAIN_EQUATION_IMPLICIT"}},
    {24,
     {"CALC_EQUATION_IMPLICIT_SYMBOLIC", "CALC_EQUATION_IMPLICIT_REAL",
      "CALC_EQUATION_PARAMETRIC_SYMBOLIC", "CALC_EQUATION_PARAMETRIC_REAL"}},
    {27, {"CONSTRAIN_INCIDENCE"}},
    {28, {"CONSTRUCT_INTERSECTION"}},
    {32, {"DRAW_LOCUS"}},
    {41, {"CONSTRUCT_MIDPOINT"}},
    {43, {"CONSTRUCT_PARALLEL"}},
    {44, {"CREATE_PARALLEL_ANNOTATION"}},
    {45, {"CONSTRAIN_PARALLEL"}},
    {46, {"CALC_PERIMETER_SYMBOLIC", "CALC_PERIMETER_REAL"}},
    {47, {"CONSTRAIN_PERPENDICULAR"}},
    {48, {"CONSTRUCT_PERP_BISECTOR"}},
    {50, {"CONSTRUCT_PERPENDICULAR"}},
    {53, {"CONSTRAIN_POINT_PROPORTIONAL"}},
    {54, {"CONSTRUCT_POLYGON"}},
    {59, {"CONSTRAIN_TANGENCY"}},
    {60, {"CONSTRUCT_TANGENT_TO_CURVE"}},
    {64, {"CREATE_VECTOR_COEFFICIENT_ANNOTATION"}},
    {65, {"CONSTRAIN_VECTOR_COEFFICIENT"}},
    {66,
     {"CALC_VECTOR_COEFFICIENT_MEASUREMENT_SYMBOLIC", "CALC_VECTOR_COEFFICIENT_MEASUREMENT_REAL"}},
};

// The generator commands a graph document disables.
const std::set<std::string> kGraphExcluded = {
    "DRAW_LOCUS",
    "DRAW_ENVELOPE",
    "CONSTRAIN_TANGENCY",
    "CONSTRAIN_PERPENDICULAR",
    "CONSTRAIN_INCIDENCE",
    "CONSTRAIN_DIRECTION",
    "CONSTRAIN_DISTANCE",
    "CONSTRAIN_CONGRUENCE",
    "CONSTRAIN_COORDINATE",
    "CONSTRAIN_ANGLE",
    "CONSTRAIN_CIRCLE_RADIUS",
    "CONSTRAIN_EQUATION_IMPLICIT",
    "CONSTRAIN_SLOPE",
    "CONSTRAIN_PARALLEL",
    "CONSTRAIN_POINT_PROPORTIONAL",
    "CONSTRAIN_VECTOR_COEFFICIENT",
    "CONSTRUCT_ANGLE_BISECTOR",
    "CONSTRUCT_INTERSECTION",
    "CONSTRUCT_MIDPOINT",
    "CONSTRUCT_PARALLEL",
    "CONSTRUCT_PERP_BISECTOR",
    "CONSTRUCT_POLYGON",
    "CONSTRUCT_PERPENDICULAR",
    "CONSTRUCT_TANGENT_TO_CURVE",
    "CREATE_ANGLE_ANNOTATION",
    "CREATE_ANGLE_CONGRUENCE_ANNOTATION",
    "CREATE_CIRCLE_RADIUS_ANNOTATION",
    "CREATE_CONGRUENCE_ANNOTATION",
    "CREATE_COORDINATE_ANNOTATION",
    "CREATE_DIRECTION_ANNOTATION",
    "CREATE_DISTANCE_ANNOTATION",
    "CREATE_SLOPE_ANNOTATION",
    "CREATE_VECTOR_COEFFICIENT_ANNOTATION",
    "CREATE_PERPENDICULAR_ANNOTATION",
    "CREATE_PARALLEL_ANNOTATION",
    "CALC_ANGLE_SYMBOLIC",
    "CALC_ANGLE_REAL",
    "CALC_CIRCLE_RADIUS_SYMBOLIC",
    "CALC_CIRCLE_RADIUS_REAL",
    "CALC_DIRECTION_SYMBOLIC",
    "CALC_DIRECTION_REAL",
    "CALC_DISTANCE_SYMBOLIC",
    "CALC_DISTANCE_REAL",
    "CALC_SLOPE_SYMBOLIC",
    "CALC_SLOPE_REAL",
};

// The mechanics measures: no capability bit, their own selection rule, and true when a graph
// document disables them.
const std::map<std::string, bool> kMechanicsMeasures = {
    {"MECHANICS_PIN_REACTION_SYMBOLIC", false},
    {"MECHANICS_PIN_REACTION_REAL", false},
    {"MECHANICS_REACTION_FORCE_SYMBOLIC", false},
    {"MECHANICS_REACTION_FORCE_REAL", false},
    {"MECHANICS_RESULTANT_ACCELERATION_SYMBOLIC", false},
    {"MECHANICS_RESULTANT_ACCELERATION_REAL", false},
    {"MECHANICS_VELOCITY_ACCELERATION_SYMBOLIC", true},
    {"MECHANICS_VELOCITY_ACCELERATION_REAL", true},
};

// Walks the table once and compares each row with the expected lists above. The row checks catch a
// wrong or unknown command, and the two counts at the end catch a missing one, so a new command
// needs its entries in the lists as well as its row.
TEST(GeneratorTable, EachCommandHasOneRowWithTheBitOfBothTablesAndItsGraphRule) {
  std::set<std::string> seen;
  std::size_t mechanics = 0;
  for (const znGeneratorRow& row : GeneratorTable()) {
    SCOPED_TRACE(row.command);
    // The insert reports false when the command is already in the set, which is how a second row
    // for the same command shows up.
    EXPECT_TRUE(seen.insert(row.command).second) << "two rows";
    const auto measure = kMechanicsMeasures.find(row.command);
    if (measure != kMechanicsMeasures.end()) {
      ++mechanics;
      // A mechanics row has no capability bit, so -1 stands in its place and the row must bring a
      // selection rule instead. The other rows are the reverse: a bit and no rule.
      EXPECT_EQ(row.capability, -1);
      EXPECT_NE(row.selectionRule, nullptr);
      EXPECT_EQ(row.graphExcluded, measure->second);
      EXPECT_NE(row.run, nullptr);
      // The pin reaction and the velocity go around their point; the others where they fall.
      const std::string command = row.command;
      // The placement follows from the command's text, so both forms of a measure get the same
      // answer: MECHANICS_PIN_REACTION_REAL is around its point, MECHANICS_REACTION_FORCE_REAL is
      // stock.
      const bool around = command.find("PIN_REACTION") != std::string::npos ||
                          command.find("VELOCITY_ACCELERATION") != std::string::npos;
      EXPECT_EQ(row.placement,
                around ? znGeneratorPlacement::aroundPoint : znGeneratorPlacement::stock);
      // The mechanics commands are in neither bit table, so going on would fail the lookups below.
      continue;
    }
    EXPECT_EQ(row.selectionRule, nullptr);
    const auto tool = kToolCommandBits.find(row.command);
    // This has to be fatal, because the next line reads through the iterator. A command unknown to
    // the list ends the whole test here, and the trace names it.
    ASSERT_NE(tool, kToolCommandBits.end());
    EXPECT_EQ(row.capability, tool->second);
    // The second table is searched by the row's bit and not by its command. For CALC_SLOPE_REAL
    // the first table gives 18, and the group under 18 must then contain that command.
    const auto arming = kArmingBits.find(row.capability);
    ASSERT_NE(arming, kArmingBits.end());
    EXPECT_EQ(arming->second.count(row.command), 1u);
    // Membership in the set is the expected flag, so a command left out of it must stay available:
    // CALC_AREA_REAL is not listed and its row must say false.
    EXPECT_EQ(row.graphExcluded, kGraphExcluded.count(row.command) == 1);
    EXPECT_NE(row.run, nullptr);
  }
  // The rows are distinct and each was found in the list, so equal sizes mean that no listed
  // command lacks a row. The mechanics rows are subtracted because they have their own list,
  // compared next.
  EXPECT_EQ(seen.size() - mechanics, kToolCommandBits.size());
  EXPECT_EQ(mechanics, kMechanicsMeasures.size());
}

// Starts from each symbolic row and looks up its real partner. A real row without a symbolic one
// is not noticed here.
TEST(GeneratorTable, TheTwoFormsOfAMeasureDifferOnlyInTheirNumericOption) {
  for (const znGeneratorRow& row : GeneratorTable()) {
    const std::string command = row.command;
    const auto at = command.rfind("_SYMBOLIC");
    // Commands without the suffix, such as the constraints and constructions, have no second form
    // and are skipped.
    if (at == std::string::npos) continue;
    SCOPED_TRACE(command);
    // For CALC_ANGLE_SYMBOLIC the suffix starts at 10, which leaves CALC_ANGLE and gives
    // CALC_ANGLE_REAL. The joined string lives only until the end of this statement, long enough
    // for the lookup.
    const znGeneratorRow* real = FindGeneratorRow((command.substr(0, at) + "_REAL").c_str());
    ASSERT_NE(real, nullptr);
    EXPECT_EQ(row.numeric, 0);
    EXPECT_EQ(real->numeric, 1);
    // Compares the text of the names, since equal names may still be stored at different
    // addresses.
    EXPECT_STREQ(row.name, real->name);
    // The mechanics measures take part too: both of their forms carry -1 here.
    EXPECT_EQ(row.capability, real->capability);
    // The row's flag is equal for both forms even where the generator's answer is not. The slope
    // measure wants an immediate result in its symbolic form only, so that difference has to come
    // from the generator and not from this field.
    EXPECT_EQ(row.immediate, real->immediate);
    EXPECT_EQ(row.directionForm, real->directionForm);
    EXPECT_FALSE(row.valueEdit);
  }
}

// Asks a generator built from the row, not the row's fields, because its answers can also depend
// on the numeric form and on the arc distance.
TEST(GeneratorTable, NamesAndFollowUpsOfTheMainCommands) {
  // One command with its expected step name and answers. The immediate result is expected twice,
  // first for a fresh generator and then with an arc distance set.
  struct Case {
    const char* command;
    const char* name;
    bool immediate;
    bool immediateForAnArc;
    bool edit;
  };
  // The real distance is the one case whose immediate answer changes with the arc, from false to
  // true. The real slope, direction, coordinate and radius stay false, and the real angle is
  // immediate from the start.
  const Case cases[] = {
      {"CALC_SLOPE_SYMBOLIC", "Add Slope Measure", true, true, false},
      {"CALC_SLOPE_REAL", "Add Slope Measure", false, false, false},
      {"CALC_DIRECTION_REAL", "Add Direction Measure", false, false, false},
      {"CALC_DISTANCE_SYMBOLIC", "Add Distance Measure", true, true, false},
      {"CALC_DISTANCE_REAL", "Add Distance Measure", false, true, false},
      {"CALC_COORDINATE_SYMBOLIC", "Add Coordinate Measure", true, true, false},
      {"CALC_COORDINATE_REAL", "Add Coordinate Measure", false, false, false},
      {"CALC_CIRCLE_RADIUS_SYMBOLIC", "Add Circle Radius Measure", true, true, false},
      {"CALC_CIRCLE_RADIUS_REAL", "Add Circle Radius Measure", false, false, false},
      {"CALC_ANGLE_REAL", "Add Angle Measure", true, true, false},
      {"CONSTRAIN_DISTANCE", "Add Distance Constraint", false, false, true},
      {"CONSTRAIN_SLOPE", "Add Slope Constraint", false, false, true},
      {"CREATE_DIRECTION_ANNOTATION", "Add Direction Annotation", false, false, true},
      {"CREATE_ANGLE_CONGRUENCE_ANNOTATION", "Add Angle Congruence Annotation", false, false,
       false},
      {"CONSTRAIN_POINT_PROPORTIONAL", "Add Point Proportionality", false, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.command);
    const znGeneratorRow* row = FindGeneratorRow(c.command);
    // Fatal because the generator below is built from the dereferenced row.
    ASSERT_NE(row, nullptr);
    // A fresh generator for each case keeps the arc distance set at the end of one round out of
    // the next.
    znDrawView::ItemGenerator generator(*row);
    EXPECT_EQ(generator.GetCommandName(), c.name);
    EXPECT_EQ(generator.WantsImmediateResult(), c.immediate);
    EXPECT_EQ(generator.WantsValueEdit(), c.edit);
    // Set only after the first answers were read, since the same generator is asked again. A
    // nonzero value here stands for a distance along an arc, and CALC_DISTANCE_REAL must now want
    // its result at once.
    generator.arcDistance = 1;
    EXPECT_EQ(generator.WantsImmediateResult(), c.immediateForAnArc);
  }
}

}  // namespace
