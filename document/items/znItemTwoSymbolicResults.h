// The result part of an item with two results (a velocity and an acceleration): two result
// generators and one stale flag for both.
#pragma once

#include <memory>

#include <wx/string.h>

#include "document/items/znResultGenerator.h"

class znItemTwoSymbolicResults {
 public:
  znItemTwoSymbolicResults(const std::shared_ptr<znResultGenerator::Manager>& manager,
                           const std::shared_ptr<znBackgroundEvaluate::Handler>& handler,
                           const znResultSettings& firstSettings,
                           const znResultSettings& secondSettings)
      : first(manager, handler, firstSettings), second(manager, handler, secondSettings) {}
  virtual ~znItemTwoSymbolicResults() = default;

  // Real mode: complete results of the numbers; otherwise both evaluators' results.
  virtual void GetDirectResults(znResult& velocity, znResult& acceleration) = 0;
  // The two results' names; empty when a result has none.
  void GetNameStrings(wxString& velocity, wxString& acceleration) const {
    velocity = first.GetName().ToString();
    acceleration = second.GetName().ToString();
  }

  znResultGenerator first;
  znResultGenerator second;
  bool stale = true;
};
