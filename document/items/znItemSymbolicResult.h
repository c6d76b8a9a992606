// The part every result-bearing item carries: its result generator, whether its result is stale,
// and the update that computes the exact value and starts its evaluation.
#pragma once

#include <cstdint>
#include <memory>

#include <wx/string.h>

#include "document/items/znResultGenerator.h"
#include "document/items/znSelectionMark.h"
#include "engine/core/ZQReal.h"

class figure_engine;

class znItemSymbolicResult {
 public:
  // Which pass of the document's result update reaches the item, and whether the engine's
  // frame bindings are cleared after its update: kinds as data, set by the item class.
  enum class Pass : std::uint8_t { measurement = 0, expression = 1 };

  znItemSymbolicResult(std::shared_ptr<znResultGenerator::Manager> manager,
                       std::shared_ptr<znBackgroundEvaluate::Handler> handler,
                       const znResultSettings& settings);
  virtual ~znItemSymbolicResult();

  // Symbolic mode: the evaluator's result with the size check. Real mode: a complete result of
  // the value computed now when asked, else the value as it stands.
  virtual znResult GetResultNow(figure_engine* engine, int extra, bool compute);
  virtual znResult GetValue();
  virtual ZQReal ComputeNumericValue(figure_engine* engine);
  virtual bool GetStartOption() { return true; }
  virtual bool GetSpecialFlag() { return false; }
  // The exact value of the quantity; ok false when there is none.
  virtual znValuePtr ComputeSymbolicValue(figure_engine* engine, bool& ok);
  // 0 symbolic (evaluated in the background), 1 real (a number at once).
  virtual int GetValueMode() { return 0; }
  // Symbolic only: the stale flag, or a current result that is neither running nor complete.
  virtual bool IsStale();
  virtual bool NeedsUpdate();
  virtual void OnSettingsChanged(figure_engine* engine);

  // Computes the value when an update is needed; a stale item starts its evaluation (and is
  // no longer stale), a fresh one only takes the value. Whether a value was delivered.
  virtual bool UpdateSymbolicResult(figure_engine* engine);
  wxString GetNameString() const { return generator.Name().ToString(); }

  znResultGenerator generator;
  bool stale = true;
  znSelectionFlag selected;
  Pass pass = Pass::measurement;
  bool clearsFrameBindings = true;
  // The program's angle mode, read when an evaluation starts.
  bool degrees = false;
  // The real-mode value last served, kept while its number stays so that the label's picture,
  // cached by value serial, is drawn again instead of typeset anew on every paint.
  znValuePtr realValue;
};
