// An angle annotation.
#include "document/items/znAngleAnnotation.h"

#include <optional>

namespace znAngleAnnotationFile {

// What the last annotation was given; nothing until one was.
struct Remembered {
  // Carries the marking of one angle annotation over to the next: RememberDisplayProperties stores
  // three settings and the constructor copies them into the new item.
  int congruenceStyle;
  int ticCount;
  bool showArrowheads;
};
// One value for the whole process, shared by all angle annotations and lost when the program ends.
std::optional<Remembered> remembered;

}  // namespace znAngleAnnotationFile

znAngleAnnotation::znAngleAnnotation(const tqAngleQuadrant& quadrant, const znItemHandle& line0,
                                     const znItemHandle& line1, const MUIObjectPtr& formula)
    : znQuantityAnnotation(quadrant, line0, line1, formula) {
  // An empty optional leaves the properties as the base constructor set them.
  if (const auto& r = znAngleAnnotationFile::remembered) {
    displayProperties.SetAngleCongruenceStyle(r->congruenceStyle);
    displayProperties.SetTicCount(r->ticCount);
    displayProperties.SetShowArrowheads(r->showArrowheads);
  }
}

void znAngleAnnotation::RememberDisplayProperties(const znDisplayProperties& properties) {
  const int category = GetDisplayCategory();
  // All three are read for this item's display category and replaced together.
  znAngleAnnotationFile::remembered = znAngleAnnotationFile::Remembered{
      properties.GetAngleCongruenceStyle(category), properties.GetTicCount(category),
      properties.GetShowArrowheads(category)};
}

void znAngleAnnotation::ForgetRememberedProperties() {
  znAngleAnnotationFile::remembered.reset();
}
