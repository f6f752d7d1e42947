#include "platform/qt/QtCanvas.h"

#include <QFontInfo>
#include <QFontMetrics>
#include <QGlyphRun>
#include <QGuiApplication>
#include <QPalette>
#include <QRawFont>
#include <algorithm>
#include <array>
#include <string>
#include <string_view>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "platform/qt/QtBitmap.h"

namespace mervo {

// The cached data of one font: the QFont, its raw font for glyph drawing, its metrics
// and the advance of every character measured so far.
struct QtFontEntry final : MeasuredFont {
    explicit QtFontEntry(const QFont &AFont) : Font(AFont), QtMetrics(Font), Raw(QRawFont::fromFont(Font)) {
        Metrics_.Ascent = QtMetrics.ascent();
        Metrics_.Descent = QtMetrics.descent();
        Metrics_.Height = Metrics_.Ascent + Metrics_.Descent;
        Metrics_.ExternalLeading = std::max(0, QtMetrics.leading());
        Metrics_.Overhang = 0;
    }

    std::int32_t Width(const char16_t *Text, std::int32_t Count) override {
        std::int32_t w = 0;
        for (std::int32_t i = 0; i < Count; ++i) w += Advance(Text, i, Count);
        return w;
    }

    // The advance of the character at Text[I] (a surrogate pair's whole advance on its
    // first unit, 0 on its second).
    std::int32_t Advance(const char16_t *Chars, std::int32_t I, std::int32_t Count) {
        const char16_t c = Chars[I];
        // Layout measures every character: the usual case, a character measured before
        // and no surrogate, is one look-up.
        if ((c & 0xF800) != 0xD800) {
            if (const auto *page = Pages[c >> 8].get()) {
                const std::int32_t a = (*page)[c & 0xFF];
                if (a >= 0) return a;
            }
            return MeasureChar(c);
        }
        return SurrogateAdvance(Chars, I, Count);
    }

    // The advance of a character not measured yet, kept for the next time.
    std::int32_t MeasureChar(char16_t C) {
        auto &page = Pages[C >> 8];
        if (!page) {
            page = std::make_unique<std::array<std::int32_t, 256>>();
            page->fill(-1);
        }
        std::int32_t &a = (*page)[C & 0xFF];
        if (a < 0) a = std::max(0, QtMetrics.horizontalAdvance(QChar(C)));
        return a;
    }

    std::int32_t SurrogateAdvance(const char16_t *Chars, std::int32_t I, std::int32_t Count) {
        const char16_t c = Chars[I];
        if (c < 0xDC00 && I + 1 < Count && Chars[I + 1] >= 0xDC00 && Chars[I + 1] < 0xE000) {
            QString pair;
            pair.append(QChar(c));
            pair.append(QChar(Chars[I + 1]));
            return QtMetrics.horizontalAdvance(pair);
        }
        if (c >= 0xDC00 && I > 0 && Chars[I - 1] >= 0xD800 && Chars[I - 1] < 0xDC00) return 0;
        return MeasureChar(c);  // a lone surrogate
    }

    QFont Font;
    QFontMetrics QtMetrics;
    QRawFont Raw;
    // Advances by character, in pages of 256 made on first use.
    std::array<std::unique_ptr<std::array<std::int32_t, 256>>, 256> Pages;
};

namespace {

// Requests are keyed by face, size and style; the colour plays no part in measuring.
struct ShapeHash {
    std::size_t operator()(const FontSpec &Font) const {
        return std::hash<std::u16string_view>()(Font.Name) ^ (std::size_t(std::uint32_t(Font.Size)) << 8) ^
               Font.Style;
    }
};
struct ShapeEqual {
    bool operator()(const FontSpec &A, const FontSpec &B) const { return A.SameShape(B); }
};

// Entries are shared by every requested face that resolves to the same installed font,
// so a page naming many unknown faces costs one small map entry per name. A request
// already seen is found without building a key.
QtFontEntry &EntryFor(const FontSpec &Requested) {
    static std::unordered_map<FontSpec, QtFontEntry *, ShapeHash, ShapeEqual> byRequest;
    static std::unordered_map<QString, std::unique_ptr<QtFontEntry>> byResolved;
    if (auto known = byRequest.find(Requested); known != byRequest.end()) return *known->second;
    QFont font = ToQFont(Requested);
    QString resolved = QFontInfo(font).family() + QChar(1) + QString::number(font.pixelSize()) + QChar(1) +
                       QString::number(Requested.Style);
    auto &slot = byResolved[resolved];
    if (!slot) slot = std::make_unique<QtFontEntry>(font);
    byRequest.emplace(Requested, slot.get());
    return *slot;
}

QString ToQString(const char16_t *Text, std::int32_t Count) {
    return QString(reinterpret_cast<const QChar *>(Text), Count);
}

QPalette AppPalette() {
    return qApp ? QGuiApplication::palette() : QPalette();
}

}  // namespace

QColor ToQColor(TColor Color) {
    if (Color >= 0) return QColor(RedOf(Color), GreenOf(Color), BlueOf(Color));
    QPalette p = AppPalette();
    switch (Color) {
        case clScrollBar:
            return p.color(QPalette::Button);
        case clBackground:
            return p.color(QPalette::Window);
        case clActiveCaption:
            return p.color(QPalette::Active, QPalette::Highlight);
        case clInactiveCaption:
            return p.color(QPalette::Inactive, QPalette::Highlight);
        case clMenu:
            return p.color(QPalette::Window);
        case clWindow:
            return p.color(QPalette::Base);
        case clWindowFrame:
            return p.color(QPalette::Shadow);
        case clMenuText:
            return p.color(QPalette::WindowText);
        case clWindowText:
            return p.color(QPalette::Text);
        case clCaptionText:
            return p.color(QPalette::Active, QPalette::HighlightedText);
        case clActiveBorder:
        case clInactiveBorder:
            return p.color(QPalette::Window);
        case clAppWorkSpace:
            return p.color(QPalette::Dark);
        case clHighlight:
            return p.color(QPalette::Highlight);
        case clHighlightText:
            return p.color(QPalette::HighlightedText);
        case clBtnFace:
            return p.color(QPalette::Button);
        case clBtnShadow:
            return p.color(QPalette::Dark);
        case clGrayText:
            return p.color(QPalette::Disabled, QPalette::Text);
        case clBtnText:
            return p.color(QPalette::ButtonText);
        case clInactiveCaptionText:
            return p.color(QPalette::Inactive, QPalette::HighlightedText);
        case clBtnHighlight:
            return p.color(QPalette::Light);
        default:
            return QColor(Qt::black);
    }
}

QFont ToQFont(const FontSpec &Requested) {
    QString name = ToQString(Requested.Name.data(), std::int32_t(Requested.Name.size()));
    // The metric-compatible Liberation fonts stand for the original defaults.
    static const std::pair<const char *, const char *> Substitutes[] = {
        {"times new roman", "Liberation Serif"},
        {"courier new", "Liberation Mono"},
        {"arial", "Liberation Sans"},
        {"courier", "Liberation Mono"},
        {"times", "Liberation Serif"},
        {"helvetica", "Liberation Sans"},
    };
    for (const auto &[from, to] : Substitutes)
        if (name.compare(QLatin1String(from), Qt::CaseInsensitive) == 0) name = QString::fromLatin1(to);
    QFont font(name);
    // Points at the pixels per inch of the original screen, so layouts do not depend on
    // the display's reported resolution.
    font.setPixelSize(std::max(1, (Requested.Size * kScreenPixelsPerInch + 36) / 72));
    font.setBold(Requested.Style & fsBold);
    font.setItalic(Requested.Style & fsItalic);
    font.setUnderline(Requested.Style & fsUnderline);
    font.setStrikeOut(Requested.Style & fsStrikeOut);
    font.setKerning(false);
    font.setHintingPreference(QFont::PreferFullHinting);
    font.setStyleStrategy(QFont::PreferDefault);
    return font;
}

MeasuredFont &QtMeasurer::Resolve(const FontSpec &Font) {
    return EntryFor(Font);
}

QtCanvas::QtCanvas(QPainter *Painter) : Painter_(Painter) {}

QtCanvas::~QtCanvas() {
    while (ClipDepth_ > 0) PopClip();
}

void QtCanvas::SetFont(const FontSpec &Font) {
    if (!Entry_ || !Font.SameShape(Font_)) Entry_ = &EntryFor(Font);
    Font_ = Font;
    TextColor_ = Font.Color;
}

void QtCanvas::SetMeasuredFont(const FontSpec &Font, MeasuredFont &Resolved) {
    // Fonts resolved by the Qt measurer are this canvas's own entries. The entry class
    // is final, so comparing types is enough, and cheaper than a cast search: layout
    // selects a font for every run it measures.
    if (typeid(Resolved) != typeid(QtFontEntry)) {
        SetFont(Font);
        return;
    }
    Entry_ = static_cast<QtFontEntry *>(&Resolved);
    Font_ = Font;
    TextColor_ = Font.Color;
}

TTextMetrics QtCanvas::TextMetrics() {
    if (!Entry_) Entry_ = &EntryFor(Font_);
    return Entry_->Metrics();
}

std::int32_t QtCanvas::TextWidth(const char16_t *Text, std::int32_t Count) {
    if (!Entry_) Entry_ = &EntryFor(Font_);
    return Entry_->Width(Text, Count);
}

std::int32_t QtCanvas::FitChars(const char16_t *Text, std::int32_t Count, std::int32_t MaxWidth) {
    if (!Entry_) Entry_ = &EntryFor(Font_);
    std::int32_t w = 0, i = 0;
    for (; i < Count; ++i) {
        std::int32_t a = Entry_->Advance(Text, i, Count);
        if (w + a > MaxWidth) break;
        w += a;
    }
    return i;
}

void QtCanvas::TextOut(std::int32_t X, std::int32_t BaselineY, const char16_t *Text, std::int32_t Count) {
    if (!Painter_ || Count <= 0) return;
    if (!Entry_) Entry_ = &EntryFor(Font_);
    QtFontEntry &e = *Entry_;
    std::int32_t width = TextWidth(Text, Count);
    if (BkMode_ == BkMode::Opaque)
        Painter_->fillRect(QRect(X, BaselineY - e.Metrics().Ascent, width, e.Metrics().Height),
                           ToQColor(BkColor_));
    Painter_->setPen(ToQColor(TextColor_));
    Painter_->setFont(e.Font);

    // Glyphs are placed at exactly the advances layout measured; characters the font
    // lacks are drawn one by one so that Qt's font fallback finds them.
    QVector<quint32> glyphs;
    QVector<QPointF> positions;
    glyphs.reserve(Count);
    positions.reserve(Count);
    std::int32_t x = X;
    auto flush = [&] {
        if (glyphs.isEmpty()) return;
        QGlyphRun run;
        run.setRawFont(e.Raw);
        run.setGlyphIndexes(glyphs);
        run.setPositions(positions);
        Painter_->drawGlyphRun(QPointF(0, BaselineY), run);
        glyphs.clear();
        positions.clear();
    };
    for (std::int32_t i = 0; i < Count; ++i) {
        std::int32_t advance = e.Advance(Text, i, Count);
        char16_t c = Text[i];
        bool pair =
            c >= 0xD800 && c < 0xDC00 && i + 1 < Count && Text[i + 1] >= 0xDC00 && Text[i + 1] < 0xE000;
        std::int32_t units = pair ? 2 : 1;
        quint32 glyph = 0;
        int numGlyphs = 1;
        QChar chars[2] = {QChar(c), QChar(pair ? Text[i + 1] : 0)};
        bool found =
            e.Raw.isValid() && e.Raw.glyphIndexesForChars(chars, units, &glyph, &numGlyphs) && glyph != 0;
        if (c == u' ' || c < 0x20) {
            // nothing to draw
        } else if (found) {
            glyphs.append(glyph);
            positions.append(QPointF(x, 0));
        } else {
            flush();
            Painter_->drawText(QPoint(x, BaselineY), ToQString(Text + i, units));
        }
        x += advance;
        i += units - 1;
    }
    flush();
    // Underline and strike-out span the measured width, spaces included; a glyph run
    // would draw them from its own origin and stop at its last glyph.
    if (e.Font.underline() || e.Font.strikeOut()) {
        QFontMetricsF fm(e.Font);
        qreal thickness = std::max<qreal>(1.0, fm.lineWidth());
        if (e.Font.underline())
            Painter_->fillRect(QRectF(X, BaselineY + fm.underlinePos(), width, thickness),
                               ToQColor(TextColor_));
        if (e.Font.strikeOut())
            Painter_->fillRect(QRectF(X, BaselineY - fm.strikeOutPos(), width, thickness),
                               ToQColor(TextColor_));
    }
}

void QtCanvas::SetPen(TColor Color, std::int32_t Width) {
    Pen_ = Color;
    PenWidth_ = std::max(1, Width);
}

void QtCanvas::SetBrush(TColor Color, BrushStyle Style) {
    Brush_ = Color;
    BrushStyle_ = Style;
}

void QtCanvas::ApplyPen() {
    QPen pen(ToQColor(Pen_));
    pen.setWidth(PenWidth_ > 1 ? PenWidth_ : 0);
    pen.setCapStyle(Qt::FlatCap);
    pen.setJoinStyle(Qt::MiterJoin);
    Painter_->setPen(pen);
}

void QtCanvas::ApplyBrush() {
    if (BrushStyle_ == BrushStyle::Clear)
        Painter_->setBrush(Qt::NoBrush);
    else
        Painter_->setBrush(ToQColor(Brush_));
}

void QtCanvas::MoveTo(std::int32_t X, std::int32_t Y) {
    PenPos_ = QPoint(X, Y);
}

void QtCanvas::LineTo(std::int32_t X, std::int32_t Y) {
    QPoint from = PenPos_, to(X, Y);
    PenPos_ = to;
    if (!Painter_ || from == to) return;
    // A cosmetic pen with a flat cap leaves the end point out, as the original platform does.
    ApplyPen();
    Painter_->drawLine(from, to);
}

void QtCanvas::Rectangle(const TRect &R) {
    if (!Painter_ || R.IsEmpty()) return;
    ApplyPen();
    ApplyBrush();
    Painter_->drawRect(QRect(R.Left, R.Top, R.Width() - 1, R.Height() - 1));
}

void QtCanvas::FillRect(const TRect &R) {
    if (!Painter_ || R.IsEmpty()) return;
    Painter_->fillRect(QRect(R.Left, R.Top, R.Width(), R.Height()), ToQColor(Brush_));
}

void QtCanvas::Ellipse(const TRect &R) {
    if (!Painter_ || R.IsEmpty()) return;
    ApplyPen();
    ApplyBrush();
    Painter_->drawEllipse(QRect(R.Left, R.Top, R.Width() - 1, R.Height() - 1));
}

void QtCanvas::DrawBitmap(const Bitmap &Picture, const TRect &Dest, const Bitmap *Mask) {
    if (!Painter_ || Dest.IsEmpty() || Picture.Width() <= 0 || Picture.Height() <= 0) return;
    QImage image = ToQImage(Picture);
    if (Mask) {
        QImage mask = ToQImage(*Mask).convertToFormat(QImage::Format_RGB32);
        image = image.convertToFormat(QImage::Format_ARGB32);
        int w = std::min(image.width(), mask.width()), h = std::min(image.height(), mask.height());
        for (int y = 0; y < h; ++y) {
            QRgb *out = reinterpret_cast<QRgb *>(image.scanLine(y));
            const QRgb *m = reinterpret_cast<const QRgb *>(mask.constScanLine(y));
            for (int x = 0; x < w; ++x)
                if ((m[x] & 0xFFFFFF) == 0xFFFFFF) out[x] = 0;
        }
    }
    Painter_->drawImage(QRect(Dest.Left, Dest.Top, Dest.Width(), Dest.Height()), image);
}

void QtCanvas::PushClip(const TRect &R) {
    if (!Painter_) return;
    Painter_->save();
    Painter_->setClipRect(QRect(R.Left, R.Top, std::max(0, R.Width()), std::max(0, R.Height())),
                          Painter_->hasClipping() ? Qt::IntersectClip : Qt::ReplaceClip);
    ++ClipDepth_;
}

void QtCanvas::PopClip() {
    if (!Painter_ || ClipDepth_ == 0) return;
    Painter_->restore();
    --ClipDepth_;
}

}  // namespace mervo
