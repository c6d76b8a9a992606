// The document's names and size limit for the results of its items.
#pragma once

#include "document/items/znResultGenerator.h"

class znModelDocument;

// Names come from the engine's own subscript generator of symbols and are taken in its symbol
// name spaces, so no result bears the name of a variable, a function or another result.
class znDocResultManager : public znResultGenerator::Manager {
 public:
  explicit znDocResultManager(znModelDocument* owner) : document(owner) {}

  // Empty without an engine; a fresh name for an empty hint; a kept hint the generator already
  // holds stays; otherwise the hint or its first free variant, reserved.
  ZQName AllocateName(const ZQName& hint, bool keep) override;
  bool ReserveName(const ZQName& name) override;
  void ReleaseName(const ZQName& name) override;
  std::int32_t GetSizeLimit() override;

  // Cleared by the document when it goes.
  znModelDocument* document;
};
