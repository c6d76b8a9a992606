// A list of owned engine strings.
#pragma once

#include "engine/core/CEString.h"
#include "engine/core/ZQList.h"

class CEStringList : public ZQList {
 public:
  CEStringList() = default;
  // Frees the internal iterator and every item.
  ~CEStringList() override;

  // Appends a heap copy.
  void Append(const CEString& text);
  // The first item equal to the text, or null.
  CEString* Find(const CEString& text) const;
  bool Contains(const CEString& text) const { return Find(text) != nullptr; }
  // Unlinks and frees the first item equal to the text.
  void RemoveText(const CEString& text);
  void DeleteAll();
};
