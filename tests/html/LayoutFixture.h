#pragma once
// Building and laying out documents through the engine's API with the fixed metrics:
// at 12 points every character is 6 pixels wide and a row is 16 pixels high (descent 3).
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "html/blocks/BlockSections.h"
#include "html/blocks/TListItems.h"
#include "html/document/LayoutDump.h"
#include "html/document/TSectionList.h"
#include "html/paragraph/FontStack.h"
#include "html/paragraph/TSection.h"
#include "platform/FixedMetricsCanvas.h"

namespace mervo::test {

// A boxed object of a fixed size standing in for an image.
class TestImage : public TInlineObj {
  public:
    TestImage(std::int32_t W, std::int32_t H, TPlacement APlacement = TPlacement::Bottom,
              std::u16string ATarget = {})
        : Width(W), Height(H), Target(std::move(ATarget)) {
        Placement = APlacement;
        BoxWidth = W;
        BoxHeight = H;
    }
    std::unique_ptr<TInlineObj> CreateCopy() const override {
        auto copy = std::make_unique<TestImage>(Width, Height, Placement, Target);
        copy->TextPos = TextPos;
        return copy;
    }
    void DetermineSize(TSectionList &, Measurer &, const TFontObj &) override {
        BoxWidth = Width;
        BoxHeight = Height;
    }
    void Draw(Canvas &C, const PaintContext &, std::int32_t X, std::int32_t TopY, std::int32_t,
              const TFontObj &) override {
        DrawnX = X;
        DrawnTop = TopY;
        C.Rectangle(TRect{X, TopY, X + BoxWidth, TopY + BoxHeight});
    }
    bool TargetAt(std::int32_t X, std::int32_t Y, const TFontObj &, std::u16string &T) const override {
        if (X < DrawnX || X >= DrawnX + BoxWidth || Y < DrawnTop || Y >= DrawnTop + BoxHeight) return false;
        T = Target;
        return true;
    }

    std::int32_t Width, Height;
    std::u16string Target;
    std::int32_t DrawnX = -10000, DrawnTop = -10000;
};

// A form control stand-in with a fixed size.
class TestControl : public TInlineControl {
  public:
    TestControl(std::int32_t W, std::int32_t H, bool Box = false, bool Radio = false)
        : W_(W), H_(H), Radio_(Radio) {
        BoxControl = Box;
    }
    std::int32_t Width() const override { return W_; }
    std::int32_t Height() const override { return H_; }
    bool IsRadio() const override { return Radio_; }
    void PlaceAt(std::int32_t L, std::int32_t T) override {
        Left = L;
        TopY = T;
    }
    void Show() override { Visible = true; }
    void Hide() override { Visible = false; }
    std::int32_t Left = 0, TopY = 0;
    bool Visible = false;

  private:
    std::int32_t W_, H_;
    bool Radio_;
};

class LayoutTest : public ::testing::Test {
  protected:
    LayoutTest() {
        doc.SetFonts(u"Times New Roman", u"Courier New", 12, clBlack, clBlue, clWhite);
        fonts.Reset(doc);
    }

    // A paragraph holding Text, added to the document.
    TSection &Para(const std::u16string &Text, TAlignment Align = TAlignment::Left, std::int32_t Level = 0) {
        auto p = std::make_unique<TSection>(Level, fonts.Top(), u"", Align, &fonts.State);
        p->AddText(Text);
        return Add(std::move(p));
    }
    template <class T>
    T &Add(std::unique_ptr<T> Section) {
        T &ref = *Section;
        doc.Add(std::move(Section));
        return ref;
    }
    std::unique_ptr<TSection> NewPara(TAlignment Align = TAlignment::Left, std::int32_t Level = 0) {
        return std::make_unique<TSection>(Level, fonts.Top(), u"", Align, &fonts.State);
    }
    std::int32_t Layout(std::int32_t Width) {
        maxWidth = 0;
        curs = 0;
        return doc.Layout(canvas, 0, Width, maxWidth, curs);
    }
    // Dump lines after the document line, without their indentation.
    std::string Dump() const { return DumpLayout(doc); }
    void Draw(std::int32_t Height = 2000) {
        canvas.Ops.clear();
        doc.Draw(canvas, paint, TRect{0, 0, 2000, Height}, 1300, 0, 0);
    }

    FixedMetricsMeasurer measurer;
    // How the document is painted: scrolled by YOff, and where a printed page ends.
    PaintContext paint;
    TSectionList doc{DocumentHost{&measurer}};
    FontStack fonts{doc};
    FixedMetricsCanvas canvas;
    std::int32_t maxWidth = 0, curs = 0;
};

}  // namespace mervo::test
