// A settings store on a temporary file, installed as the program's store for the life of the
// object; the store installed before comes back afterwards.
#pragma once

#include <memory>

#include "toolkit/tests/support/TemporaryFolder.h"
#include "toolkit/wxConfigEx.h"

class ScopedTestStore {
 public:
  ScopedTestStore()
      : store_(new wxConfigEx("QuirelleTests", "Tests", folder_.File("user.conf"), "",
                              wxCONFIG_USE_LOCAL_FILE)),
        previous_(wxConfigEx::Set(store_)) {}
  ~ScopedTestStore() { delete wxConfigEx::Set(previous_); }
  ScopedTestStore(const ScopedTestStore&) = delete;
  ScopedTestStore& operator=(const ScopedTestStore&) = delete;

  wxConfigEx* operator->() const { return store_; }
  wxConfigEx& operator*() const { return *store_; }

 private:
  TemporaryFolder folder_;
  wxConfigEx* store_;
  wxConfigBase* previous_;
};
