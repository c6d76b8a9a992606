// The transformation tools' generators.
#include "view/generators/znTransformGenerators.h"

#include "document/results/znValueObject.h"
#include "document/znAngleMode.h"
#include "document/znDoc.h"
#include "engine/nodes/SymScalar.h"
#include "engine/nodes/ZQName.h"
#include "geometry/solver/figure_engine.h"
#include "view/generators/znGeneratorRow.h"

namespace znTransformGeneratorsFile {

// Not selection commands: the transformation tools arm them with what they took.
const znGeneratorRow kReflectionRow{
    .command = "CONSTRUCT_REFLECTION", .name = "Add Reflection", .graphExcluded = true};
// Rotation and dilation turn valueEdit on because their Generate makes a variable for the user to
// type; reflection and translation have no such value and leave it off.
const znGeneratorRow kRotationRow{.command = "CONSTRUCT_ROTATION",
                                  .name = "Add Rotation",
                                  .valueEdit = true,
                                  .graphExcluded = true};
const znGeneratorRow kDilationRow{.command = "CONSTRUCT_DILATION",
                                  .name = "Add Dilation",
                                  .valueEdit = true,
                                  .graphExcluded = true};
const znGeneratorRow kTranslationRow{
    .command = "CONSTRUCT_TRANSLATION", .name = "Add Translation", .graphExcluded = true};

// A fresh variable of the name kind, starting at the value, as the document's value object.
znValuePtr NewVariable(znDoc& document, int kind, double start) {
  // Null without an engine, and both callers then give up before anything is added to the
  // document.
  figure_engine* engine = document.GetEngine();
  if (!engine) return nullptr;
  const SymScalar variable(engine->next_name(kind, false), ZQReal(start), true);
  // A user variable of the figure, so that typing a value is editing the transform.
  engine->variables().variables().Add(variable);
  // The value object wraps an expression that names the variable, not its starting number, so the
  // transform follows later changes of the variable.
  return MakeValueObject(SymExpression(variable), GetAngleMode());
}

}  // namespace znTransformGeneratorsFile

// The mirror goes into the base's definition field, the one place where every transform here keeps
// its defining item. The list is moved along, not copied.
znDrawView::ReflectionGenerator::ReflectionGenerator(const znItemHandle& mirror,
                                                     std::vector<znItemHandle> transformed)
    : TransformGenerator(znTransformGeneratorsFile::kReflectionRow, mirror,
                         std::move(transformed)) {}

// Needs no variable: the mirror alone fixes the result. What the document answers is both kept in
// transform and returned, even when it is empty.
znItemHandle znDrawView::ReflectionGenerator::Generate(znDoc& document) {
  transform = document.AddReflection(items, definition);
  return transform;
}

znDrawView::RotationGenerator::RotationGenerator(const znItemHandle& centre,
                                                 std::vector<znItemHandle> transformed)
    : TransformGenerator(znTransformGeneratorsFile::kRotationRow, centre, std::move(transformed)) {}

znItemHandle znDrawView::RotationGenerator::Generate(znDoc& document) {
  // Name kind 1 and a start of 0: a turn by 0 leaves each image on its original until an angle is
  // typed.
  const znValuePtr angle = znTransformGeneratorsFile::NewVariable(document, 1, 0);
  // Returning here leaves transform as it was, so it stays empty on a first run.
  if (!angle) return znItemHandle();
  transform = document.AddRotation(items, definition, angle);
  return transform;
}

znDrawView::DilationGenerator::DilationGenerator(const znItemHandle& centre,
                                                 std::vector<znItemHandle> transformed)
    : TransformGenerator(znTransformGeneratorsFile::kDilationRow, centre, std::move(transformed)) {}

znItemHandle znDrawView::DilationGenerator::Generate(znDoc& document) {
  // Name kind 0 and a start of 1, the factor that changes nothing: a point 40 from the centre has
  // its image at 40 too. A start of 0 would collapse the images into the centre.
  const znValuePtr factor = znTransformGeneratorsFile::NewVariable(document, 0, 1);
  if (!factor) return znItemHandle();
  // The centre travels as the definition, after the items, in the same argument order as for a
  // rotation, with the factor last.
  transform = document.AddDilation(items, definition, factor);
  return transform;
}

znDrawView::TranslationGenerator::TranslationGenerator(const znItemHandle& vector,
                                                       std::vector<znItemHandle> transformed)
    : TransformGenerator(znTransformGeneratorsFile::kTranslationRow, vector,
                         std::move(transformed)) {}

// Works like the reflection, with the vector as the definition: direction and length both come
// from that item, so there is no number to ask for.
znItemHandle znDrawView::TranslationGenerator::Generate(znDoc& document) {
  transform = document.AddTranslation(items, definition);
  return transform;
}
