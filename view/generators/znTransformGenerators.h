// The transformation tools' generators: a reflection, rotation, dilation or translation of the
// items chosen when the tool started, by the defining item the tool took.
#pragma once

#include <vector>

#include "document/items/znItem.h"
#include "view/generators/znItemGenerator.h"

class znDrawView::TransformGenerator : public znDrawView::ItemGenerator {
 public:
  TransformGenerator(const znGeneratorRow& generatorRow, const znItemHandle& definingItem,
                     std::vector<znItemHandle> transformed)
      : ItemGenerator(generatorRow), definition(definingItem), items(std::move(transformed)) {}
  // The transform item made; empty when none was (an existing one used, or refused).
  znItemHandle transform;
  znItemHandle definition;
  std::vector<znItemHandle> items;
};

class znDrawView::ReflectionGenerator final : public znDrawView::TransformGenerator {
 public:
  ReflectionGenerator(const znItemHandle& mirror, std::vector<znItemHandle> transformed);
  znItemHandle Generate(znDoc& document) override;
};

class znDrawView::RotationGenerator final : public znDrawView::TransformGenerator {
 public:
  RotationGenerator(const znItemHandle& centre, std::vector<znItemHandle> transformed);
  // The angle is a new variable starting at 0, typed at once.
  znItemHandle Generate(znDoc& document) override;
};

class znDrawView::DilationGenerator final : public znDrawView::TransformGenerator {
 public:
  DilationGenerator(const znItemHandle& centre, std::vector<znItemHandle> transformed);
  // The factor is a new variable starting at 1, typed at once.
  znItemHandle Generate(znDoc& document) override;
};

class znDrawView::TranslationGenerator final : public znDrawView::TransformGenerator {
 public:
  TranslationGenerator(const znItemHandle& vector, std::vector<znItemHandle> transformed);
  znItemHandle Generate(znDoc& document) override;
};
