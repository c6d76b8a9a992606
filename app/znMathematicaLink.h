// The application's one link to a local Mathematica: the program file found through the
// settings or asked for once, launched in link mode through the configured MathLink library.
#pragma once

#include <memory>

#include "toolkit/MathLinkLibrary.h"
#include "view/znMathematicaConnection.h"

class wxWindow;

class znMathematicaLink final : public znMathematicaConnection {
 public:
  znMathematicaLink();
  ~znMathematicaLink() override;

  MathLinkHandle Connect() override;
  bool Close(bool sendExit) override;
  // Loaded on first use from the setting "MathLink.Library" under "/Settings".
  const MathLinkLibrary* Library() override;

  bool IsOpen() const { return link_ != nullptr; }

 private:
  // The stored program path, or the one the user chooses after the first-run message; empty
  // when cancelled.
  wxString FindProgram(wxWindow* parent);

  std::unique_ptr<MathLinkLibrary> library_;
  bool libraryTried_ = false;
  MathLinkHandle link_ = nullptr;
  MathLinkEnv env_ = nullptr;
};
