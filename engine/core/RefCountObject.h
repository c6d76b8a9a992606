// Intrusive reference counting of shared engine objects: the counted base and its handle.
#pragma once

#include <cstdint>
#include <utility>

// Base of every counted engine object. The count is the number of handles that hold the
// object; it is 0 right after construction. The last holder deletes the object while the
// count still reads 1, and an object never taken by a handle dies at its first release.
class RefCountObject {
 public:
  RefCountObject() = default;
  // A copy is a new object: nobody holds it yet.
  RefCountObject(const RefCountObject&) {}
  RefCountObject& operator=(const RefCountObject&) { return *this; }
  virtual ~RefCountObject();

  void AddReference() { ++count_; }
  // Deletes the object when this was its last holder, else drops the count by one.
  void ReleaseReference() {
    if (count_ <= 1)
      delete this;
    else
      --count_;
  }
  std::int64_t ReferenceCount() const { return count_; }

 private:
  // 64 bits wide so that no number of handles a process can hold wraps it.
  std::int64_t count_ = 0;
};

// Handle on a counted object; null allowed. Not thread-safe: one object must not be held
// by handles on two threads at once.
template <class T>
class RefCountPtr {
 public:
  constexpr RefCountPtr() = default;
  explicit RefCountPtr(T* object) : object_(object) {
    if (object_) object_->AddReference();
  }
  RefCountPtr(const RefCountPtr& other) : object_(other.object_) {
    if (object_) object_->AddReference();
  }
  RefCountPtr(RefCountPtr&& other) noexcept : object_(std::exchange(other.object_, nullptr)) {}
  template <class U>
  RefCountPtr(const RefCountPtr<U>& other) : object_(other.Get()) {
    if (object_) object_->AddReference();
  }
  ~RefCountPtr() { Release(); }

  RefCountPtr& operator=(const RefCountPtr& other) {
    if (object_ == other.object_) return *this;
    // The new reference is taken before the old one goes, so that releasing the old object
    // cannot delete the new one when the old one owns it.
    T* incoming = other.object_;
    if (incoming) incoming->AddReference();
    Release();
    object_ = incoming;
    return *this;
  }
  RefCountPtr& operator=(RefCountPtr&& other) noexcept {
    if (this != &other) {
      T* incoming = std::exchange(other.object_, nullptr);
      Release();
      object_ = incoming;
    }
    return *this;
  }

  // Gives up this handle's reference; the handle becomes null.
  void Release() {
    if (T* old = std::exchange(object_, nullptr)) old->ReleaseReference();
  }

  T* Get() const { return object_; }
  T* operator->() const { return object_; }
  T& operator*() const { return *object_; }
  explicit operator bool() const { return object_ != nullptr; }

  friend bool operator==(const RefCountPtr& a, const RefCountPtr& b) {
    return a.object_ == b.object_;
  }

 private:
  T* object_ = nullptr;
};
