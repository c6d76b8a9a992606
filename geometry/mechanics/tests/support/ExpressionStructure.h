// Test support: the structure of expressions as one number, intermediate variables entered and
// their names left out, so that derived results can be pinned exactly however their variables
// are named.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/nodes/BinaryRValue.h"
#include "engine/nodes/NaryRValue.h"
#include "engine/nodes/RVIntermediateVariable.h"
#include "engine/nodes/SymScalar.h"
#include "engine/nodes/SymScalarList.h"
#include "engine/nodes/UnaryRValue.h"

namespace expression_structure {

// Each distinct structure gets the next number on first sight; a node is written as its kind,
// its leaf text or its operands' numbers. Equal expressions give equal texts, shared or not.
class Structure {
 public:
  void Add(const SymScalar& e) { roots_ += std::to_string(Number(e)) + ";"; }
  // FNV-1a of the texts of every structure and of the roots.
  std::uint64_t Fingerprint() const {
    std::uint64_t h = 1469598103934665603ull;
    for (const std::string* text : {&texts_, &roots_})
      for (const char c : *text) h = (h ^ static_cast<unsigned char>(c)) * 1099511628211ull;
    return h;
  }
  std::size_t Distinct() const { return numbers_.size(); }
  // One line per distinct structure, in the order of first sight.
  const std::string& Texts() const { return texts_; }

 private:
  long Number(const SymScalar& e) {
    const RValue* node = e.Node();
    if (!node) return -1;
    if (const auto seen = nodes_.find(node); seen != nodes_.end()) return seen->second;
    std::string key = std::to_string(node->TypeCode()) + ":";
    if (const auto* named = dynamic_cast<const RVIntermediateVariable*>(node)) {
      key += named->IsBound() ? "bound " + Text(e)
                              : "iv" + std::to_string(named->Marker()) + "(" +
                                    std::to_string(Number(named->Definition())) + ")";
    } else if (node->OperandCount() == 0) {
      key += Text(e);
    } else if (const auto* nary = dynamic_cast<const NaryRValue*>(node)) {
      SymScalarListIterator walk(nary->Operands());
      for (SymScalar* operand = walk.First(); operand; operand = walk.Next())
        key += std::to_string(Number(*operand)) + ",";
    } else if (const auto* binary = dynamic_cast<const BinaryRValue*>(node)) {
      // One statement each: the compiler picks the order in which the operands of + are
      // evaluated, and the numbers follow the order of first sight.
      const long first = Number(binary->Operand1());
      const long second = Number(binary->Operand2());
      key += std::to_string(first) + "," + std::to_string(second);
    } else if (const auto* unary = dynamic_cast<const UnaryRValue*>(node)) {
      key += std::to_string(Number(unary->Operand1()));
    } else {
      key += Text(e);
    }
    auto [entry, added] = numbers_.emplace(key, static_cast<long>(numbers_.size()));
    if (added) texts_ += key + "\n";
    nodes_.emplace(node, entry->second);
    return entry->second;
  }
  static std::string Text(const SymScalar& e) {
    std::string out;
    for (const wchar_t c : e.AsString(17))
      out += c < 128 ? std::string(1, static_cast<char>(c)) : "&" + std::to_string(c) + ";";
    return out;
  }

  std::unordered_map<const RValue*, long> nodes_;
  std::map<std::string, long> numbers_;
  std::string texts_, roots_;
};

}  // namespace expression_structure
