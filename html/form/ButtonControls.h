#pragma once
// The fields that are clicked: push buttons (INPUT TYPE=submit or reset), check boxes
// and radio buttons.
#include <cstdint>
#include <string>

#include "html/form/TFormControlObj.h"

namespace mervo {

class TButtonFormControlObj : public TFormControlObj {
  public:
    // Submit (IsReset false, Value "Submit" when empty) unless the TYPE is reset.
    TButtonFormControlObj(ThtmlForm &Form, const TAttributeList &Attributes, bool Submit);
    // Height: "A" + 8; width: the caption + 20, in the button's font.
    void MeasureOn(Measurer &AMeasurer) override;
    TControlLook Look() const override;

    bool IsReset = false;

  private:
    // Reset restores the form; submit sends it with this button's pair last.
    void Clicked();
};

class TCheckBoxFormControlObj : public TFormControlObj {
  public:
    TCheckBoxFormControlObj(ThtmlForm &Form, const TAttributeList &Attributes);
    void RestoreInitial() override;
    // Index 0 when ticked: Name "=" Value ("On" without VALUE).
    bool SubmissionPair(std::int32_t Index, std::u16string &Text) const override;
    TControlLook Look() const override;

    bool StartTicked = false;
};

class TRadioButtonFormControlObj : public TFormControlObj {
  public:
    TRadioButtonFormControlObj(ThtmlForm &Form, const TAttributeList &Attributes);
    void RestoreInitial() override;
    bool SubmissionPair(std::int32_t Index, std::u16string &Text) const override;
    void SetTicked(bool Ticked) override;
    bool IsRadio() const override { return true; }
    TControlLook Look() const override;

    bool StartTicked = false;
};

}  // namespace mervo
