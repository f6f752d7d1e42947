// Forms as a page makes them and a user works them: which fields the builder makes,
// their sizes with the fixed metrics, the pairs a submission sends, reset, radio
// groups and the Enter rule, showing and hiding on scroll, and the printed outlines.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "BuiltDocument.h"
#include "html/form/ButtonControls.h"
#include "html/form/ListControls.h"
#include "html/form/TextControls.h"
#include "html/form/ThtmlForm.h"
#include "html/paragraph/TSection.h"
#include "platform/FixedMetricsCanvas.h"
#include "tests/support/FakeControls.h"
#include "text/TextConvert.h"

namespace mervo::test {
namespace {

// Gives the short word that Describe prints for each control kind; the "?" after the switch is
// returned only for a value that matches none of the listed cases.
const char *KindName(TControlKind Kind) {
    switch (Kind) {
        case TControlKind::Edit:
            return "edit";
        case TControlKind::Password:
            return "password";
        case TControlKind::Button:
            return "button";
        case TControlKind::CheckBox:
            return "checkbox";
        case TControlKind::RadioButton:
            return "radio";
        case TControlKind::ListBox:
            return "list";
        case TControlKind::MultiListBox:
            return "multilist";
        case TControlKind::DropDown:
            return "dropdown";
        case TControlKind::Memo:
            return "memo";
    }
    return "?";
}

// A built page whose fields are fake controls.
struct TFormPage {
    // Window casts every windowed field's control to FakeControl, which relies on the document
    // painting into this host; PaintPanel is pointed at it before anything is parsed.
    FakeControlHost Host;
    TBuiltDocument Built;
    // Each call of the submit handler adds one entry, so the size of this list is the number of
    // submissions.
    std::vector<std::vector<std::u16string>> Submitted;  // Action, Method, then the pairs

    // With Handler false, OnFormSubmit stays unset, which is how WithoutHandlerNothingHappens
    // checks that submitting without a handler is harmless. Host and handler are attached before
    // Parse, and Layout then gives the fields the sizes and positions that Describe reports.
    explicit TFormPage(std::string_view Html, bool Handler = true) {
        Built.Document.PaintPanel = &Host;
        if (Handler)
            Built.Document.OnFormSubmit = [this](const std::u16string &Action, const std::u16string &Method,
                                                 std::vector<std::u16string> Results) {
                // Results is taken by value, so action and method can be put in front of the pairs
                // before it is moved in, e.g. {"a.cgi", "POST", "t=xz", "h=y", "second=Two"}.
                Results.insert(Results.begin(), {Action, Method});
                Submitted.push_back(std::move(Results));
            };
        Built.Parse(Html);
        Built.Layout();
    }
    // Clearing in the body runs while Host and Submitted are still alive. The members are
    // destroyed afterwards in reverse order, so Built goes before Host.
    ~TFormPage() { Built.Document.Clear(); }

    // at() throws for an index past the form list, and the reference dynamic_cast throws
    // std::bad_cast for an entry that is not a ThtmlForm, so a wrong index fails the test instead
    // of reading past the list.
    ThtmlForm &Form(std::size_t I) { return dynamic_cast<ThtmlForm &>(*Built.Document.FormList.at(I)); }
    TFormControlObj &Field(std::size_t FormIndex, std::size_t I) {
        return *Form(FormIndex).ControlList.at(I);
    }
    // Meant for fields that have a window; the index counts hidden fields as Field does.
    FakeControl &Window(std::size_t FormIndex, std::size_t I) {
        return static_cast<FakeControl &>(*Field(FormIndex, I).Control);
    }
    // One line per field: form index, kind, name, value, position and size, then its
    // options or lines; a hidden field shows as "hidden".
    std::string Describe() {
        std::string out;
        // f is the form's place in FormList and is printed first on each line, so fields made
        // outside any form show which made form took them.
        for (std::size_t f = 0; f < Built.Document.FormList.size(); ++f) {
            for (const auto &field : Form(f).ControlList) {
                out += std::to_string(f) + " ";
                // A field with no control window is a hidden input; it prints only its name and
                // value.
                out += field->Control ? KindName(field->Control->Kind()) : "hidden";
                out += " " + ToUtf8(field->Name) + "=" + ToUtf8(field->Value);
                // The expectations show Pos counting within the field's own paragraph: in "<PRE>x
                // <INPUT>" the edit is at 2, and the two cells of FormSpansTableCells both give 0.
                if (field->Control)
                    out += " pos=" + std::to_string(field->Pos) + " " + std::to_string(field->Width()) + "x" +
                           std::to_string(field->Height());
                // Each option prints as [text|value], with "|sel" added when it starts selected;
                // an option without VALUE shows an empty value.
                if (auto *list = dynamic_cast<const TListBoxFormControlObj *>(field.get()))
                    for (const TOptionObj &o : list->Options)
                        out += " [" + ToUtf8(o.Text) + "|" + ToUtf8(o.OptionValue) +
                               (o.Selected ? "|sel]" : "]");
                // Each memo line is printed in angle brackets, so empty lines still show, e.g.
                // "<>" for the newline right after <TEXTAREA>.
                if (auto *area = dynamic_cast<const TTextAreaFormControlObj *>(field.get()))
                    for (const std::u16string &line : area->Lines) out += " <" + ToUtf8(line) + ">";
                out += "\n";
            }
        }
        return out;
    }
};

// ---------------------------------------------------------------- what the builder makes

struct TBuildCase {
    // Also the test's name suffix, through the name generator given to INSTANTIATE_TEST_SUITE_P.
    const char *Name;
    std::string Html;
    // The expected Describe text. The sizes fit 5 pixels a column plus 5 for edits: SIZE=3 gives
    // 20, the 105 of the other edits fits 20 columns (also what SIZE=x and SIZE=0 give), and
    // SIZE=99999 gives 5005, as if held to 1000 columns. Memos fit 5 a column plus 9 and 14 a row
    // plus 9, so 159x79 fits 30 by 5, and ROWS=1000000 COLS=2 gives 19x14009.
    std::string Fields;
};

class FormBuilder : public ::testing::TestWithParam<TBuildCase> {};

TEST_P(FormBuilder, MakesTheFields) {
    TFormPage page(GetParam().Html);
    EXPECT_EQ(page.Describe(), GetParam().Fields);
}

// Fixed metrics: edits and lists use Courier New 10 ("A" 5 x 14), buttons Sans Serif 10.
INSTANTIATE_TEST_SUITE_P(
    Inputs, FormBuilder,
    ::testing::Values(
        TBuildCase{"TypesAndDefaults",
                   "<FORM><INPUT NAME=a VALUE=x><INPUT TYPE=PASSWORD NAME=p><INPUT TYPE=image NAME=i>"
                   "<INPUT TYPE=Hidden NAME=h VALUE=v><INPUT TYPE=checkbox NAME=c><INPUT TYPE=radio NAME=r>"
                   "<INPUT TYPE=submit><INPUT TYPE=reset VALUE=Again></FORM>",
                   "0 edit a=x pos=0 105x20\n"
                   "0 password p= pos=1 105x20\n"
                   "0 edit i= pos=2 105x20\n"
                   "0 hidden h=v\n"
                   "0 checkbox c=On pos=3 13x13\n"
                   "0 radio r= pos=4 13x14\n"
                   "0 button =Submit pos=5 50x22\n"
                   "0 button =Again pos=6 45x22\n"},
        TBuildCase{"SizesAreBounded",
                   "<INPUT SIZE=3><INPUT SIZE=x><INPUT SIZE=0><INPUT SIZE=99999>"
                   "<TEXTAREA ROWS=1000000 COLS=2></TEXTAREA>",
                   "0 edit = pos=0 20x20\n"
                   "0 edit = pos=1 105x20\n"
                   "0 edit = pos=2 105x20\n"
                   "0 edit = pos=3 5005x20\n"
                   "0 memo = pos=4 19x14009\n"},
        TBuildCase{"SelectOptions", "<SELECT NAME=s><OPTION VALUE=1>One<OPTION SELECTED>Two</SELECT>",
                   "0 dropdown s= pos=0 49x22 [One|1] [Two||sel]\n"},
        TBuildCase{"EmptyOptionLeavesItsValueToTheNext",
                   "<SELECT NAME=s SIZE=2><OPTION VALUE=v> <OPTION>Text <b>bold</b> &amp; more "
                   "<OPTION VALUE=w>Last</OPTION>stray</SELECT>",
                   "0 list s= pos=0 99x32 [Text bold & more|v] [Last|w]\n"},
        TBuildCase{
            "ListRows",
            "<SELECT MULTIPLE><OPTION>1<OPTION>2<OPTION>3<OPTION>4<OPTION>5<OPTION>6<OPTION>7"
            "<OPTION>8<OPTION>9<OPTION>10<OPTION>11<OPTION>12</SELECT>"
            "<SELECT MULTIPLE><OPTION>only</SELECT><SELECT SIZE=1><OPTION>a</SELECT>",
            "0 multilist = pos=0 34x116 [1|] [2|] [3|] [4|] [5|] [6|] [7|] [8|] [9|] [10|] [11|] [12|]\n"
            "0 multilist = pos=1 39x18 [only|]\n"
            "0 dropdown = pos=2 49x22 [a|]\n"},
        TBuildCase{"TextAreaLines", "<TEXTAREA NAME=t>\nfirst <b>x</b>\n\nlast</TEXTAREA >after",
                   "0 memo t= pos=0 159x79 <> <first <b>x</b>> <> <last>\n"},
        TBuildCase{"UnclosedTextAreaRunsToTheEnd", "<TEXTAREA>one\ntwo</text",
                   "0 memo = pos=0 159x79 <one> <two</text>\n"},
        TBuildCase{"UnclosedSelectRunsToTheEnd", "<SELECT><OPTION>a<P>text",
                   "0 dropdown = pos=0 59x22 [atext|]\n"},
        // Fields outside a form share one made form until a FORM; forms end with </FORM>.
        TBuildCase{"FormsAndFieldsOutsideThem",
                   "<INPUT NAME=a><INPUT NAME=b><FORM><INPUT NAME=c></FORM><INPUT NAME=d>",
                   "0 edit a= pos=0 105x20\n"
                   "0 edit b= pos=1 105x20\n"
                   "1 edit c= pos=2 105x20\n"
                   "2 edit d= pos=3 105x20\n"},
        TBuildCase{"FormSpansTableCells",
                   "<FORM><TABLE><TR><TD><INPUT NAME=a><TD><INPUT NAME=b></TABLE></FORM>",
                   "0 edit a= pos=0 105x20\n"
                   "0 edit b= pos=0 105x20\n"},
        TBuildCase{"FieldsInPreformattedText", "<PRE>x <INPUT NAME=a> y\n<SELECT><OPTION>o</SELECT></PRE>",
                   "0 edit a= pos=2 105x20\n"
                   "0 dropdown = pos=0 49x22 [o|]\n"}),
    [](const ::testing::TestParamInfo<TBuildCase> &info) { return std::string(info.param.Name); });

// A METHOD of "postal" comes out as "post", while a form with no METHOD gets "Get" and an empty
// action. The stray </TEXTAREA> tags before and inside the form leave the text around them as
// "text more".
TEST(FormBuilder, FormAttributesAndStrayEndTags) {
    TFormPage page("</TEXTAREA><FORM ACTION=\"go.cgi?x=1\" METHOD=postal>text</TEXTAREA> more");
    ASSERT_EQ(page.Built.Document.FormList.size(), 1u);
    EXPECT_EQ(page.Form(0).Action, u"go.cgi?x=1");
    EXPECT_EQ(page.Form(0).Method, u"post");
    EXPECT_NE(page.Built.Describe().find("text more"), std::string::npos);
    // A FORM that is never closed still makes a form.
    TFormPage plain("<FORM><INPUT>");
    EXPECT_EQ(plain.Form(0).Method, u"Get");
    EXPECT_EQ(plain.Form(0).Action, u"");
}

// ---------------------------------------------------------------- submissions

struct TSubmitCase {
    const char *Name;
    std::string Html;
    std::function<void(TFormPage &)> Act;  // ends with the action that submits
    std::vector<std::u16string> Sent;      // empty: nothing was submitted
};

class FormSubmit : public ::testing::TestWithParam<TSubmitCase> {};

// ASSERT on the count, so Submitted[0] is only read when exactly one submission happened.
TEST_P(FormSubmit, SendsThePairs) {
    TFormPage page(GetParam().Html);
    GetParam().Act(page);
    if (GetParam().Sent.empty()) {
        EXPECT_TRUE(page.Submitted.empty());
    } else {
        ASSERT_EQ(page.Submitted.size(), 1u);
        EXPECT_EQ(page.Submitted[0], GetParam().Sent);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Pairs, FormSubmit,
    ::testing::Values(
        TSubmitCase{
            "PressedButtonLastOthersNothing",
            "<FORM ACTION=a.cgi METHOD=POST><INPUT TYPE=submit NAME=first VALUE=One><INPUT NAME=t VALUE=x>"
            "<INPUT TYPE=hidden NAME=h VALUE=y><INPUT TYPE=submit NAME=second VALUE=Two></FORM>",
            [](TFormPage &p) {
                // Typing appends to the current value, so "x" becomes "xz".
                p.Window(0, 1).Type(u"z");
                // Index 3 is the second submit button, because the hidden field at 2 counts. Its
                // pair comes last, and the first button sends nothing.
                p.Window(0, 3).Click();
            },
            {u"a.cgi", u"POST", u"t=xz", u"h=y", u"second=Two"}},
        TSubmitCase{"UnnamedButtonAddsNothing",
                    "<FORM><INPUT NAME=t><INPUT TYPE=submit></FORM>",
                    [](TFormPage &p) { p.Window(0, 1).Click(); },
                    {u"", u"Get", u"t="}},
        TSubmitCase{"CheckBoxOnlyWhenTicked",
                    "<FORM><INPUT TYPE=checkbox NAME=c><INPUT TYPE=checkbox NAME=d VALUE=yes CHECKED>"
                    "<INPUT TYPE=checkbox NAME=e CHECKED><INPUT TYPE=submit></FORM>",
                    [](TFormPage &p) {
                        // Clicking toggles the tick: c goes from off to on and sends the default
                        // "On", e goes from on to off and is dropped, and d stays ticked and sends
                        // "yes".
                        p.Window(0, 0).Click();
                        p.Window(0, 2).Click();
                        // Index 3 is the unnamed submit button.
                        p.Window(0, 3).Click();
                    },
                    {u"", u"Get", u"c=On", u"d=yes"}},
        TSubmitCase{"TextAreaLinesInOrder",
                    "<FORM><TEXTAREA NAME=t>a\nb\nc</TEXTAREA><INPUT TYPE=submit></FORM>",
                    [](TFormPage &p) { p.Window(0, 1).Click(); },
                    {u"", u"Get", u"t=a", u"t=b", u"t=c"}},
        TSubmitCase{"ListsSendValueOrText",
                    "<FORM><SELECT NAME=s><OPTION VALUE=1>One<OPTION>Two</SELECT>"
                    "<SELECT NAME=m MULTIPLE><OPTION SELECTED>a<OPTION VALUE=bv>b<OPTION SELECTED>c</SELECT>"
                    "<INPUT TYPE=submit></FORM>",
                    [](TFormPage &p) {
                        // Two has no VALUE, so its text is sent: "s=Two".
                        p.Window(0, 0).ChooseItem(1);
                        // On the multiple list ChooseItem toggles an option: {a, c} becomes {a, b,
                        // c}, then ChooseItem(2) gives {a, b}, sent as "m=a" and "m=bv".
                        p.Window(0, 1).ChooseItem(1);
                        p.Window(0, 1).ChooseItem(2);
                        // Index 2 is the submit button.
                        p.Window(0, 2).Click();
                    },
                    {u"", u"Get", u"s=Two", u"m=a", u"m=bv"}},
        TSubmitCase{"SingleSelectionLastSelectedWins",
                    "<FORM><SELECT NAME=s><OPTION SELECTED>a<OPTION SELECTED VALUE=bv>b<OPTION>c</SELECT>"
                    "<INPUT TYPE=submit></FORM>",
                    [](TFormPage &p) { p.Window(0, 1).Click(); },
                    {u"", u"Get", u"s=bv"}},
        TSubmitCase{"EnterInTheOnlyVisibleField",
                    "<FORM><INPUT NAME=q VALUE=x><INPUT TYPE=hidden NAME=h VALUE=1>",
                    [](TFormPage &p) { p.Window(0, 0).PressEnter(); },
                    {u"", u"Get", u"q=x", u"h=1"}},
        TSubmitCase{"EnterWithTwoFieldsDoesNothing",
                    "<FORM><INPUT NAME=q><INPUT NAME=r></FORM>",
                    [](TFormPage &p) { p.Window(0, 0).PressEnter(); },
                    {}},
        TSubmitCase{"ResetButtonSubmitsNothing",
                    "<FORM><INPUT NAME=q><INPUT TYPE=reset></FORM>",
                    [](TFormPage &p) { p.Window(0, 1).Click(); },
                    {}},
        TSubmitCase{"MaxLengthCutsTyping",
                    "<FORM><INPUT NAME=q MAXLENGTH=3><INPUT TYPE=submit>",
                    [](TFormPage &p) {
                        // MAXLENGTH=3 keeps only "abc" of the six typed characters.
                        p.Window(0, 0).Type(u"abcdef");
                        p.Window(0, 1).Click();
                    },
                    {u"", u"Get", u"q=abc"}}),
    [](const ::testing::TestParamInfo<TSubmitCase> &info) { return std::string(info.param.Name); });

// Both ways of submitting are tried: the button click and Enter in the only visible field, which
// would submit if a handler were set.
TEST(FormSubmit, WithoutHandlerNothingHappens) {
    TFormPage page("<FORM><INPUT NAME=q><INPUT TYPE=submit>", false);
    page.Window(0, 1).Click();
    page.Window(0, 0).PressEnter();
    EXPECT_TRUE(page.Submitted.empty());
}

// ---------------------------------------------------------------- reset and radio groups

TEST(FormReset, RestoresTextTicksAndSelections) {
    TFormPage page(
        "<FORM><INPUT NAME=t VALUE=start><INPUT TYPE=checkbox NAME=c CHECKED><INPUT TYPE=radio NAME=r>"
        "<SELECT NAME=s><OPTION>a<OPTION SELECTED>b</SELECT><SELECT NAME=m MULTIPLE><OPTION "
        "SELECTED>x<OPTION>y"
        "</SELECT><TEXTAREA NAME=a>one</TEXTAREA><INPUT TYPE=reset></FORM>");
    // Appends to the start value, giving "start typed".
    page.Window(0, 0).Type(u" typed");
    // The checkbox starts CHECKED, so this click unticks it and c drops out of the pairs.
    page.Window(0, 1).Click();
    // Ticking the radio that has no VALUE sends "r=".
    page.Window(0, 2).Click();
    page.Window(0, 3).ChooseItem(0);
    // Toggles x off, then y on, so the multiple list sends only "m=y".
    page.Window(0, 4).ChooseItem(0);
    page.Window(0, 4).ChooseItem(1);
    // The two lines of the new text become two pairs with the same name.
    page.Window(0, 5).SetText(u"changed\ntext");
    EXPECT_EQ(page.Form(0).SubmissionPairs(), (std::vector<std::u16string>{u"t=start typed", u"r=", u"s=a",
                                                                           u"m=y", u"a=changed", u"a=text"}));
    // Index 6 is the reset button.
    page.Window(0, 6).Click();
    // After reset the radio is unticked again and drops out, while the checkbox, the selections
    // and the memo text come back.
    EXPECT_EQ(page.Form(0).SubmissionPairs(),
              (std::vector<std::u16string>{u"t=start", u"c=On", u"s=b", u"m=x", u"a=one"}));
    // Reset also puts the memo's caret back at 0.
    EXPECT_EQ(page.Window(0, 5).Caret, 0);
}

TEST(FormRadio, NamesGroupWithoutRegardToCaseWithinOneForm) {
    TFormPage page(
        "<FORM><INPUT TYPE=radio NAME=a VALUE=1 CHECKED><INPUT TYPE=radio NAME=A VALUE=2>"
        "<INPUT TYPE=radio NAME=b VALUE=3 CHECKED></FORM>"
        "<FORM><INPUT TYPE=radio NAME=a VALUE=4 CHECKED></FORM>");
    // "a" and "A" are one group in form 0, so ticking the second radio unticks the first.
    page.Window(0, 1).Click();
    EXPECT_FALSE(page.Window(0, 0).Checked());
    EXPECT_TRUE(page.Window(0, 1).Checked());
    EXPECT_TRUE(page.Window(0, 2).Checked());  // another name
    EXPECT_TRUE(page.Window(1, 0).Checked());  // another form
    // The pair carries each field's own name as written, "A", not the name it shares with the
    // group.
    EXPECT_EQ(page.Form(0).SubmissionPairs(), (std::vector<std::u16string>{u"A=2", u"b=3"}));
}

// ---------------------------------------------------------------- drawing and printing

TEST(FormDrawing, ControlsAreShownWhereTheyAreDrawnAndHiddenWhenScrolledAway) {
    std::string html = "<INPUT NAME=top>";
    for (int i = 0; i < 40; ++i) html += "<P>line";
    html += "<P><INPUT NAME=bottom>";
    TFormPage page(html);
    TFormControlObj &top = page.Field(0, 0), &bottom = page.Field(0, 1);
    // Layout alone does not show a control; only a Draw that reaches its paragraph does.
    EXPECT_FALSE(top.Control->Visible());  // until a paragraph draws it
    FixedMetricsCanvas canvas;
    // The view is 200 high, and the forty paragraphs put the bottom field far below it.
    const TRect view{0, 0, 600, 200};
    PaintContext paint;
    page.Built.Document.Draw(canvas, paint, view, 600, 0, 0);
    EXPECT_TRUE(top.Control->Visible());
    EXPECT_FALSE(bottom.Control->Visible());
    EXPECT_EQ(top.Control->Bounds().Left, 0);

    // The bottom edit is 20 high, so this is its top if it ends the layout. Scrolling to bottomY -
    // 100 should show it at paint y 100.
    const std::int32_t bottomY = page.Built.Document.LayoutHeight - 20;
    paint.YOff = bottomY - 100;
    // As before every draw here, controls are marked unplaced first; the top field, which this
    // draw does not reach, must end hidden.
    page.Built.Document.MarkControlsUnplaced();
    page.Built.Document.Draw(canvas, paint, view, 600, 0, 0);
    EXPECT_FALSE(top.Control->Visible());
    EXPECT_TRUE(bottom.Control->Visible());
    EXPECT_EQ(bottom.Control->Bounds().Top, 100);  // paint coordinates: moved with the scroll

    // A new layout at the same scroll position hides what it moved out of sight.
    paint.YOff = 0;
    page.Built.Document.MarkControlsUnplaced();
    page.Built.Document.Draw(canvas, paint, view, 600, 0, 0);
    // No MarkControlsUnplaced after this relayout: the new layout alone must leave the top field
    // hidden once the draw starts at 30, below the field's 20 pixels.
    page.Built.Layout(600);
    page.Built.Document.Draw(canvas, paint, TRect{0, 30, 600, 200}, 600, 0, 0);
    EXPECT_FALSE(top.Control->Visible());
}

TEST(FormDrawing, PrintedCopyDrawsOutlinesWithTheCurrentText) {
    TFormPage page(
        "<FORM><INPUT NAME=t VALUE=start><INPUT TYPE=password NAME=p><INPUT TYPE=checkbox CHECKED>"
        "<SELECT><OPTION>one<OPTION SELECTED>two</SELECT><INPUT TYPE=submit VALUE=Go></FORM>");
    page.Window(0, 0).Type(u"ed");
    page.Window(0, 1).Type(u"abc");
    // The copy's fields have no windows, so drawing it puts outlines and text on the canvas
    // instead of showing controls.
    std::unique_ptr<TSectionList> copy = TSectionList::CreateCopy(page.Built.Document);
    copy->Printing = true;
    FixedMetricsCanvas canvas;
    std::int32_t maxWidth = 0, curs = 0;
    copy->Layout(canvas, 0, 600, maxWidth, curs);
    // Drops the operations made by Layout, so only what Draw did is counted.
    canvas.Ops.clear();
    PaintContext paint;
    copy->Draw(canvas, paint, TRect{0, 0, 600, 800}, 600, 0, 0);
    std::vector<std::u16string> texts;
    std::int32_t outlines = 0, lines = 0;
    for (const DrawOp &op : canvas.Ops) {
        if (op.What == DrawOp::Text) texts.push_back(op.Chars);
        if (op.What == DrawOp::Rectangle) ++outlines;
        if (op.What == DrawOp::Line) ++lines;
    }
    // The edit shows its current text, "start" plus the typed "ed"; the password shows one "*" per
    // typed character; the list shows its selected "two"; the button shows "Go". The checkbox adds
    // no text.
    EXPECT_EQ(texts, (std::vector<std::u16string>{u"started", u"***", u"two", u"Go"}));
    // One outline for each of the five fields.
    EXPECT_EQ(outlines, 5);
    EXPECT_EQ(lines, 2);  // the tick's cross
    // The page's own controls stay where they are: the copy has no windows.
    EXPECT_FALSE(page.Window(0, 0).Visible());
}

}  // namespace
}  // namespace mervo::test
