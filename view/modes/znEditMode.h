// The in-place formula editor on the canvas: the base of the edit modes, with its queue of editor
// commands, its caret timer and its commit and cancel protocol.
#pragma once

#include <cstdint>
#include <list>
#include <memory>

#include <wx/gdicmn.h>
#include <wx/string.h>
#include <wx/timer.h>

#include "engine/layout/MUIObject.h"
#include "engine/nodes/MathLayoutOptions.h"
#include "engine/simplify/SymExpression.h"
#include "geometry/numeric/s_vector.h"
#include "view/modes/znDrawViewMode.h"

class FormulaEditor;
class tqMath2D;
struct tqMathStyle;
class tqTextLabel;
class znDocUndo;
class znEditRequest;
class znItem;

class znEditMode : public znDrawViewMode {
 public:
  // One queued input, copied by value; a kind leaves the fields it does not use empty.
  struct EditorCommand {
    enum Kind : std::int32_t {
      kMoveLeft = 1,
      kMoveRight,
      kMoveUp,
      kMoveDown,
      kPlaceCaret,
      kDeleteBackward,
      kDeleteForward,
      kDeleteSelection,
      kInsertChar,
      kInsertWideChar,
      kInsertText,
      kInsertExpression,
      kInsertLayout,
      kAbs,
      kDivide,
      kMultiply,
      kParentheses,
      kPiecewise,
      kSqrt,
      kSubscript,
      kSuperscript,
      kSelectLeft,
      kSelectRight,
      kSelectUp,
      kSelectDown,
      kSelectToPoint,
    };
    std::int32_t kind = 0;
    std::int32_t first = 0;
    std::int32_t second = 0;
    wxString text;
    SymExpression expression;
    MUIObjectPtr layout;
  };

  // Blinks the caret: every tick flips it and repaints the owner's view.
  class CursorToggle : public wxTimer {
   public:
    explicit CursorToggle(znEditMode* mode) : owner(mode) {}
    void Notify() override;

    znEditMode* owner;
    bool caretVisible = true;
  };

  // `continuesCommand`: the edit nests in the step of the command that has just made the item,
  // which is then stored with the edit, or rolled back with it.
  znEditMode(znModeHost* view, std::shared_ptr<znEditRequest> request, bool continuesCommand);
  ~znEditMode() override;

  void OnUndo(wxCommandEvent& event) override;
  void OnKey(wxKeyEvent& event) override;
  void OnMouse(wxMouseEvent& event) override;
  void OnEditorOperation(wxCommandEvent& event) override;
  int HandleDelete(wxCommandEvent& event) override;
  int HandleCut(wxCommandEvent& event) override;
  void DrawOverlay(tqDC* dc, znViewGeometry* geometry) override;
  const wxCursor* GetCursor() override;
  void OnActivate() override;
  void OnDeactivate() override;
  void Cancel() override;

  // The label carrying the formula editor, at the anchor's device point.
  virtual std::unique_ptr<tqTextLabel> CreateEditor(tqMath2D& math, const wxPoint& anchor,
                                                    const tqMathStyle& style);
  virtual void ApplyCommand(FormulaEditor& editor, const EditorCommand& command);
  // Applies the edit to the document; true when the mode may end.
  virtual bool Commit(bool report);
  // The syntax-error box; true when the user chose OK.
  virtual bool ReportSyntaxError();
  virtual bool ParenthesizeSuperscriptBase() { return true; }

  // Creates the editor when there is none; unless measuring, applies the queued input and
  // draws. False once the item is gone.
  bool DrawEditor(tqDC* dc, znViewGeometry* geometry, bool measureOnly);
  // Applies the queued input through a measuring pass of its own, so that a commit, a copy or a
  // cut reads every key typed since the last paint.
  void FlushPending();
  // Edit > Select All while editing: the whole text is selected at the next pass, after the
  // keys already typed.
  void SelectAllText();
  void OpenUndo(const wxString& name);
  // The edit's step is stored when it closes.
  void MarkChanged();
  FormulaEditor* GetEditor() const;
  std::shared_ptr<znItem> GetItem() const;
  void Enqueue(EditorCommand command);
  void CommitAndClose();
  void Abandon();

  // The layout options of values pasted into and copied from the editor.
  static MathLayoutOptions ValueLayoutOptions();

  std::unique_ptr<tqTextLabel> editor;
  std::shared_ptr<znEditRequest> request;
  wxRect editRect;
  s_point anchor;
  bool extraLine = true;
  std::unique_ptr<CursorToggle> caretTimer;
  bool committed = false;
  bool cancelled = false;
  bool continuesCommand;
  bool selectAllPending = false;
  bool recentred = false;
  s_point savedOrigin;
  SymExpression initialValue;
  std::unique_ptr<znDocUndo> undo;
  std::list<EditorCommand> pendingCommands;

 protected:
  // A failure: with report the syntax-error box, true when the user chose Cancel there.
  bool KeepGoing(bool report);

 private:
  enum class Pass { measure, apply, draw };
  bool RunEditor(tqDC* dc, znViewGeometry* geometry, Pass pass);
  void SelectAll(FormulaEditor& formula);
  void StartCaretTimer();
  bool OwnsView() const;
};
