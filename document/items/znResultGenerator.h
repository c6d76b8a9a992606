// The result part an item carries: its evaluator, its result's name and settings, and the
// manager through which it gets a unique name and the size limit.
#pragma once

#include <cstdint>
#include <memory>

#include "document/results/znBackgroundEvaluate.h"
#include "document/results/znResult.h"
#include "document/results/znResultSettings.h"
#include "engine/core/SimplifyOptions.h"
#include "engine/nodes/ZQName.h"

class znResultGenerator {
 public:
  class Manager {
   public:
    virtual ~Manager();
    virtual ZQName AllocateName(const ZQName& hint, bool keep) = 0;
    // True when the name was free and is now reserved.
    virtual bool ReserveName(const ZQName& name) = 0;
    virtual void ReleaseName(const ZQName& name) = 0;
    virtual std::int32_t GetSizeLimit() = 0;
  };

  // With a manager the result gets a name from the settings' hint at once.
  znResultGenerator(std::shared_ptr<Manager> manager,
                    std::shared_ptr<znBackgroundEvaluate::Handler> handler,
                    const znResultSettings& settings);
  znResultGenerator(const znResultGenerator&) = delete;
  znResultGenerator& operator=(const znResultGenerator&) = delete;
  // Gives the name back; the evaluator goes last, stopping its thread.
  ~znResultGenerator();

  ZQName GetName() const { return name_; }
  // The same without the copy (a name holds heap parts), for readers that only print it.
  const ZQName& Name() const { return name_; }
  // A non-empty name the manager can reserve replaces the old one, which is released; anything
  // else (a taken or empty name, no manager) leaves the name and answers false.
  bool SetName(const ZQName& name);
  // Gives the name back before the generator ends: an item leaving for good hands its name to
  // the item that replaces it.
  void ReleaseName();
  std::int32_t GetSizeLimit() const;
  // The settings with the too-big flag recomputed from the current result when asked.
  znResultSettings GetResultSettings(bool checkSize);
  // The evaluator's current result with this name, these settings and the value mode.
  znResult GetResult(bool checkSize);
  // The options the settings and the complexity of intermediate variables (the display
  // defaults' setting of category 16, 15 when unset) give.
  SimplifyOptions MakeOptions(bool useApproximation) const;
  void StartFromSettings(const znValuePtr& value, bool useApproximation, bool degrees = false);
  // Whether the settings now give other options than the last evaluation started with; false
  // before any start (a value set at once keeps it).
  bool OptionsChangedSinceStart() const;

  znBackgroundEvaluate evaluator;
  znResultSettings settings;

 private:
  std::shared_ptr<Manager> manager_;
  ZQName name_;
  bool started_ = false;
  bool startedApproximation_ = false;
  SimplifyOptions startedOptions_;
};
