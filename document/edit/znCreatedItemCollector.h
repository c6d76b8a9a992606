// The items made for objects the engine creates by itself, gathered around one engine call.
#pragma once

#include <memory>
#include <vector>

#include "document/items/znItem.h"

class znCreatedItemCollector {
 public:
  // Collects for its life; an enclosing scope's collection is put back afterwards.
  class Scope {
   public:
    Scope();
    ~Scope();
    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;
    // The live items made so far, in the order they were made.
    std::vector<std::shared_ptr<znItem>> Items() const;

   private:
    bool wasActive_;
    std::vector<znItemHandle> saved_;
  };

  // Noted only while a scope is open.
  static void Note(const std::shared_ptr<znItem>& item);
  static bool IsActive();
};
