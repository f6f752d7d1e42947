#pragma once
// The fields of a form: the base TFormControlObj and the hidden field. A field keeps the
// state the page describes (VALUE, CHECKED, the options and lines) and owns the window
// control that holds the user's input; RestoreInitial brings the window back to the
// page's state and SubmissionPair reads the user's state back as name=value texts.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "html/paragraph/TInlineControl.h"
#include "platform/FormControls.h"
#include "text/HtmlSymbols.h"

namespace mervo {

class TAttributeList;
class TSectionList;
class ThtmlForm;

// SIZE, ROWS and COLS take at most this many characters or rows, so a hostile page
// cannot make a control of a million pixels; sizes are held in 16-bit pixels.
constexpr std::int32_t MaxFieldCount = 1000;
constexpr std::int32_t MaxControlPixels = 32767;

// The number of attribute Symbol when it is present and written as a number.
std::optional<std::int32_t> NumberAttribute(const TAttributeList &Attributes, THtmlSymbol Symbol);
// A count from SIZE, ROWS or COLS: Default when absent, not a number or below 1, at
// most MaxFieldCount.
std::int32_t FieldCount(const TAttributeList &Attributes, THtmlSymbol Symbol, std::int32_t Default);
// A pixel size within 0..MaxControlPixels.
std::int32_t ControlPixels(std::int64_t Pixels);

class TFormControlObj : public TInlineControl {
  public:
    // Joins no form yet: reads VALUE and NAME; the form takes the control with AddControl.
    TFormControlObj(ThtmlForm &Form, const TAttributeList &Attributes);
    ~TFormControlObj() override;
    TFormControlObj(const TFormControlObj &) = delete;
    TFormControlObj &operator=(const TFormControlObj &) = delete;

    // Puts the window control back into the state the page describes.
    virtual void RestoreInitial() {}
    // The Index-th name=value text of the field; false when there is no such index.
    // Text may stay empty for an index that contributes nothing.
    virtual bool SubmissionPair(std::int32_t Index, std::u16string &Text) const;
    // Appends the field's non-empty pairs, index 0 upwards, to Results.
    virtual void AppendPairs(std::vector<std::u16string> &Results) const;
    // Sizes the window control for Canvas.
    virtual void MeasureOn(Measurer &AMeasurer) { (void)AMeasurer; }
    // A hidden field takes no place in the text and has no window.
    virtual bool IsHidden() const { return false; }
    // Ticks or unticks a radio button (other fields ignore it).
    virtual void SetTicked(bool Ticked) { (void)Ticked; }

    std::int32_t Width() const override;
    std::int32_t Height() const override;
    bool HasWindow() const override { return Control != nullptr; }
    void PlaceAt(std::int32_t Left, std::int32_t Top) override;
    void Show() override;
    void Hide() override;

    TSectionList *Document;
    ThtmlForm *Form;
    std::u16string Value;
    std::u16string Name;
    std::unique_ptr<WindowControl> Control;  // none for hidden fields

  protected:
    // Makes the window control on the document's paint surface: hidden, out of sight
    // above the page until a paragraph places it, Width x Height.
    WindowControl &MakeWindow(TControlKind Kind, std::int32_t Width, std::int32_t Height);
    // The font of edits, lists and memos: the document's fixed-pitch face at 10 points.
    FontSpec FieldFont() const;
    // The desktop's default font of the document's controls.
    FontSpec SystemFont() const;
    // The width and height of "A" in Font on Canvas (the canvas font is left as it was).
    static std::int32_t WidthOfA(Measurer &AMeasurer, const FontSpec &Font);
    static std::int32_t HeightOfA(Measurer &AMeasurer, const FontSpec &Font);
    // Name "=" Text.
    std::u16string Pair(const std::u16string &Text) const { return Name + u"=" + Text; }
};

// INPUT TYPE=hidden: a name=value pair with no window and no place in the text.
class THiddenFormControlObj : public TFormControlObj {
  public:
    using TFormControlObj::TFormControlObj;
    bool SubmissionPair(std::int32_t Index, std::u16string &Text) const override;
    bool IsHidden() const override { return true; }
};

}  // namespace mervo
