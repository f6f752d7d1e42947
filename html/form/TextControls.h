#pragma once
// The fields that hold typed text: the single-line edit (INPUT TYPE=text or password,
// and every TYPE not known) and the text area (TEXTAREA).
#include <cstdint>
#include <string>
#include <vector>

#include "html/form/TFormControlObj.h"

namespace mervo {

class TEditFormControlObj : public TFormControlObj {
  public:
    // Password fields show "*" for every character.
    TEditFormControlObj(ThtmlForm &Form, const TAttributeList &Attributes, bool Password);
    void RestoreInitial() override;
    bool SubmissionPair(std::int32_t Index, std::u16string &Text) const override;
    // Width: "A" x EditSize + 5 in the field font; the height stays 20.
    void MeasureOn(Measurer &AMeasurer) override;
    TControlLook Look() const override;

    std::int32_t EditSize = 20;
    bool Password = false;

  private:
    // Enter submits a form whose only visible field this is.
    void EnterPressed();
};

class TTextAreaFormControlObj : public TFormControlObj {
  public:
    TTextAreaFormControlObj(ThtmlForm &Form, const TAttributeList &Attributes);
    // Appends a line of the page's text (the builder calls it, then RestoreInitial).
    void AddLine(const std::u16string &Text) { Lines.push_back(Text); }
    void RestoreInitial() override;
    // One pair per line of the memo as it stands, all with the field's name.
    bool SubmissionPair(std::int32_t Index, std::u16string &Text) const override;
    // Splits the memo's text once for all its pairs.
    void AppendPairs(std::vector<std::u16string> &Results) const override;
    // Client size: "A" x Cols + 5 wide, "A" x Rows + 5 high, in the field font.
    void MeasureOn(Measurer &AMeasurer) override;
    TControlLook Look() const override;
    // The memo's text as lines (a line end at the very end starts no line).
    std::vector<std::u16string> CurrentLines() const;

    std::int32_t Rows = 5;
    std::int32_t Cols = 30;
    std::vector<std::u16string> Lines;
};

}  // namespace mervo
