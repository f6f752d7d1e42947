#pragma once
// The fields that offer options (SELECT): the list box, with single or multiple
// selection, and the drop-down list.
#include <cstdint>
#include <string>
#include <vector>

#include "html/form/TFormControlObj.h"

namespace mervo {

// One OPTION of a list.
struct TOptionObj {
    std::u16string Text;
    std::u16string OptionValue;  // may be empty: the text is sent then
    bool Selected = false;
};

class TListBoxFormControlObj : public TFormControlObj {
  public:
    // A list box; multiple selection when MULTIPLE is present.
    TListBoxFormControlObj(ThtmlForm &Form, const TAttributeList &Attributes);
    // Appends an option of the page (the builder calls it, then RestoreInitial).
    void AddOption(const std::u16string &Text, const std::u16string &OptionValue, bool Selected);
    // Lists the options; selects those marked SELECTED (in a single-selection list the
    // last one wins); item 0 is current when none is.
    void RestoreInitial() override;
    // Index i below the item count: Name "=" the option's value (or text) when item i
    // is selected, else nothing.
    bool SubmissionPair(std::int32_t Index, std::u16string &Text) const override;
    // Client size: ListSize rows (without SIZE: the options, 1 to 8) of "A"'s height;
    // "A" x Longest + 15 wide.
    void MeasureOn(Measurer &AMeasurer) override;
    TControlLook Look() const override;

    std::int32_t ListSize = -1;
    std::int32_t Longest = 3;  // characters of the longest option text
    bool Multiple = false;
    std::vector<TOptionObj> Options;

  protected:
    // For the drop-down list, which is made as a list with another window.
    TListBoxFormControlObj(ThtmlForm &Form, const TAttributeList &Attributes, TControlKind Kind);
    // Lists the options and marks the selected ones.
    void LoadOptions();
    // Whether item Index is chosen in the window as it stands.
    virtual bool ItemChosen(std::int32_t Index) const;
};

class TComboFormControlObj : public TListBoxFormControlObj {
  public:
    TComboFormControlObj(ThtmlForm &Form, const TAttributeList &Attributes);
    void RestoreInitial() override;
    // Client width: "A" in the desktop's font x Longest + 30.
    void MeasureOn(Measurer &AMeasurer) override;
    TControlLook Look() const override;

  protected:
    bool ItemChosen(std::int32_t Index) const override;
};

}  // namespace mervo
