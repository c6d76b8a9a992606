// A name space made of several: a name taken in any member is taken in the array.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/nodes/NameSpace.h"

class NameSpaceArray : public NameSpace {
 public:
  explicit NameSpaceArray(std::int32_t capacity) : capacity_(capacity) {}

  // Appends the member while there is room; a space pushed into a full array is dropped.
  void push(std::unique_ptr<NameSpace> member);

  void release(const ZQName& name, const NameGenerator* generator) override;
  bool contains(const ZQName& name) const override;
  bool contains_text(const ZQName& name, const CEString& text) const override;
  void take(const ZQName& name, const NameGenerator* generator) override;
  // Every member is asked; true when any of them counts references.
  bool add_reference(const ZQName& name, const NameGenerator* generator) override;
  void clear(const NameGenerator* generator) override;
  void clear_all() override;
  // The members' newest stamp, when each of them keeps one; else 0.
  std::uint64_t generation() const override;
  // The stamped members are asked only when one of them changed since the text was found
  // absent from all of them; the others every time.
  bool contains_text_since(const ZQName& name, const CEString& text,
                           std::uint64_t& absent) const override;

  std::int32_t capacity() const { return capacity_; }
  std::int32_t count() const { return static_cast<std::int32_t>(members_.size()); }

 private:
  std::int32_t capacity_;
  std::vector<std::unique_ptr<NameSpace>> members_;
  // Drawn at each push: a member made before its push may carry an older stamp than the rest.
  std::uint64_t pushed_ = 0;
};
