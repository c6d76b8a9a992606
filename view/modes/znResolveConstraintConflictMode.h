// The mode of a constraint conflict: the figure with the constraints in conflict marked, trial
// relaxations toggled by clicks, and the dialog that settles the conflict by discarding the
// added constraint or relaxing constraints for good. Until then nothing is changed for good.
#pragma once

#include <memory>
#include <vector>

#include <wx/weakref.h>

#include "document/model/znDocConstraintAddedReport.h"
#include "view/modes/znDrawViewMode.h"
#include "view/modes/znModeId.h"
#include "view/modes/znRCCDialog.h"

class znResolveConstraintConflictMode
    : public znDrawViewMode,
      public std::enable_shared_from_this<znResolveConstraintConflictMode> {
 public:
  znResolveConstraintConflictMode(znModeHost* owner,
                                  std::shared_ptr<znDocConstraintAddedReport> conflict);
  // Lets the report go, which ends the add's step (stored, or rolled back when asked), and
  // the dialog, which goes at the next idle time.
  ~znResolveConstraintConflictMode() override;

  // The standard button ids the dialog answers with.
  static constexpr int kOk = 5100;
  static constexpr int kCancel = 5101;
  // Display categories of the added constraint: resolved and still in conflict.
  static constexpr int kFoundHighlightCategory = 14;
  static constexpr int kSearchHighlightCategory = 15;

  void OnMouse(wxMouseEvent& event) override;
  wxString GetPrompt() override;
  int GetModeId() override { return kResolveConstraintConflictModeId; }
  const wxCursor* GetCursor() override;
  void OnActivate() override;
  void OnDeactivate() override;
  void Cancel() override { Finish(kCancel); }

  znItemHandle GetAddedItem() const { return report ? report->item : znItemHandle(); }
  bool IsTrialRelaxed(const znItemHandle& item) const;
  bool IsAddedTrialRelaxed() const { return IsTrialRelaxed(GetAddedItem()); }
  // Parallel and congruence constraints cannot be given up for the added one.
  static bool CanRelaxAddedConstraint(const znItemHandle& item);
  int CountOtherConflicts();
  // The figure plans: no conflict is left, or the added constraint is what is given up.
  bool IsResolved() const { return !planFails && (conflictCount <= 0 || IsAddedTrialRelaxed()); }
  // Replans, then marks (or unmarks) the constraints in conflict and updates the dialog.
  void MarkConflicts(bool colours);
  // The dialog's counts and the added constraint's swatch as the figure shows them.
  void ShowCounts();
  // True when the trial relaxation of the item changed.
  bool SetTrialRelaxed(const znItemHandle& item, bool relax);
  void RelaxAdded(bool relax) { SetTrialRelaxed(GetAddedItem(), relax); }
  // OK relaxes the chosen constraints; any other button discards the added one. Then the view
  // returns to the select mode, which lets this mode go.
  void Finish(int buttonId);
  void RelaxChosenConstraints();
  void DiscardAddedConstraint();
  void RestoreAutoHide();

  std::shared_ptr<znDocConstraintAddedReport> report;
  bool planFails = false;
  int conflictCount = 0;
  int selectedCount = 0;
  bool canRelaxOther = true;
  bool canRelaxAdded = true;
  // The constraints found in conflict with the added one in force, at activation: they stay
  // marked and counted while the added constraint is tried out relaxed.
  std::vector<znItemHandle> inConflict;
  // Set once Finish settled the conflict.
  bool finished = false;
  // The toolkit owns the window; it is destroyed at the next idle time once the mode lets it go,
  // so a dialog handler that ends the mode returns into a live window.
  wxWeakRef<znRCCDialog> dialog;
};
