// The one installed implementation of an interface the program fills in and tests fake (the
// box editors and painter, the curve and spring dialogs), as a base of the interface.
#pragma once

#include <memory>
#include <utility>

template <class Service>
class znInstalled {
 public:
  // The installed implementation; null while none is.
  static Service* Get() { return Slot().get(); }
  // Installs an implementation (or none); answers the one installed before.
  static std::unique_ptr<Service> Install(std::unique_ptr<Service> service) {
    std::unique_ptr<Service> before = std::move(Slot());
    Slot() = std::move(service);
    return before;
  }

 private:
  static std::unique_ptr<Service>& Slot() {
    static std::unique_ptr<Service> installed;
    return installed;
  }
};
