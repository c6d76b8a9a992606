// The property-grid rows of display properties: a check box, choice rows that draw a sample of
// each choice, a font row that carries its colour, and the integer range validator.
#pragma once

#include <vector>

#include <wx/cmndata.h>
#include <wx/fontdata.h>
#include <wx/propgrid/advprops.h>
#include <wx/propgrid/props.h>
#include <wx/valtext.h>

#include "toolkit/znColorProperty.h"

class znBoolProperty : public wxBoolProperty {
 public:
  znBoolProperty(const wxString& label, const wxString& name, bool value);
};

// A choice row over a fixed table of labels and stored integers that paints a sample of each
// entry of its drop-down list; the closed row shows the label alone.
class znSampleChoiceProperty : public wxEnumProperty {
 public:
  wxSize OnMeasureImage(int item) const override;
  void OnCustomPaint(wxDC& dc, const wxRect& rect, wxPGPaintData& paint) override;
  virtual wxSize GetSampleSize() const = 0;

 protected:
  znSampleChoiceProperty(const wxString& label, const wxString& name,
                         const std::vector<wxString>& labels, const std::vector<int>& values,
                         int value);
  // Draws entry `value` into the rectangle.
  virtual void PaintSample(wxDC& dc, const wxRect& rect, int value) = 0;
};

class znFillStyleProperty : public znSampleChoiceProperty {
 public:
  znFillStyleProperty(const wxString& label, const wxString& name, int value);
  wxSize GetSampleSize() const override { return wxSize(48, 16); }
  static const std::vector<int>& Values();
  static const std::vector<wxString>& Labels();
  // The translated labels, kept from start-up to shut-down; a row built while they are empty
  // has no choices.
  static void BuildChoices();
  static void ClearChoices();

 protected:
  void PaintSample(wxDC& dc, const wxRect& rect, int value) override;
};

class znLineThicknessProperty : public znSampleChoiceProperty {
 public:
  znLineThicknessProperty(const wxString& label, const wxString& name, int value);
  wxSize GetSampleSize() const override { return wxSize(48, 16); }
  static const std::vector<int>& Values();
  static const std::vector<wxString>& Labels();
  static void BuildChoices();
  static void ClearChoices();
  // The y of the sample line of width `width` in the rectangle.
  static int SampleLineY(const wxRect& rect, int width);

 protected:
  void PaintSample(wxDC& dc, const wxRect& rect, int value) override;
};

class znLineStyleProperty : public znSampleChoiceProperty {
 public:
  znLineStyleProperty(const wxString& label, const wxString& name, int value);
  wxSize GetSampleSize() const override { return wxSize(48, 16); }
  static const std::vector<int>& Values();
  static const std::vector<wxString>& Labels();
  static void BuildChoices();
  static void ClearChoices();

 protected:
  void PaintSample(wxDC& dc, const wxRect& rect, int value) override;
};

class znPointSizeProperty : public znSampleChoiceProperty {
 public:
  znPointSizeProperty(const wxString& label, const wxString& name, int value);
  wxSize GetSampleSize() const override { return wxSize(17, 17); }
  static const std::vector<int>& Values();
  static const std::vector<wxString>& Labels();

 protected:
  void PaintSample(wxDC& dc, const wxRect& rect, int value) override;
};

// The variant payload of a font row: font, initial font, colour and the dialog's options. Two
// payloads never compare equal, so setting one always counts as a change.
class wxFontDataVariantData : public wxVariantData {
 public:
  explicit wxFontDataVariantData(const wxFontData& data) : data_(data) {}
  bool Eq(wxVariantData&) const override { return false; }
  wxString GetType() const override { return "wxFontData"; }
  wxVariantData* Clone() const override { return new wxFontDataVariantData(data_); }
  const wxFontData& GetData() const { return data_; }

  static wxVariant Make(const wxFontData& data);
  // The payload of a variant into `out`; false when it holds none.
  static bool From(const wxVariant& value, wxFontData& out);

 private:
  wxFontData data_;
};

// A font row whose value is the font with its colour: the toolkit's six font sub-rows, then a
// "Colour" sub-row.
class znFontDataProperty : public wxFontProperty {
 public:
  znFontDataProperty(const wxString& label, const wxString& name, const wxFontData& data);

  void OnSetValue() override;
  wxVariant DoGetValue() const override;
  wxVariant ChildChanged(wxVariant& thisValue, int childIndex,
                         wxVariant& childValue) const override;
  void RefreshChildren() override;
  const wxFontData& GetFontData() const { return data_; }

 protected:
  bool DisplayEditorDialog(wxPropertyGrid* grid, wxVariant& value) override;

 private:
  static constexpr int kColourChild = 6;
  wxFontData data_;
};

// Accepts whole numbers within the bounds, in either order; a decimal is cut to its integer
// part. Anything else is refused with "Value out of range".
class wxIntPropertyValidator : public wxTextValidator {
 public:
  wxIntPropertyValidator(int a, int b);
  wxObject* Clone() const override { return new wxIntPropertyValidator(*this); }
  bool Validate(wxWindow* parent) override;
  int Minimum() const { return minimum_; }
  int Maximum() const { return maximum_; }
  // The number the text reads as: an integer, else a decimal cut toward zero, else 0.
  static int ParseValue(const wxString& text);

 private:
  int minimum_;
  int maximum_;
};
