/*
 * Lays out, paints and queries one paragraph of rich text. The text is a UTF-16 buffer in which
 * each image or form control stands as a single placeholder character. Font runs record where each
 * font and link begins. Building calls (the constructor, AddText, ChangeFont, AddImage,
 * AddControl) append text and runs. Layout then fits rows with FitCount, BreakRow and CloseRow,
 * keeping a compact record per row plus per-row extents only when the paragraph holds objects;
 * Row(i) rebuilds the full row from these. Draw paints those rows and records the paint offset and
 * Top that hit tests, caret placement, find and copy depend on, so Layout must run before Draw and
 * Draw before hit testing. TPreFormated appends text verbatim and fits its rows into a very wide
 * width.
 */
#include "html/paragraph/TSection.h"

#include <algorithm>

#include "html/document/ClipBuffer.h"
#include "html/document/IndentManager.h"
#include "html/document/LayoutDump.h"
#include "html/document/TSectionList.h"
#include "html/paragraph/ControlOutline.h"
#include "html/paragraph/SlowGrowth.h"
#include "platform/Coordinates.h"
#include "text/TAttribute.h"
#include "text/TextConvert.h"

namespace mervo {

namespace {

// Places a floating picture at Y: its band narrows the rows beside it, and the picture
// learns where it stands. Pictures in the text flow are left alone.
void PlaceFloatingImage(IndentManager &Indents, std::int32_t Y, TInlineObj &Image) {
    // Only floats take a band from the indentation manager; inline pictures get their position
    // from PlaceRowObjects when their row closes.
    if (!Image.IsFloat()) return;
    // The manager chooses the left offset from the side and box size; that offset doubles as the
    // laid-out left.
    Image.FloatLeft =
        Indents.PlaceFloat(Y, Image.Placement == TPlacement::Left, Image.BoxWidth, Image.BoxHeight);
    Image.LaidLeft = Image.FloatLeft;
    Image.LaidTop = Y;
}

// Rows fitted for preformatted text are this wide: a row breaks only where the text does.
constexpr std::int32_t PreformattedWidth = 32000;

// An object's placement as the layout dump names it.
const char *PlacementName(TPlacement Placement) {
    switch (Placement) {
        case TPlacement::Top:
            return "top";
        case TPlacement::Middle:
            return "middle";
        case TPlacement::Left:
            return "left";
        case TPlacement::Right:
            return "right";
        default:
            return "bottom";
    }
}

// A font run as the layout dump lists it: where it starts, its point size and style.
void DumpRun(DumpWriter &Writer, const TFontObj &Run) {
    const TMyFont &font = *Run.Font;
    Writer.Begin("run").Field("at", Run.StartPos).Field("size", font.Size());
    if (font.Fixed) Writer.Append(" fixed");
    if (font.Style() & fsBold) Writer.Append(" bold");
    if (font.Style() & fsItalic) Writer.Append(" italic");
    if (font.Style() & fsUnderline) Writer.Append(" underline");
    if (font.Style() & fsStrikeOut) Writer.Append(" strike");
    Writer.End();
}

// Each image or control occupies exactly one position in the text, holding one of these two
// characters.
bool IsPlaceholder(char16_t C) {
    return C == ImageChar || C == ControlChar;
}
// UTF-16 high surrogates are the first unit of a pair and low surrogates the second; PositionAt
// uses them to keep pairs whole.
bool IsHighSurrogate(char16_t C) {
    return C >= 0xD800 && C < 0xDC00;
}
bool IsLowSurrogate(char16_t C) {
    return C >= 0xDC00 && C < 0xE000;
}
// Rows may break after a space or at an object placeholder; any other character belongs to a word.
bool IsBreakChar(char16_t C) {
    return C == u' ' || IsPlaceholder(C);
}

// What a paragraph without images or controls answers for them.
const TImageList NoImages;
const TFormControlList NoControls;

}  // namespace

// State shared by the fitting steps of one Layout call: the indentation manager, the Y of the row
// being fitted, P as the first character not yet in a row, and the tallest float placed at the
// current row's start, which FitCount resets for each row.
struct TSection::LayoutState {
    IndentManager *Indents = nullptr;
    std::int32_t Y = 0;
    std::int32_t P = 0;
    std::int32_t FloatHeight = 0;
    std::vector<TInlineObj *> Deferred;  // floats met after text, placed below their row
};

// A row being fitted: its width so far, and whether only floats stand in it yet.
struct TSection::RowFit {
    std::int32_t X = 0;
    // True until text, a control or an inline picture enters the row; floats met while it is true
    // are placed beside the row rather than deferred.
    bool LineStart = true;
};

// ---------------------------------------------------------------- construction

TSection::TSection(std::int32_t Level, const TMyFont &Font, const std::u16string &Link, TAlignment AAlignment,
                   TextStyleState *State) {
    // The first run starts at position 0, so every position of the text falls within some run.
    BaseFont = Font.Shared(State ? State->Style : 0);
    TFontObj run(BaseFont, 0);
    if (!Link.empty()) run.LinkTarget = Font.LinkTo(Link);
    Runs.Add(std::move(run));
    ListLevel = Level;
    Alignment = AAlignment;
    // The paragraph begins with no sub- or superscript shift, and the shared state is reset to
    // match.
    if (State) State->ScriptShift = 0;
}

// Copies a paragraph into another document. Images are copied through their list's CreateCopy, and
// each control is replaced by an outline the copy owns.
TSection::TSection(TSectionList *ADocument, const TSection &T) {
    Document = ADocument;
    CopyBase(T);
    TextBuf = T.TextBuf;
    PosCount = T.PosCount;
    Runs = T.Runs;
    ListLevel = T.ListLevel;
    ItemNumber = T.ItemNumber;
    BaseFont = T.BaseFont;
    ItemKind = T.ItemKind;
    Alignment = T.Alignment;
    ClearSide = T.ClearSide;
    NoBullet = T.NoBullet;
    // A paragraph with no objects stays without an object block in the copy.
    if (!T.Objects_) return;
    Objects().Images = std::move(*TImageList::CreateCopy(T.Objects_->Images));
    for (TInlineControl *control : T.Objects_->Controls.Items) {
        // The outline is owned by Outlines, and the control list only points at it, so both lists
        // are filled together.
        Objects_->Outlines.push_back(std::make_unique<ControlOutline>(*control));
        Objects_->Controls.Add(Objects_->Outlines.back().get());
    }
}

// Answering with a shared empty list lets callers scan for objects without first checking whether
// the block exists.
const TImageList &TSection::Images() const {
    return Objects_ ? Objects_->Images : NoImages;
}

const TFormControlList &TSection::Controls() const {
    return Objects_ ? Objects_->Controls : NoControls;
}

// The object block is created on first use; AddImage, AddControl and the cut at the page end are
// what call this.
TSection::TObjects &TSection::Objects() {
    if (!Objects_) Objects_ = std::make_unique<TObjects>();
    return *Objects_;
}

Owned<TSectionBase> TSection::CreateCopy(TSectionList *ADocument) const {
    return MakePart<TSection>(ADocument, ADocument, *this);
}

// Appends with no space handling. PosCount follows the length, and any append clears the
// only-floats flag, which AddImage then sets again itself.
void TSection::AppendRaw(std::u16string_view S) {
    if (S.empty()) return;
    TextBuf.append(S);
    PosCount = TextLength();
    OnlyFloats_ = false;
}

// Collapses spaces at the join. A leading space is dropped when the buffer is empty or already
// ends in a space; for example, "a " followed by " b" gives "a b".
void TSection::AddText(std::u16string_view S) {
    if (S.empty()) return;
    std::size_t skip = 0;
    if ((TextBuf.empty() || TextBuf.back() == u' ') && S[0] == u' ') skip = 1;
    // A paragraph that so far holds only floating images takes no leading space.
    if (!TextBuf.empty() && OnlyFloats_ && skip < S.size() && S[skip] == u' ') ++skip;
    if (skip < S.size()) AppendRaw(S.substr(skip));
}

void TSection::ChangeFont(const TSectionList &ADocument, const TMyFont &NewFont,
                          const TextStyleState &State) {
    TSharedFont font = NewFont.Shared(State.Style);
    // Shifts 1 and 2 are lowered and raised script (see DrawTextPiece). They are drawn at three
    // quarters size, so a normal size of 12 becomes 9.
    if (State.ScriptShift == 1 || State.ScriptShift == 2) {
        TMyFont smaller(*font);
        smaller.SetNormalSize(ADocument, MulDiv(smaller.NormalSize, 3, 4));
        font = TSharedFont::Make(smaller);
    }
    // This keeps runs from piling up when fonts change several times with no text between them,
    // and keeps every run at least one character long except the last.
    if (Runs.Last().StartPos == TextLength()) {
        // No character under the last run yet: re-use it.
        Runs.Last().SetFont(std::move(font));
    } else {
        TFontObj added(std::move(font), TextLength());
        added.LinkTarget = Runs.Last().LinkTarget;  // a link continues across font changes
        Runs.Add(std::move(added));
    }
    // Set in both branches, so a re-used run also takes the new shift.
    Runs.Last().ScriptShift = State.ScriptShift;
}

// Mode '>' starts a link to Target and '=' ends the current link. Any other mode keeps whatever
// link ChangeFont left on the last run.
void TSection::ChangeFontAndLink(char16_t Mode, const TSectionList &ADocument, const std::u16string &Target,
                                 const TMyFont &NewFont, const TextStyleState &State) {
    ChangeFont(ADocument, NewFont, State);
    if (Mode == u'>')
        Runs.Last().LinkTarget = NewFont.LinkTo(Target);
    else if (Mode == u'=')
        Runs.Last().LinkTarget = TSharedLink();
}

void TSection::AddImage(std::unique_ptr<TInlineObj> Image) {
    if (!Image) return;
    // Worked out before the append, because AppendRaw clears the flag. It stays true only while
    // there is no text and every object so far is a float.
    bool onlyFloats = (TextBuf.empty() || OnlyFloats_) && Image->IsFloat();
    // The image's position is the index its placeholder is about to take.
    Image->TextPos = TextLength();
    Objects().Images.Add(std::move(Image));
    AppendRaw(std::u16string(1, ImageChar));
    OnlyFloats_ = onlyFloats;
}

void TSection::AddControl(TInlineControl *Control) {
    if (!Control) return;
    // The control is not owned here; only its pointer joins the list, and its position is the
    // index of its placeholder.
    Control->Pos = TextLength();
    Objects().Controls.Add(Control);
    AppendRaw(std::u16string(1, ControlChar));
}

void TSection::SetClear(std::u16string_view ClearValue) {
    // At most 15 characters are read and lowercased. Only "left" and "right" pick one side; any
    // other value counts as both sides.
    const std::u16string v = LowerAscii(ClearValue.substr(0, 15));
    ClearSide = v == u"left" ? TClearSide::Left : v == u"right" ? TClearSide::Right : TClearSide::Both;
}

void TSection::SetClear(const TAttributeList &Attributes) {
    if (const TAttribute *clear = Attributes.Find(syClear)) SetClear(clear->Text);
}

// An empty paragraph gets one space so that it lays out as a full row rather than taking only its
// clearance.
TAlignment TSection::EnsureLine() {
    if (TextBuf.empty()) AppendRaw(u" ");
    return Alignment;
}

// Without a document, fonts keep whatever they had.
void TSection::UpdateFonts() {
    if (!Document) return;
    Runs.UpdateFonts(*Document);
    BaseFont = TFontUpdates(*Document).Of(BaseFont, Document->FontColor);
}

// ---------------------------------------------------------------- measuring

std::int32_t TSection::RangeWidth(Measurer &AMeasurer, std::int32_t Start, std::int32_t N,
                                  TTrailingSpaces Trailing) {
    Start = std::max(0, Start);
    N = std::min(N, TextLength() - Start);
    // At least one character is kept: "ab " strips to 2 characters, while " " alone still measures
    // its one space.
    if (Trailing == TTrailingSpaces::Stripped)
        while (N > 1 && TextBuf[std::size_t(Start + N - 1)] == u' ') --N;
    std::int32_t width = 0;
    std::int32_t q = Start, end = Start + N;
    while (q < end) {
        std::int32_t toImage = Images().DistanceToImage(q);
        std::int32_t toControl = Controls().DistanceToNextControl(q);
        if (toImage == 0) {
            TInlineObj *image = Images().FindImage(q);
            if (!image->IsFloat()) width = AddCoordinates(width, image->BoxWidth);
            ++q;
            continue;
        }
        if (toControl == 0) {
            width = AddCoordinates(width, std::max(0, Controls().WidthAt(q)));
            ++q;
            continue;
        }
        std::int32_t index = 0;
        TFontObj &run = Runs.RunAt(q, index);
        // The text piece ends at the first of: the run's end, the next image, the next control or
        // the range's end, so each piece uses one font.
        std::int32_t m = std::min({Runs.RunLengthAt(q, TextLength()), toImage, toControl, end - q});
        run.Font->Select(AMeasurer);
        width =
            AddCoordinates(width, std::int64_t(AMeasurer.TextWidth(TextBuf.data() + q, m)) - run.Overhang());
        q += m;
    }
    return width;
}

// Counts the characters from Start whose total width fits in DX. An object counts only if its
// whole width fits; a text run stops at the first character that overflows.
std::int32_t TSection::CharsBefore(Measurer &AMeasurer, std::int32_t DX, std::int32_t Start, std::int32_t N) {
    std::int32_t xx = 0, counted = 0;
    std::int32_t q = Start, end = std::min(Start + N, TextLength());
    while (q < end) {
        std::int32_t toImage = Images().DistanceToImage(q);
        std::int32_t toControl = Controls().DistanceToNextControl(q);
        if (toImage == 0 || toControl == 0) {
            std::int32_t w = 0;
            if (toImage == 0) {
                TInlineObj *image = Images().FindImage(q);
                w = image->IsFloat() ? 0 : image->BoxWidth;
            } else {
                w = std::max(0, Controls().WidthAt(q));
            }
            if (std::int64_t(xx) + w > DX) break;
            xx = AddCoordinates(xx, w);
            ++counted;
            ++q;
            continue;
        }
        TFontObj &run = Runs.RunAt(q);
        std::int32_t m = std::min({Runs.RunLengthAt(q, TextLength()), toImage, toControl, end - q});
        run.Font->Select(AMeasurer);
        // The overhang is added to the room because widths here are taken less the overhang.
        std::int32_t n = AMeasurer.FitChars(TextBuf.data() + q, m, DX - xx + run.Overhang());
        counted += n;
        if (n < m) break;
        xx = AddCoordinates(xx, std::int64_t(AMeasurer.TextWidth(TextBuf.data() + q, n)) - run.Overhang());
        q += n;
    }
    return counted;
}

// ---------------------------------------------------------------- layout

std::int32_t TSection::ClearanceHeight(const IndentManager &Indents, std::int32_t Y) const {
    if (ClearSide == TClearSide::None) return 0;
    std::int32_t cl = 0, cr = 0;
    Indents.ClearY(cl, cr);
    switch (ClearSide) {
        case TClearSide::Left:
            return std::max(0, cl - Y);
        case TClearSide::Right:
            return std::max(0, cr - Y);
        default:
            return std::max({0, cl - Y, cr - Y});
    }
}

// Adds one object to the row. An inline picture widens it. A float met before any text is placed
// at the row's own Y and takes its width plus the gap. A float met after text is deferred to below
// the row. Returns whether the row still fits.
bool TSection::FitObject(LayoutState &St, TInlineObj &Image, std::int32_t W, std::int32_t Counted,
                         RowFit &Fit) {
    if (!Image.IsFloat()) {
        Fit.X += Image.BoxWidth;
        Fit.LineStart = false;
    } else if (Fit.LineStart) {
        // A float that no longer fits beside floats already placed at this row's start
        // begins the next row instead (placing it here too would add its band twice).
        if (Counted > 0 && Fit.X + Image.BoxWidth + FloatGap > W) return false;
        PlaceFloatingImage(*St.Indents, St.Y, Image);
        Fit.X += Image.BoxWidth + FloatGap;
        St.FloatHeight = std::max(St.FloatHeight, Image.BoxHeight);
    } else {
        St.Deferred.push_back(&Image);
    }
    return Fit.X <= W;
}

// Counts how many of the R characters left from P fit in width W, with each object counting as one
// position. It returns R when everything left fits; otherwise it returns a count that BreakRow
// then moves to a word boundary.
std::int32_t TSection::FitCount(Measurer &AMeasurer, LayoutState &St, std::int32_t W, std::int32_t P,
                                std::int32_t R) {
    RowFit fit;
    std::int32_t counted = 0;
    // The float height belongs to the row being fitted, so it starts over for each row.
    St.FloatHeight = 0;
    std::int32_t q = P;
    for (;;) {
        std::int32_t toImage = Images().DistanceToImage(q);
        std::int32_t toControl = Controls().DistanceToNextControl(q);
        std::int32_t n = 1;
        bool text = false;
        std::int32_t m = 1;
        TFontObj *run = nullptr;
        if (toImage == 0) {
            if (!FitObject(St, *Images().FindImage(q), W, counted, fit)) break;
        } else if (toControl == 0) {
            fit.X += std::max(0, Controls().WidthAt(q));
            if (fit.X > W) break;
            fit.LineStart = false;
        } else {
            text = true;
            run = &Runs.RunAt(q);
            m = std::min({Runs.RunLengthAt(q, TextLength()), toImage, toControl});
            run->Font->Select(AMeasurer);
            n = AMeasurer.FitChars(TextBuf.data() + q, m, W - fit.X + run->Overhang());
        }
        // The rest of the paragraph fits, so the count is capped at what remains.
        if (counted + n >= R) {
            counted = R;
            break;
        }
        counted += n;
        if (text) {
            // The run did not fit whole, so the row is full; the characters that did fit are
            // already counted.
            if (n < m) break;
            fit.X += AMeasurer.TextWidth(TextBuf.data() + q, n) - run->Overhang();
            fit.LineStart = false;
        }
        q += n;
    }
    return counted;
}

// The row takes the greatest line height among the runs it touches, along with that run's descent.
// It starts at -1, so the run holding the row's first character always sets both, even when that
// run began on an earlier row.
void TSection::MeasureRowHeight(TRow &Row) const {
    const std::int32_t end = Row.TextStart + Row.CharCount;
    std::int32_t index = 0;
    Runs.RunAt(Row.TextStart, index);
    Row.RowHeight = -1;
    for (std::int32_t i = index; i < Runs.Count() && (i == index || Runs[i].StartPos < end); ++i) {
        const TFontObj &run = Runs[i];
        const std::int32_t lineHeight = run.LineHeight();
        if (lineHeight > Row.RowHeight) {
            Row.RowHeight = lineHeight;
            Row.RowDescent = run.Descent();
        }
    }
}

// Works out how far inline objects reach beyond the text line. For a row of height 16 with descent
// 4, a top-aligned 30-high picture hangs 14 below. A middle-aligned one splits into 7 below and 7
// above. A bottom-aligned one stands on the baseline and rises 18 above. Box controls stand on the
// baseline; other controls rest on the row's bottom.
void TSection::MeasureRowObjects(TRow &Row) const {
    const std::int32_t p = Row.TextStart, end = Row.TextStart + Row.CharCount;
    const std::int32_t rowHeight = Row.RowHeight;
    std::int32_t above = 0, below = 0;
    // Jumps from one placeholder to the next, using the distance from the position after the
    // current one.
    for (std::int32_t q = p + Images().DistanceToImage(p); q < end;
         q += 1 + Images().DistanceToImage(q + 1)) {
        TInlineObj *image = Images().FindImage(q);
        if (!image) break;
        std::int32_t h = image->BoxHeight;
        switch (image->Placement) {
            case TPlacement::Top:
                below = std::max(below, h - rowHeight);
                break;
            case TPlacement::Middle: {
                std::int32_t e = (h - rowHeight) / 2;
                below = std::max(below, e);
                above = std::max(above, h - rowHeight - e);
                break;
            }
            case TPlacement::Bottom:
                above = std::max(above, h - (rowHeight - Row.RowDescent));
                break;
            default:
                break;  // floats stand beside the text
        }
    }
    for (std::int32_t q = p + Controls().DistanceToNextControl(p); q < end;
         q += 1 + Controls().DistanceToNextControl(q + 1)) {
        bool box = false;
        std::int32_t h = Controls().HeightAt(q, box);
        if (h < 0) break;
        above = std::max(above, box ? h - (rowHeight - Row.RowDescent) : h - rowHeight);
    }
    // Added rather than set, so the first row keeps the clearance Layout put in ExtraAbove.
    Row.ExtraAbove += above;
    Row.ExtraBelow = below;
}

// Finishes a row of N characters from St.P. It measures height and object extents, aligns the row,
// moves P and Y past it, positions its inline objects and deferred floats, and stores the row.
void TSection::CloseRow(Measurer &AMeasurer, LayoutState &St, TRow &Row, std::int32_t N) {
    Row.TextStart = St.P;
    Row.CharCount = N;
    const std::int32_t end = St.P + N;
    MeasureRowHeight(Row);
    // Saved so that `above` below counts only the room objects need; the clearance has already
    // moved St.Y.
    const std::int32_t clearance = Row.ExtraAbove;
    // Most paragraphs hold no objects: their rows skip looking for them.
    if (Objects_) MeasureRowObjects(Row);
    const std::int32_t above = Row.ExtraAbove - clearance;

    std::int32_t l = St.Indents->LeftIndent(St.Y);
    if (Alignment == TAlignment::Left) {
        Row.RowLeft = l;
    } else {
        std::int32_t w = RangeWidth(AMeasurer, St.P, N, TTrailingSpaces::Stripped);
        std::int32_t r = St.Indents->RightSide(St.Y);
        // Centring with left indent 10, right side 210 and width 100 gives 60; the max keeps a
        // too-wide row from starting left of the indent. Right alignment puts the stripped text's
        // end on the right side.
        Row.RowLeft = Alignment == TAlignment::Center ? std::max(l, (r + l - w) / 2) : r - w;
    }
    St.P = end;
    // The section height includes the clearance, while St.Y only advances by h because Layout
    // already moved it past the clearance.
    SectionHeight =
        AddCoordinates(SectionHeight, std::int64_t(Row.RowHeight) + Row.ExtraBelow + Row.ExtraAbove);
    std::int32_t h = Row.RowHeight + Row.ExtraBelow + above;
    St.Y = AddCoordinates(St.Y, h);
    // The row paints at least as tall as the tallest float placed at its start.
    std::int32_t paintHeight = std::max(h, St.FloatHeight);
    if (Objects_) PlaceRowObjects(AMeasurer, Row);
    for (TInlineObj *image : St.Deferred) {
        // A float whose place-holder went to the next row is met again there.
        if (image->TextPos >= end) continue;
        // St.Y already points below the row here, so a deferred float starts under the row that
        // met it.
        PlaceFloatingImage(*St.Indents, St.Y, *image);
        paintHeight = std::max(paintHeight, image->BoxHeight + h);
    }
    St.Deferred.clear();
    ReserveOneMore(Rows_);
    // Only the LineRec part is kept. Row(i) rebuilds the character count from the next row's
    // start, and the extras from the clearance and the extents.
    Rows_.push_back(static_cast<const LineRec &>(Row));
    // Without objects the row has no room above or below but its clearance, and no
    // floats: it paints its own height.
    if (Objects_) Objects_->RowExtents.push_back({above, Row.ExtraBelow, paintHeight});
}

// Places each inline picture at the row's left plus the width of the row's text before it, with
// its top chosen by BoxTop from the text top and baseline. The X offset is relative to the
// paragraph, not to where it is painted.
void TSection::PlaceRowObjects(Measurer &AMeasurer, const TRow &Row) {
    const std::int32_t textTop = Row.FlowTop + Row.ExtraAbove;
    const std::int32_t baseline = textTop + Row.RowHeight - Row.RowDescent;
    const std::int32_t end = Row.TextStart + Row.CharCount;
    for (std::int32_t q = Row.TextStart + Images().DistanceToImage(Row.TextStart); q < end;
         q += 1 + Images().DistanceToImage(q + 1)) {
        TInlineObj *image = Images().FindImage(q);
        if (!image) break;
        if (image->IsFloat()) continue;  // placed by the indentation manager
        image->LaidLeft = Row.RowLeft + RangeWidth(AMeasurer, Row.TextStart, q - Row.TextStart);
        image->LaidTop = image->BoxTop(textTop, baseline, Runs.RunAt(q));
    }
}

// Sizes each image, with percentages taken from the width less the list indent. Returns the larger
// of Width and the widest object plus that indent, so the caller learns when objects need more
// room than they were given.
std::int32_t TSection::SizeObjects(Measurer &AMeasurer, std::int32_t Width) {
    std::int32_t widest = Width;
    for (auto &image : Images().Items) {
        image->PercentBase = std::max(0, Width - LevelIndent());
        if (Document) image->DetermineSize(*Document, AMeasurer, Runs.RunAt(image->TextPos));
        widest = std::max(widest, image->BoxWidth + LevelIndent());
    }
    for (TInlineControl *control : Controls().Items)
        widest = std::max(widest, control->Width() + LevelIndent());
    return widest;
}

// Returns how many characters from P make the row, given that N fit. A trailing space takes the
// spaces after it along, a following placeholder is left for the next row, and otherwise the row
// backs up to its last break character. With "hello world", P 0 and N 8, the row ends after the
// space, giving 6.
std::int32_t TSection::BreakRow(std::int32_t P, std::int32_t N) const {
    const std::int32_t last = TextLength() - 1;
    auto at = [&](std::int32_t i) { return TextBuf[std::size_t(i)]; };
    // Layout calls this only when characters remain after the row, so c + 1 is always within the
    // text.
    std::int32_t c = P + N - 1;  // the last character that fits
    if (at(c) == u' ') {
        while (c < last && at(c + 1) == u' ') ++c;
    } else if (IsPlaceholder(at(c + 1))) {
        // the object starts the next row
    } else {
        std::int32_t k = c;
        while (k > P && !IsBreakChar(at(k))) --k;
        if (k > P) {
            c = k;
        } else {
            // A word longer than the row: it overflows, with the spaces after it.
            while (c < last && !IsBreakChar(at(c + 1))) ++c;
            while (c < last && at(c + 1) == u' ') ++c;
        }
    }
    return c - P + 1;
}

// Lays the paragraph out from Y and returns its height. It resets every layout result first, so a
// paragraph can be laid out again. Curs comes in as this paragraph's first document position and
// leaves past its last, and MaxWidth receives the width it needs.
std::int32_t TSection::Layout(Measurer &AMeasurer, std::int32_t Y, IndentManager &Indents,
                              std::int32_t &MaxWidth, std::int32_t &Curs) {
    Top = Y;
    FirstPos = Curs;
    SectionHeight = 0;
    PaintLeft_ = 0;
    Clearance_ = 0;
    Rows_.clear();
    if (Objects_) {
        Objects_->RowExtents.clear();
        Objects_->CutEnd = -1;
    }
    PosCount = TextLength();
    // The list level is set before any indent is read, so every row here sees this paragraph's
    // indent.
    Indents.SetLevel(Y, ListLevel);
    if (TextBuf.empty()) {
        // An empty paragraph has no rows; its height is only the clearance it needs.
        SectionHeight = DrawHeight = ClearanceHeight(Indents, Y);
        MaxWidth = 0;
        return SectionHeight;
    }
    FirstLeft = Indents.LeftIndent(Y);
    MaxWidth = SizeObjects(AMeasurer, Indents.Width);

    LayoutState st;
    st.Indents = &Indents;
    st.Y = Y;
    const std::int32_t last = TextLength() - 1;
    while (st.P <= last) {
        // The page ends at the largest coordinate: the rows below it are cut.
        if (st.Y >= MaxDocumentCoordinate) {
            if (Document) Document->HeightCut = true;
            // The last row ends where the next would have begun.
            if (st.P > 0) Objects().CutEnd = st.P;
            break;
        }
        std::int32_t p = st.P;
        std::int32_t r = last - p + 1;
        TRow row;
        row.FlowTop = st.Y;
        // Only the first row takes the clearance. Y moves down by it before the row's width is
        // read, so the width is taken below the cleared floats.
        if (Rows_.empty()) {
            row.ExtraAbove = Clearance_ = ClearanceHeight(Indents, st.Y);
            st.Y += row.ExtraAbove;
        }
        std::int32_t w =
            IsPreformatted() ? PreformattedWidth : Indents.RightSide(st.Y) - Indents.LeftIndent(st.Y);
        // At least one character per row, so layout always advances even in a column too narrow
        // for one character.
        std::int32_t n = std::max(1, FitCount(AMeasurer, st, w, p, r));
        // Only a row that leaves characters behind needs a break point; the last row takes
        // everything that remains.
        if (n < r) n = BreakRow(p, n);
        CloseRow(AMeasurer, st, row, n);
    }
    Curs = FirstPos + PosCount;
    if (ListLevel > 0) {
        // A list item extends below left floats that reach beyond its level's indent.
        std::int32_t levelBottom = Indents.LevelBottom();
        // For example, with Top 100, a level bottom of 260 and a height of 120, the item grows to
        // 160.
        if (levelBottom - Top > SectionHeight) SectionHeight = levelBottom - Top;
    }
    // The drawn height also covers floats that reach below the text, so Draw still paints a
    // paragraph whose floats cross the clip rectangle.
    DrawHeight = std::max(Indents.ImageBottom() - Top, SectionHeight);
    return SectionHeight;
}

// Moves a laid-out paragraph by DY without laying it out again, shifting row tops and image tops
// with it.
void TSection::MoveLaidOut(std::int32_t DY, std::int32_t DPos) {
    TSectionBase::MoveLaidOut(DY, DPos);
    for (LineRec &row : Rows_) row.FlowTop += DY;
    // Every object stands in some row, so layout placed each of them, floats included.
    for (auto &image : Images().Items) image->LaidTop += DY;
    PaintLeft_ = 0;  // as layout leaves it: hit tests wait for the next draw
}

// Minimum width is the widest word or inline picture; maximum width is the whole text on one line.
// Both add all float widths and the list indent. Words split only at spaces and image
// placeholders, so a control stays in its word; "ab cd" needs the wider of "ab" and "cd".
void TSection::WidthRange(Measurer &AMeasurer, std::int32_t &MinWidth, std::int32_t &MaxWidth) {
    MinWidth = 0;
    MaxWidth = 0;
    if (TextBuf.empty()) return;
    std::int32_t floats = 0;
    for (auto &image : Images().Items) {
        if (Document) image->DetermineSize(*Document, AMeasurer, Runs.RunAt(image->TextPos));
        if (image->IsFloat())
            floats += image->BoxWidth;
        else
            MinWidth = std::max(MinWidth, image->BoxWidth);
    }
    MaxWidth = floats + RangeWidth(AMeasurer, 0, TextLength()) + LevelIndent();
    const std::int32_t len = TextLength();
    auto wordEnd = [&](char16_t c) { return c == u' ' || c == ImageChar; };
    std::int32_t i = 0;
    while (i < len && TextBuf[std::size_t(i)] == u' ') ++i;
    while (i < len) {
        std::int32_t start = i;
        while (i < len && !wordEnd(TextBuf[std::size_t(i)])) ++i;
        if (i > start) MinWidth = std::max(MinWidth, RangeWidth(AMeasurer, start, i - start));
        while (i < len && wordEnd(TextBuf[std::size_t(i)])) ++i;
    }
    MinWidth += floats + LevelIndent();
}

// ---------------------------------------------------------------- drawing

void TSection::DrawMarker(Canvas &ACanvas, const PaintContext &Paint, const TRow &Row, std::int32_t X,
                          std::int32_t Y) {
    const TSectionList &doc = *Document;
    std::int32_t x0 = FirstLeft + X;
    if (ItemKind == TItemKind::Ordered) {
        std::u16string number;
        for (char c : std::to_string(ItemNumber)) number.push_back(char16_t(c));
        number = (number + u".").substr(0, 7);
        BaseFont->Select(ACanvas);
        if (doc.Printing) ACanvas.SetTextColor(clBlack);
        ACanvas.SetBkMode(BkMode::Transparent);
        std::int32_t w = ACanvas.TextWidth(number);
        ACanvas.TextOut(x0 - 5 - w, Y - Row.RowDescent - Paint.YOff, number.data(),
                        std::int32_t(number.size()));
    } else if (ItemKind == TItemKind::Unordered && !NoBullet) {
        std::int32_t x = x0 - 8;
        std::int32_t y = Y - Row.RowHeight / 2 - Paint.YOff;
        TColor bg = doc.Background;
        // A light background means button face, or white or silver once the top byte is masked
        // off.
        bool light =
            bg == clBtnFace || (bg >= 0 && ((bg & 0xFFFFFF) == clWhite || (bg & 0xFFFFFF) == clSilver));
        if (light) {
            static constexpr TColor LevelColors[3] = {clRed, clNavy, clMaroon};
            // Levels beyond 5 keep the colours the last bullet left: the text colour on the background.
            TColor c = ListLevel <= 5 ? LevelColors[ListLevel % 3] : doc.FontColor;
            ACanvas.SetPen(c);
            ACanvas.SetBrush(ListLevel <= 5 ? c : bg, BrushStyle::Solid);
        } else {
            ACanvas.SetPen(doc.FontColor);
            ACanvas.SetBrush(bg, BrushStyle::Clear);
        }
        ACanvas.Ellipse(TRect{x - 2, y - 2, x + 3, y + 3});
        // Brush and pen are set back to the background and text colours after the bullet.
        ACanvas.SetBrush(bg, BrushStyle::Solid);
        ACanvas.SetPen(doc.FontColor);
    }
}

// Draws the object at Q and returns how far the pen moves. Y is the bottom of the row's text line,
// so Y - RowHeight is its top and Y - RowDescent its baseline. Floats return 0 because they stand
// outside the flow.
std::int32_t TSection::DrawRowImage(Canvas &ACanvas, const PaintContext &Paint, const TRow &Row,
                                    IndentManager &Indents, std::int32_t X, std::int32_t Y, std::int32_t Q) {
    TInlineObj *image = Images().FindImage(Q);
    const TFontObj &run = Runs.RunAt(Q);
    if (!image->IsFloat()) {
        image->Draw(ACanvas, Paint, X, Y - Row.RowHeight, Y - Row.RowDescent, run);
        return image->BoxWidth;
    }
    // Where layout placed it, moved with the row when the paragraph is drawn elsewhere
    // than it was laid out.
    const std::int32_t shift = Y - Row.RowHeight - Row.ExtraAbove - Row.FlowTop;
    image->Draw(ACanvas, Paint, Indents.LfEdge + image->FloatLeft, image->LaidTop + shift, Y - Row.RowDescent,
                run);
    return 0;
}

// Box controls rest their bottom on the baseline; others rest on the row's bottom. When printing,
// or when the control has no window, only its outline is drawn; otherwise its window is moved
// there and shown. Returns the control's width.
std::int32_t TSection::DrawRowControl(Canvas &ACanvas, const PaintContext &Paint, const TRow &Row,
                                      std::int32_t X, std::int32_t Y, std::int32_t Q) {
    const TSectionList &doc = *Document;
    TInlineControl *control = Controls().ControlAt(Q);
    std::int32_t w = control->Width(), h = control->Height();
    std::int32_t top = control->BoxControl ? Y - Row.RowDescent - h - Paint.YOff : Y - h - Paint.YOff;
    control->Shown = true;
    if (doc.Printing || !control->HasWindow()) {
        DrawControlOutline(ACanvas, TRect{X, top, X + w, top + h}, *control);
    } else {
        control->PlaceAt(X, top);
        control->Show();
    }
    return w;
}

// Paints one piece of text and returns its advance, less the run's overhang as in RangeWidth.
// Selected text swaps the colours, drawing on the text colour in the background colour. A
// highlight paints the piece's Behind colour. Printing draws in black.
std::int32_t TSection::DrawTextPiece(Canvas &ACanvas, const PaintContext &Paint, const TRow &Row,
                                     IndentManager &Indents, const TextPiece &Piece) {
    const TSectionList &doc = *Document;
    TFontObj &run = Runs.RunAt(Piece.Start);
    run.Font->Select(ACanvas);
    TColor textColor = doc.Printing ? clBlack : run.Font->Color();
    if (Piece.Selected) {
        ACanvas.SetBkMode(BkMode::Opaque);
        ACanvas.SetBkColor(textColor);
        ACanvas.SetTextColor(doc.Background);
    } else if (Piece.Highlighted) {
        ACanvas.SetBkMode(BkMode::Opaque);
        ACanvas.SetBkColor(Piece.Behind);
        ACanvas.SetTextColor(textColor);
    } else {
        ACanvas.SetBkMode(BkMode::Transparent);
        ACanvas.SetTextColor(textColor);
    }
    const char16_t *text = TextBuf.data() + Piece.Start;
    std::int32_t tx = Piece.X - run.Overhang() / 2;
    // Preformatted rows can run past the visible width, so their text is clipped to the row's
    // band.
    if (IsPreformatted()) {
        ACanvas.PushClip(TRect{Indents.LfEdge, Piece.Y - Row.RowHeight - Paint.YOff,
                               Indents.LfEdge + Indents.ClipWidth, Piece.Y - Paint.YOff});
        ACanvas.TextOut(tx, Piece.Y - Row.RowDescent - Paint.YOff, text, Piece.Count);
        ACanvas.PopClip();
    } else {
        std::int32_t shift = run.ScriptShift == 2   ? -(run.LineHeight() / 3)
                             : run.ScriptShift == 1 ? run.Descent() / 2 + 1
                                                    : 0;
        ACanvas.TextOut(tx, Piece.Y - Row.RowDescent + shift - Paint.YOff, text, Piece.Count);
    }
    return ACanvas.TextWidth(text, Piece.Count) - run.Overhang();
}

// Shortens a piece so that it has one look. Positions are made relative to this paragraph. For a
// piece at 10 to 20 with selection 14 to 30, the piece becomes 10 to 14 unselected, and the next
// piece starts at 14, selected to 20.
void TSection::SplitAtMarks(TextPiece &Piece) const {
    const TSectionList &doc = *Document;
    if (doc.Printing) return;
    const std::int32_t q = Piece.Start, sb = doc.SelB - FirstPos, se = doc.SelE - FirstPos;
    // The selection splits the piece at its ends and hides the highlights.
    if (se > sb && sb <= q && q < se) {
        Piece.Selected = true;
        Piece.Count = std::min(Piece.Count, se - q);
        return;
    }
    if (se > sb && q < sb) Piece.Count = std::min(Piece.Count, sb - q);
    std::int32_t span = 0;
    // The selection comes first: a selected piece has already returned, so highlights apply only
    // outside it.
    if (doc.Highlights.Empty()) return;
    Piece.Highlighted = doc.Highlights.At(FirstPos + q, Piece.Behind, span);
    Piece.Count = std::min(Piece.Count, span);
}

// Paints one row, with objects one at a time and text in pieces bounded by run, next object and
// row end. The painted left is kept for hit tests.
void TSection::DrawRowChars(Canvas &ACanvas, const PaintContext &Paint, const TRow &Row,
                            IndentManager &Indents, std::int32_t X, std::int32_t Y) {
    PaintLeft_ = X;
    X += Row.RowLeft;
    std::int32_t q = Row.TextStart, end = Row.TextStart + Row.CharCount;
    while (q < end) {
        std::int32_t toImage = Images().DistanceToImage(q);
        std::int32_t toControl = Controls().DistanceToNextControl(q);
        if (toImage == 0 || toControl == 0) {
            X += toImage == 0 ? DrawRowImage(ACanvas, Paint, Row, Indents, X, Y, q)
                              : DrawRowControl(ACanvas, Paint, Row, X, Y, q);
            ++q;
            continue;
        }
        TextPiece piece{q, std::min({Runs.RunLengthAt(q, TextLength()), toImage, toControl, end - q}), X, Y};
        SplitAtMarks(piece);
        X += DrawTextPiece(ACanvas, Paint, Row, Indents, piece);
        q += piece.Count;
    }
    // Pieces may leave the canvas opaque; transparent mode is restored for whatever draws next.
    ACanvas.SetBkMode(BkMode::Transparent);
}

// Sets Top to where the paragraph is drawn, which hit tests measure from, and paints only when Y
// to Y + DrawHeight meets the clip rectangle. Returns the Y of the next paragraph.
std::int32_t TSection::Draw(Canvas &ACanvas, PaintContext &Paint, const TRect &ARect, IndentManager &Indents,
                            std::int32_t X, std::int32_t Y) {
    Top = Y;
    if (!Document) return Y + SectionHeight;
    if (Y - Paint.YOff + DrawHeight >= ARect.Top && Y - Paint.YOff < ARect.Bottom)
        DrawRows(ACanvas, Paint, ARect, Indents, X, Y);
    return Y + SectionHeight;
}

void TSection::DrawRows(Canvas &ACanvas, PaintContext &Paint, const TRect &ARect, IndentManager &Indents,
                        std::int32_t X, std::int32_t Y) {
    TSectionList &doc = *Document;
    std::int32_t y = Y;
    for (std::size_t i = 0; i < Rows_.size(); ++i) {
        const TRow row = Row(i);
        const std::int32_t paintHeight = RowPaintHeight(i);
        // When printing, a row that does not fit the page stops drawing and pulls PageBottom up to
        // its top so the next page starts with it. A row taller than the clip rectangle is drawn
        // anyway, since it could never fit.
        if (doc.Printing && y + paintHeight > Paint.PageBottom && paintHeight < ARect.Height()) {
            Paint.PageBottom = std::min(Paint.PageBottom, y);
            break;
        }
        std::int32_t rowTop = y;
        // y is now the bottom of the row's text line, which is the Y the drawing calls expect.
        y += row.ExtraAbove + row.RowHeight;
        // Rows wholly above or below the clip rectangle are not painted.
        if (rowTop - Paint.YOff >= ARect.Bottom) break;
        // A row is visible when its lowest part, whether its room below or its floats, reaches
        // below the clip rectangle's top.
        bool visible = y + std::max(row.ExtraBelow, paintHeight - row.RowHeight) - Paint.YOff > ARect.Top;
        if (visible) {
            if (i == 0 && ItemKind != TItemKind::Paragraph) DrawMarker(ACanvas, Paint, row, X, y);
            DrawRowChars(ACanvas, Paint, row, Indents, X, y);
        }
        y += row.ExtraBelow;
    }
}

// ---------------------------------------------------------------- hit testing, find, copy

std::size_t TSection::RowAtY(std::int32_t Y) const {
    auto it = std::upper_bound(Rows_.begin(), Rows_.end(), Y,
                               [this](std::int32_t y, const LineRec &row) { return y < row.FlowTop - Top; });
    if (it == Rows_.begin()) return Rows_.size();
    const std::size_t i = std::size_t(it - Rows_.begin()) - 1;
    return Y < Rows_[i].FlowTop - Top + Row(i).FlowHeight() ? i : Rows_.size();
}

bool TSection::UrlAt(Measurer &AMeasurer, std::int32_t X, std::int32_t Y, std::u16string &URL) {
    for (auto &image : Images().Items) {
        std::u16string target;
        // Images are tested first. An image that is hit but has no target ends the search with
        // false, so text under it is not tried.
        if (image->TargetAt(X, Y + Top, Runs.RunAt(image->TextPos), target)) {
            if (target.empty()) return false;
            URL = target;
            return true;
        }
    }
    const std::size_t i = RowAtY(Y);
    if (i == Rows_.size()) return false;
    const TRow row = Row(i);
    const std::int32_t paintX = PaintLeft_ + row.RowLeft;
    if (X < paintX) return false;
    std::int32_t n = CharsBefore(AMeasurer, X - paintX, row.TextStart, row.CharCount);
    // A point past the row's last character holds no link.
    if (n >= row.CharCount) return false;
    const TFontObj &run = Runs.RunAt(row.TextStart + n);
    if (!run.LinkTarget) return false;
    URL = *run.LinkTarget;
    return true;
}

// Maps a point to a document position and caret. A point left of the row's text puts the caret at
// the row's start. Past half of the next character moves the caret after it: with 40 pixels before
// it, a 10-pixel character and dx 46, 46 is over 45, so the position advances.
TPositionHit TSection::PositionAt(Measurer &AMeasurer, std::int32_t X, std::int32_t Y) {
    TPositionHit hit;
    const std::size_t index = RowAtY(Y);
    if (index == Rows_.size()) return hit;
    const TRow row = Row(index);
    hit.CaretHeight = row.RowHeight;
    hit.CaretY = row.FlowTop - Top + row.ExtraAbove;
    const std::int32_t paintX = PaintLeft_ + row.RowLeft;
    hit.CaretX = paintX;
    hit.Pos = FirstPos + row.TextStart;
    if (X < paintX) return hit;
    std::int32_t dx = X - paintX;
    std::int32_t n = CharsBefore(AMeasurer, dx, row.TextStart, row.CharCount);
    // A position never falls between the two halves of a surrogate pair: the character
    // is taken whole, so selections and copies never split it.
    auto pairAt = [&](std::int32_t i) {
        const std::size_t at = std::size_t(row.TextStart) + std::size_t(i);
        return i + 1 < row.CharCount && IsHighSurrogate(TextBuf[at]) && IsLowSurrogate(TextBuf[at + 1]);
    };
    if (n > 0 && pairAt(n - 1)) --n;
    std::int32_t w = RangeWidth(AMeasurer, row.TextStart, n);
    hit.CaretX = paintX + w;
    if (n < row.CharCount) {
        std::int32_t units = pairAt(n) ? 2 : 1;
        std::int32_t c = RangeWidth(AMeasurer, row.TextStart + n, units);
        if (w + c / 2 < dx) {
            n += units;
            hit.CaretX += c;
        }
    }
    hit.Pos += n;
    return hit;
}

bool TSection::PositionToPoint(Measurer &AMeasurer, std::int32_t Pos, std::int32_t &X, std::int32_t &Y) {
    // A position at the very end is in range here, but the row test below still refuses it.
    if (TextBuf.empty() || Pos < FirstPos || Pos > FirstPos + PosCount) return false;
    std::int32_t c = Pos - FirstPos;
    auto it = std::upper_bound(Rows_.begin(), Rows_.end(), c,
                               [](std::int32_t v, const LineRec &row) { return v < row.TextStart; });
    if (it == Rows_.begin()) return false;
    const TRow row = Row(std::size_t(it - Rows_.begin()) - 1);
    c -= row.TextStart;
    // The position just past a row's end belongs to no row, so the last position of the paragraph
    // gives false.
    if (c >= row.CharCount) return false;  // the position after the last character
    // X is relative to the paragraph's left, and Y is the row's laid-out top.
    X = RangeWidth(AMeasurer, row.TextStart, c) + row.RowLeft;
    Y = row.FlowTop;
    return true;
}

// Searches from document position From and returns a document position, or -1. Without MatchCase
// only ASCII letters fold: the first character is tried in its lower and upper forms and the rest
// through LowerAscii.
std::int32_t TSection::FindText(std::int32_t From, const std::u16string &ToFind, bool MatchCase) {
    if (TextBuf.empty() || ToFind.empty() || From >= FirstPos + PosCount) return -1;
    std::size_t start = std::size_t(std::max(0, From - FirstPos));
    if (MatchCase) {
        std::size_t at = TextBuf.find(ToFind, start);
        return at == std::u16string::npos ? -1 : FirstPos + std::int32_t(at);
    }
    const char16_t lower = LowerAscii(ToFind[0]), upper = UpperAscii(lower);
    const std::size_t len = TextBuf.size(), n = ToFind.size();
    for (std::size_t i = start; i < len; ++i) {
        if (TextBuf[i] != lower && TextBuf[i] != upper) continue;
        // Any later start leaves even less text, so no match can follow.
        if (len - i < n) return -1;
        std::size_t k = 1;
        while (k < n && LowerAscii(TextBuf[i + k]) == LowerAscii(ToFind[k])) ++k;
        if (k == n) return FirstPos + std::int32_t(i);
    }
    return -1;
}

// Sends the selected part of each row touched to the clip buffer, with a line break after each
// row. A row copied from its start is indented by three spaces per list step of its left edge; a
// left edge of two steps gives six spaces.
void TSection::CopySelection() {
    if (!Document || !Document->Clip) return;
    ClipBuffer &clip = *Document->Clip;
    std::int32_t sb = Document->SelB - FirstPos, se = Document->SelE - FirstPos;
    for (std::size_t i = 0; i < Rows_.size(); ++i) {
        const TRow row = Row(i);
        std::int32_t s = row.TextStart;
        // Rows come in text order, so once a row starts at or after the selection's end, none
        // after it are selected.
        if (s >= se) break;
        // A row that ends where the selection starts gives nothing, not an empty line.
        if (s + row.CharCount <= sb) continue;
        std::int32_t from = std::max(0, sb - s);
        std::int32_t to = std::min(row.CharCount, se - s);
        if (from == 0)
            for (std::int32_t i = 0; i < row.RowLeft / ListIndentStep; ++i) clip.AddText(u"   ");
        if (to > from) clip.AddText(TextBuf.data() + s + from, to - from);
        clip.AddLineBreak();
    }
}

// Sums paint heights to find the top of the row holding Y. A Y below every row gives the total
// height.
std::int32_t TSection::RowTopAt(std::int32_t Y) const {
    std::int32_t t = 0;
    for (std::size_t i = 0; i < Rows_.size(); ++i) {
        const std::int32_t paintHeight = RowPaintHeight(i);
        if (Y < t + paintHeight) return t;
        t += paintHeight;
    }
    return t;
}

std::int32_t TSection::RowPaintHeight(std::size_t I) const {
    if (Objects_ && I < Objects_->RowExtents.size()) return Objects_->RowExtents[I].PaintHeight;
    // Without objects nothing stands above or below a row's text but its clearance.
    return Rows_[I].RowHeight;
}

// Rebuilds a full row from the stored record: the character count comes from where the next row
// starts, and the extra room from the clearance and the row's extents.
TRow TSection::Row(std::size_t I) const {
    TRow row;
    static_cast<LineRec &>(row) = Rows_[I];
    // Rows cover the text without gaps, up to its end or to where the page was cut.
    const std::int32_t end = I + 1 < Rows_.size()                ? Rows_[I + 1].TextStart
                             : Objects_ && Objects_->CutEnd >= 0 ? Objects_->CutEnd
                                                                 : TextLength();
    row.CharCount = end - row.TextStart;
    // The clearance belongs to the first row only; Layout stores it apart from the rows.
    if (I == 0) row.ExtraAbove = Clearance_;
    if (Objects_ && I < Objects_->RowExtents.size()) {
        row.ExtraAbove += Objects_->RowExtents[I].Above;
        row.ExtraBelow = Objects_->RowExtents[I].Below;
    }
    return row;
}

// Writes the row's geometry and quoted text, then every image and control whose position falls
// inside the row.
void TSection::DumpRow(DumpWriter &Writer, const TRow &Row) const {
    Writer.Begin("row").Field("top", Row.FlowTop).Field("left", Row.RowLeft).Field("height", Row.RowHeight);
    Writer.Field("above", Row.ExtraAbove).Field("below", Row.ExtraBelow).Field("chars", Row.CharCount);
    Writer.Quoted(TextBuf.data() + Row.TextStart, Row.CharCount).End();
    const auto inRow = [&Row](std::int32_t Pos) {
        return Row.TextStart <= Pos && Pos < Row.TextStart + Row.CharCount;
    };
    // Both lists are in position order: the row's objects are a run of each.
    const auto &images = Images().Items;
    auto firstImage = std::lower_bound(images.begin(), images.end(), Row.TextStart,
                                       [](const auto &image, std::int32_t p) { return image->TextPos < p; });
    for (auto it = firstImage; it != images.end() && inRow((*it)->TextPos); ++it) {
        const auto &image = *it;
        Writer.Begin("img").Field("left", image->LaidLeft).Field("top", image->LaidTop);
        Writer.Field("width", image->BoxWidth).Field("height", image->BoxHeight);
        Writer.Append(" placement=").Append(PlacementName(image->Placement)).End();
    }
    for (auto it = Controls().FirstFrom(Row.TextStart); it != Controls().Items.end() && inRow((*it)->Pos);
         ++it) {
        const TInlineControl *control = *it;
        Writer.Begin("ctl").Field("pos", control->Pos).Field("width", control->Width());
        Writer.Field("height", control->Height()).Append(control->BoxControl ? " box" : "").End();
    }
}

// Writes the paragraph head, then its rows, its runs when asked, and its links when a list is
// given.
void TSection::Dump(DumpWriter &Writer) const {
    DumpHead(Writer).Field("first", FirstPos).Field("count", PosCount).Field("level", ListLevel);
    Writer.Field("align", KindNumber(Alignment)).End();
    Writer.Indent();
    for (std::size_t i = 0; i < Rows_.size(); ++i) DumpRow(Writer, Row(i));
    if (Writer.Runs == DumpRuns::Yes)
        for (std::int32_t i = 0; i < Runs.Count(); ++i) DumpRun(Writer, Runs[i]);
    if (Writer.Links)
        for (std::int32_t i = 0; i < Runs.Count(); ++i) {
            const TSharedLink &link = Runs[i].LinkTarget;
            // The runs of one link (its bold word, say) share it: listed once.
            if (link && (i == 0 || !link.SameLink(Runs[i - 1].LinkTarget))) Writer.Links->emplace_back(*link);
        }
    Writer.Outdent();
}

// ---------------------------------------------------------------- preformatted text

void TPreFormated::AddText(std::u16string_view S) {
    AppendRaw(S);
}

Owned<TSectionBase> TPreFormated::CreateCopy(TSectionList *ADocument) const {
    return MakePart<TPreFormated>(ADocument, ADocument, *this);
}

// Lays out as a paragraph, then replaces the width from SizeObjects with the whole text's width
// plus the indent.
std::int32_t TPreFormated::Layout(Measurer &AMeasurer, std::int32_t Y, IndentManager &Indents,
                                  std::int32_t &MaxWidth, std::int32_t &Curs) {
    std::int32_t h = TSection::Layout(AMeasurer, Y, Indents, MaxWidth, Curs);
    std::int32_t mn = 0;
    WidthRange(AMeasurer, mn, MaxWidth);
    return h;
}

void TPreFormated::WidthRange(Measurer &AMeasurer, std::int32_t &MinWidth, std::int32_t &MaxWidth) {
    MaxWidth = RangeWidth(AMeasurer, 0, TextLength()) + LevelIndent();
    // A line cannot break, so it needs its whole width (a table cell grows to hold it)
    // up to the width rows are fitted into.
    MinWidth = std::min(MaxWidth, PreformattedWidth + LevelIndent());
}

}  // namespace mervo
