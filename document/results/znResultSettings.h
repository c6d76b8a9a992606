// The display and evaluation options of one result, with the program-wide defaults behind them.
#pragma once

#include <cstdint>

#include "engine/nodes/ZQName.h"

class SymExpression;

class znResultSettings {
 public:
  // The defaults' flags, an empty name hint, not too big.
  znResultSettings();
  // The built-in defaults, which the program's defaults start from.
  static znResultSettings BuiltIn();

  // A copy of the defaults. Evaluation threads read them whenever they make a default result,
  // so they are copied and replaced whole under a lock.
  static znResultSettings GetDefaults();
  // Every flag and the order become the defaults (the name hint stays out); the settings store
  // is written by the document, which owns it.
  static void SetDefaults(const znResultSettings& settings);
  // What the settings store held, installed before any evaluation starts: output if too big on
  // and keep name off whatever it held.
  static void InstallLoadedDefaults(const znResultSettings& settings);
  static bool DefaultsLoaded();

  // The name hint and the symbolic flag do not take part.
  bool operator==(const znResultSettings& other) const;

  bool IsShownInDiagram() const { return diagram && !tooBig; }
  bool IsShownInOutput() const { return tooBig ? outputIfTooBig : output; }
  bool IsShowName() const { return !IsShownInDiagram() || IsShownInOutput() || name; }
  bool IsDiagramOnly() const { return IsShownInDiagram() && !IsShownInOutput(); }
  bool IsNotTooBig() const { return !tooBig; }
  // The substitute or the assumptions flags differ.
  bool SimplificationDiffers(const znResultSettings& other) const {
    return substitute != other.substitute || assumptions != other.assumptions;
  }
  // A variable gives its name; a vector or point of components like P_1x and P_1y gives P_1.
  // Other values leave the hint alone.
  void SetNameHintFromValue(const SymExpression& value);
  void SetDisplayFlag(bool on);

  ZQName nameHint;
  std::uint8_t diagram = 1;
  std::uint8_t output = 0;
  std::uint8_t outputIfTooBig = 1;
  std::uint8_t name = 1;
  std::uint8_t intermediate = 1;
  std::uint8_t system = 1;
  std::uint8_t assumptions = 0;
  std::uint8_t substitute = 1;
  std::uint8_t approximation = 0;
  std::int32_t approximationOrder = 1;
  std::uint8_t symbolic = 1;
  std::uint8_t tooBig = 0;
  std::uint8_t keepName = 0;

 private:
  struct BuiltInTag {};
  explicit znResultSettings(BuiltInTag) {}
};
