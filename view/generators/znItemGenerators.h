// The generator classes of the selection-driven commands: each a name over its family base,
// which reads the command's row of the generator table.
#pragma once

#include "view/generators/znItemGenerator.h"

// Gives the selection-driven commands a type each, while their behaviour comes from the
// znGeneratorRow passed to the inherited constructor. A generator is built on its row, Generate
// makes the item through the row's add function, and PlaceNewItem then gives that item its first
// position. The classes derive from ItemGenerator directly or through its angle, coordinate,
// direction and distance bases, so a change in one of those reaches its whole family. Only
// EnvelopeGenerator replaces a step, its own Generate.
class znDrawView::AngleMeasureGenerator final : public znDrawView::AngleGenerator {
 public:
  using AngleGenerator::AngleGenerator;
};
class znDrawView::AreaMeasureGenerator final : public znDrawView::ItemGenerator {
 public:
  using ItemGenerator::ItemGenerator;
};
class znDrawView::CircleRadiusMeasureGenerator final : public znDrawView::ItemGenerator {
 public:
  using ItemGenerator::ItemGenerator;
};
// CoordinateGenerator adds no members, so this runs exactly as a plain ItemGenerator would on the
// same row.
class znDrawView::CoordinateMeasureGenerator final : public znDrawView::CoordinateGenerator {
 public:
  using CoordinateGenerator::CoordinateGenerator;
};
// The row's directionForm, copied at construction, tells slope from direction angle, so one class
// can serve both read-outs.
class znDrawView::DirectionMeasureGenerator final : public znDrawView::DirectionGenerator {
 public:
  using DirectionGenerator::DirectionGenerator;
};
// If the form that fits has its arc flag set, Generate sets arcDistance, which can make
// WantsImmediateResult true even for a numeric measurement.
class znDrawView::DistanceMeasureGenerator final : public znDrawView::DistanceGenerator {
 public:
  using DistanceGenerator::DistanceGenerator;
};
// Implicit and parametric equations need no separate classes: the row's implicit option is copied
// into the generator, which is handed to the add.
class znDrawView::EquationMeasureGenerator final : public znDrawView::ItemGenerator {
 public:
  using ItemGenerator::ItemGenerator;
};
class znDrawView::PerimeterMeasureGenerator final : public znDrawView::ItemGenerator {
 public:
  using ItemGenerator::ItemGenerator;
};
class znDrawView::VectorCoefficientMeasureGenerator final : public znDrawView::ItemGenerator {
 public:
  using ItemGenerator::ItemGenerator;
};
class znDrawView::PinReactionMeasureGenerator final : public znDrawView::ItemGenerator {
 public:
  using ItemGenerator::ItemGenerator;
};
class znDrawView::ReactionForceMeasureGenerator final : public znDrawView::ItemGenerator {
 public:
  using ItemGenerator::ItemGenerator;
};
class znDrawView::ResultantAccelerationGenerator final : public znDrawView::ItemGenerator {
 public:
  using ItemGenerator::ItemGenerator;
};
class znDrawView::VelocityAccelerationMeasureGenerator final : public znDrawView::ItemGenerator {
 public:
  using ItemGenerator::ItemGenerator;
};
// Starts with the default orientation from ItemGenerator; the add receives the generator itself
// and so has the quadrant at hand.
class znDrawView::AngleAnnotationGenerator final : public znDrawView::AngleGenerator {
 public:
  using AngleGenerator::AngleGenerator;
};
class znDrawView::AngleCongruenceAnnotationGenerator final : public znDrawView::AngleGenerator {
 public:
  using AngleGenerator::AngleGenerator;
};
// With a row whose accessor is eachItem, two selected items give two adds in one run, and Generate
// returns only the second result.
class znDrawView::CircleRadiusAnnotationGenerator final : public znDrawView::ItemGenerator {
 public:
  using ItemGenerator::ItemGenerator;
};
class znDrawView::CongruenceAnnotationGenerator final : public znDrawView::ItemGenerator {
 public:
  using ItemGenerator::ItemGenerator;
};
// Not final, because CoordinateAnnotationGenerator derives from it. An override added here would
// change the annotation command as well.
class znDrawView::CoordinateConstraintGenerator : public znDrawView::CoordinateGenerator {
 public:
  using CoordinateGenerator::CoordinateGenerator;
};
// Derives from the constraint's generator, not straight from CoordinateGenerator, so the row
// passes through one more inherited constructor.
class znDrawView::CoordinateAnnotationGenerator final
    : public znDrawView::CoordinateConstraintGenerator {
 public:
  using CoordinateConstraintGenerator::CoordinateConstraintGenerator;
};
class znDrawView::DirectionAnnotationGenerator final : public znDrawView::DirectionGenerator {
 public:
  using DirectionGenerator::DirectionGenerator;
};
// BothParentsArePoints comes with the distance base, but it is static and looks only at the item
// given, so it needs no generator of this type.
class znDrawView::DistanceAnnotationGenerator final : public znDrawView::DistanceGenerator {
 public:
  using DistanceGenerator::DistanceGenerator;
};
class znDrawView::ParallelAnnotationGenerator final : public znDrawView::ItemGenerator {
 public:
  using ItemGenerator::ItemGenerator;
};
class znDrawView::PerpendicularAnnotationGenerator final : public znDrawView::ItemGenerator {
 public:
  using ItemGenerator::ItemGenerator;
};
class znDrawView::VectorCoefficientAnnotationGenerator final : public znDrawView::ItemGenerator {
 public:
  using ItemGenerator::ItemGenerator;
};
// Shares its base with the angle measurement, both angle annotations and the angle bisector;
// behaviour meant for constraints alone belongs here, not in AngleGenerator.
class znDrawView::AngleConstraintGenerator final : public znDrawView::AngleGenerator {
 public:
  using AngleGenerator::AngleGenerator;
};
class znDrawView::CircleRadiusConstraintGenerator final : public znDrawView::ItemGenerator {
 public:
  using ItemGenerator::ItemGenerator;
};
class znDrawView::CongruenceConstraintGenerator final : public znDrawView::ItemGenerator {
 public:
  using ItemGenerator::ItemGenerator;
};
// As for the measurement, directionForm from the row chooses between slope and direction angle.
class znDrawView::DirectionConstraintGenerator final : public znDrawView::DirectionGenerator {
 public:
  using DirectionGenerator::DirectionGenerator;
};
class znDrawView::DistanceConstraintGenerator final : public znDrawView::DistanceGenerator {
 public:
  using DistanceGenerator::DistanceGenerator;
};
class znDrawView::EquationConstraintGenerator final : public znDrawView::ItemGenerator {
 public:
  using ItemGenerator::ItemGenerator;
};
class znDrawView::IncidenceConstraintGenerator final : public znDrawView::ItemGenerator {
 public:
  using ItemGenerator::ItemGenerator;
};
class znDrawView::ParallelConstraintGenerator final : public znDrawView::ItemGenerator {
 public:
  using ItemGenerator::ItemGenerator;
};
class znDrawView::PerpendicularConstraintGenerator final : public znDrawView::ItemGenerator {
 public:
  using ItemGenerator::ItemGenerator;
};
class znDrawView::PointProportionalGenerator final : public znDrawView::ItemGenerator {
 public:
  using ItemGenerator::ItemGenerator;
};
class znDrawView::TangencyConstraintGenerator final : public znDrawView::ItemGenerator {
 public:
  using ItemGenerator::ItemGenerator;
};
class znDrawView::VectorCoefficientConstraintGenerator final : public znDrawView::ItemGenerator {
 public:
  using ItemGenerator::ItemGenerator;
};
// Uses the angle base although its command constructs rather than measures, so changes made there
// for angle labels reach it too.
class znDrawView::AngleBisectorGenerator final : public znDrawView::AngleGenerator {
 public:
  using AngleGenerator::AngleGenerator;
};
class znDrawView::IntersectionGenerator final : public znDrawView::ItemGenerator {
 public:
  using ItemGenerator::ItemGenerator;
};
class znDrawView::MidpointGenerator final : public znDrawView::ItemGenerator {
 public:
  using ItemGenerator::ItemGenerator;
};
class znDrawView::ParallelGenerator final : public znDrawView::ItemGenerator {
 public:
  using ItemGenerator::ItemGenerator;
};
class znDrawView::PerpendicularGenerator final : public znDrawView::ItemGenerator {
 public:
  using ItemGenerator::ItemGenerator;
};
class znDrawView::PerpendicularBisectorGenerator final : public znDrawView::ItemGenerator {
 public:
  using ItemGenerator::ItemGenerator;
};
class znDrawView::TangencyGenerator final : public znDrawView::ItemGenerator {
 public:
  using ItemGenerator::ItemGenerator;
};
class znDrawView::PolygonGenerator final : public znDrawView::ItemGenerator {
 public:
  using ItemGenerator::ItemGenerator;
};
class znDrawView::LocusGenerator final : public znDrawView::ItemGenerator {
 public:
  using ItemGenerator::ItemGenerator;
};
// Keeps the command name, undo scope, immediate-result answer and placement of ItemGenerator. Its
// Generate uses just the main form's add, so codes, accessor or alternate form set in its row have
// no effect.
class znDrawView::EnvelopeGenerator final : public znDrawView::ItemGenerator {
 public:
  using ItemGenerator::ItemGenerator;
  // Any selection of figure objects without an axis, traced as a whole by the row's add.
  znItemHandle Generate(znDoc& document) override;
};
