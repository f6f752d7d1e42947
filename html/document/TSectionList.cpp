/*
 * Wraps the TCell base with the document's own bookkeeping: it fills in headless host services,
 * keeps document-wide settings, loads the background picture lazily and brackets layout and
 * drawing with form control handling. Layout measures every form's controls and marks them
 * unplaced; the next Draw hides the ones it left unplaced and clears ControlsMoved. Copying the
 * selection lends a local buffer to Clip only while TCell::CopySelection runs.
 */
#include "html/document/TSectionList.h"

namespace mervo {

namespace {

// Keeps at most the first 33 code units, so a 40-unit name becomes its first 33 and shorter names
// pass unchanged.
std::u16string CutName(const std::u16string &Name) {
    return Name.substr(0, 33);
}

}  // namespace

TSectionList::TSectionList(DocumentHost Host) : TCell(this), Host_(Host) {
    // Null services are replaced here, which lets ScreenMeasurer and PictureLoader dereference
    // them without checks.
    if (!Host_.Measurer) Host_.Measurer = &FixedMetricsScreen();
    if (!Host_.Pictures) Host_.Pictures = &NoPictures();
}

TSectionList::~TSectionList() {
    // Paragraphs refer to the forms' controls: free them first.
    ClearSections();
    RemovedSections.clear();
}

std::unique_ptr<TSectionList> TSectionList::CreateCopy(const TSectionList &T) {
    auto copy = std::make_unique<TSectionList>(T.Host_);
    copy->FontSize = T.FontSize;
    copy->ShowImages = T.ShowImages;
    copy->Printing = T.Printing;
    copy->ControlsMoved = T.ControlsMoved;
    copy->SelB = T.SelB;
    copy->SelE = T.SelE;
    copy->FontName = T.FontName;
    copy->PreFontName = T.PreFontName;
    copy->FontColor = T.FontColor;
    copy->HotSpotColor = T.HotSpotColor;
    copy->PaintPanel = T.PaintPanel;
    copy->OnGetBitmap = T.OnGetBitmap;
    copy->Background = T.Background;
    copy->AddCopies(T);
    return copy;
}

void TSectionList::SetFonts(const std::u16string &AFontName, const std::u16string &APreFontName,
                            std::int32_t AFontSize, TColor AFontColor, TColor AHotSpotColor,
                            TColor ABackground) {
    FontName = CutName(AFontName);
    PreFontName = CutName(APreFontName);
    FontSize = AFontSize;
    FontColor = AFontColor;
    HotSpotColor = AHotSpotColor;
    SetBackground(ABackground);
    UpdateFonts();
}

void TSectionList::SetBackground(TColor Color) {
    Background = Color;
    if (OnBackgroundChange) OnBackgroundChange(*this);
}

void TSectionList::SetBackgroundName(std::u16string_view Name) {
    BackgroundBitmap = nullptr;
    BackgroundName = std::u16string(Name);
}

const Bitmap *TSectionList::GetBackgroundBitmap() {
    // The name is dropped after one attempt, so a picture that fails to load is not asked for
    // again and later calls return nullptr until SetBackgroundName gives a new name; while images
    // are hidden the name is kept for later.
    if (ShowImages && BackgroundName && !BackgroundBitmap) {
        std::uint8_t transp = 0;
        const Bitmap *mask = nullptr;
        BackgroundBitmap = GetPicture(*BackgroundName, transp, mask);
        BackgroundName.reset();
    }
    return BackgroundBitmap;
}

const Bitmap *TSectionList::GetPicture(const std::u16string &Source, std::uint8_t &TranspMode,
                                       const Bitmap *&Mask) {
    Mask = nullptr;
    if (!ImageCache) return nullptr;
    return ImageCache->GetPicture(Source, PictureLoader(), TranspMode, Mask);
}

void TSectionList::MarkControlsUnplaced() {
    ControlsMoved = true;
    for (auto &form : FormList) form->MarkControlsUnplaced();
}

void TSectionList::Clear() {
    BackgroundBitmap = nullptr;
    BackgroundName.reset();
    ClearSections();
    FormList.clear();
    SelB = SelE = 0;
    Highlights.Clear();
    MapList.clear();
    RemovedSections.clear();
    // The store is released only after every section, form, map and removed section is freed,
    // since sections may have been made in it.
    Store_.Release();
    LayoutHeight = 0;
    PosCount = 0;
}

std::int32_t TSectionList::Layout(Measurer &AMeasurer, std::int32_t Y, std::int32_t Width,
                                  std::int32_t &MaxWidth, std::int32_t &Curs) {
    for (auto &form : FormList) form->MeasureControls(AMeasurer);
    // Rows move with a new layout: the next draw hides the controls it no longer reaches.
    MarkControlsUnplaced();
    HeightCut = false;
    LayoutHeight = TCell::Layout(AMeasurer, Y, Width, MaxWidth, Curs);
    return LayoutHeight;
}

std::int32_t TSectionList::Draw(Canvas &ACanvas, PaintContext &Paint, const TRect &ARect,
                                std::int32_t ClipWidth, std::int32_t X, std::int32_t Y) {
    // PageBottom is in document Y, for example YOff 500 and ARect.Bottom 300 give 800.
    Paint.PageBottom = Paint.YOff + ARect.Bottom;
    std::int32_t bottom = TCell::Draw(ACanvas, Paint, ARect, ClipWidth, X, Y);
    if (ControlsMoved) {
        for (auto &form : FormList) form->HideUnplacedControls();
        ControlsMoved = false;
    }
    return bottom;
}

std::optional<std::u16string> TSectionList::SelectedText() {
    if (SelE <= SelB) return std::nullopt;
    ClipBuffer buffer;
    Clip = &buffer;
    // The guard resets Clip on every exit, including an exception from CopySelection, so Clip
    // never points at the local buffer after it is gone.
    struct Release {
        ClipBuffer *&Slot;
        ~Release() { Slot = nullptr; }
    } release{Clip};
    TCell::CopySelection();
    return std::move(buffer.Text);
}

void TSectionList::CopyToClipboard() {
    std::optional<std::u16string> text = SelectedText();
    if (text && OnCopyText) OnCopyText(*text);
}

std::int32_t TSectionList::HeightBefore(std::int32_t Index) const {
    std::int32_t h = 0;
    // The loop never includes the last section: with 5 sections and Index 10, last is 3, so
    // sections 0 to 3 are summed. An Index of 0 or below gives 0.
    std::int32_t last = std::min(Index - 1, Count() - 2);
    for (std::int32_t i = 0; i <= last; ++i) h += Sections[std::size_t(i)]->SectionHeight;
    return h;
}

TSectionBase *TSectionList::LineTopAt(std::int32_t Y, std::int32_t &SectionTop, std::int32_t &Index) const {
    TSectionBase *section = SectionAtY(Y, SectionTop, Index);
    // RowTopAt takes Y relative to the section and returns an offset from the section's top, which
    // is then added to SectionTop.
    if (section) SectionTop += section->RowTopAt(Y - SectionTop);
    return section;
}

}  // namespace mervo
