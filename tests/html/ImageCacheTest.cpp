// The image cache: keys, sharing, ageing, bitmap requests and masks.
#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>

#include "html/document/TSectionList.h"
#include "html/image/ImageFiles.h"
#include "html/image/ImagePictures.h"
#include "html/image/TImageObj.h"
#include "html/image/TStringBitmapList.h"
#include "platform/FixedMetricsCanvas.h"
#include "tests/html/ImageFixture.h"
#include "tests/support/RefusingImageLoader.h"
#include "tests/support/TempFiles.h"

namespace mervo::test {
namespace {

// A cache whose bitmap request hands out a 4 x 4 picture per source: grey, with a red
// bottom-left pixel; Color answers the transparent colour when set.
class ImageCacheTest : public ::testing::Test {
  protected:
    // The request records every source it is asked for; a source containing "none" leaves the
    // bitmap empty to simulate a failure, and every other source gets a new 4 x 4 bitmap with a
    // red pixel at (0,3) and a lime one at (2,1).
    ImageCacheTest() : cache(&request) {
        request = [this](const std::u16string &src, std::unique_ptr<Bitmap> &bmp, TColor &color) {
            asked.push_back(src);
            if (src.find(u"none") != std::u16string::npos) return;
            auto b = std::make_unique<TPixelBitmap>(4, 4, clGray);
            b->SetPixel(0, 3, clRed);
            b->SetPixel(2, 1, clLime);
            bmp = std::move(b);
            if (answerColor) color = *answerColor;
        };
    }
    // Requests go through the cache with the NoPictures loader; transp and mask are both read and
    // written by GetPicture.
    const Bitmap *Get(const std::u16string &src, std::uint8_t &transp, const Bitmap *&mask) {
        return cache.GetPicture(src, NoPictures(), transp, mask);
    }
    // An opaque request: transparency mode 0 and no mask wanted.
    const Bitmap *Get(const std::u16string &src) {
        std::uint8_t transp = 0;
        const Bitmap *mask = nullptr;
        return Get(src, transp, mask);
    }

    // Declared before cache, so it exists when the cache stores its address; the lambda is
    // assigned later in the constructor body.
    TGetBitmapEvent request;
    TStringBitmapList cache;
    std::vector<std::u16string> asked;
    std::optional<TColor> answerColor;
};

// Keys are trimmed and only ASCII letters are upper-cased, so " A.GIF " finds the entry made for
// "a.gif"; the request still receives the source as written.
TEST_F(ImageCacheTest, KeysAreTrimmedAndUpperCased) {
    EXPECT_EQ(TStringBitmapList::KeyOf(u"  pics/a.gif\t"), u"PICS/A.GIF");
    EXPECT_EQ(TStringBitmapList::KeyOf(u"\u00e9x"), u"\u00e9X");  // only ASCII letters fold
    const Bitmap *a = Get(u"a.gif");
    const Bitmap *b = Get(u" A.GIF ");
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a, b);
    EXPECT_EQ(cache.Count(), 1);
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0], u"a.gif");  // the source as written
    EXPECT_NE(Get(u"b.gif"), a);
    EXPECT_EQ(cache.Count(), 2);
}

// Empty or blank sources never reach the request; a failed request adds no entry, so the same
// source is requested again each time.
TEST_F(ImageCacheTest, NoSourceAndFailuresAreNotCached) {
    EXPECT_EQ(Get(u""), nullptr);
    EXPECT_EQ(Get(u"   "), nullptr);
    EXPECT_TRUE(asked.empty());
    EXPECT_EQ(Get(u"none.gif"), nullptr);
    EXPECT_EQ(Get(u"none.gif"), nullptr);
    EXPECT_EQ(asked.size(), 2u);  // asked again: failures are not remembered
    EXPECT_EQ(cache.Count(), 0);
}

// Both images look up the document's cache through their SRC attributes, whose keys match, so the
// second reuses the first entry and the request runs once.
TEST_F(ImageCacheTest, TwoImagesOfADocumentShareOneEntry) {
    TSectionList doc;
    doc.ImageCache = std::make_unique<TStringBitmapList>(&doc.OnGetBitmap);
    doc.OnGetBitmap = request;
    FixedMetricsCanvas canvas;
    auto run = MakeRun(false);
    TImageObj a(0, Attrs({{sySrc, 0, u"a.gif"}})), b(1, Attrs({{sySrc, 0, u" A.GIF "}}));
    a.DetermineSize(doc, canvas, *run);
    b.DetermineSize(doc, canvas, *run);
    ASSERT_NE(a.Picture, nullptr);
    EXPECT_NE(a.Picture, &FailedPicture());
    EXPECT_EQ(a.Picture, b.Picture);
    EXPECT_EQ(static_cast<TStringBitmapList &>(*doc.ImageCache).Count(), 1);
    EXPECT_EQ(asked.size(), 1u);
}

// With MaxAge 4 an unused entry survives four AgeAll calls and is dropped on the fifth.
TEST_F(ImageCacheTest, AgeingWithMaxAgeFour) {
    EXPECT_EQ(cache.MaxAge(), 4);
    Get(u"a.gif");
    for (int load = 1; load <= 4; ++load) {
        cache.AgeAll();
        ASSERT_NE(cache.Find(u"A.GIF"), nullptr) << "after load " << load;
    }
    cache.AgeAll();
    EXPECT_EQ(cache.Find(u"A.GIF"), nullptr);
}

// Finding an entry sets its age back to 0: after two more ageings A.GIF is 2 old while B.GIF,
// never used again, reaches 5 and goes.
TEST_F(ImageCacheTest, UseResetsTheAge) {
    Get(u"a.gif");
    Get(u"b.gif");
    for (int i = 0; i < 3; ++i) cache.AgeAll();
    Get(u"A.gif");  // found: no new request
    EXPECT_EQ(asked.size(), 2u);
    for (int i = 0; i < 2; ++i) cache.AgeAll();
    EXPECT_NE(cache.Find(u"A.GIF"), nullptr);
    EXPECT_EQ(cache.Find(u"B.GIF"), nullptr);
}

TEST_F(ImageCacheTest, SetMaxAge) {
    Get(u"old.gif");
    cache.AgeAll();
    cache.AgeAll();
    Get(u"new.gif");
    // SetMaxAge drops entries older than the new limit at once, while NEW.GIF at age 0 stays.
    cache.SetMaxAge(1);  // old.gif is two loads old
    EXPECT_EQ(cache.MaxAge(), 1);
    EXPECT_EQ(cache.Find(u"OLD.GIF"), nullptr);
    EXPECT_NE(cache.Find(u"NEW.GIF"), nullptr);
    // Age 0: the shown document's pictures stay, even for a negative count.
    cache.SetMaxAge(-3);
    EXPECT_EQ(cache.MaxAge(), 0);
    EXPECT_NE(cache.Find(u"NEW.GIF"), nullptr);
    // With MaxAge 0 the next load keeps nothing of this one.
    cache.AgeAll();
    EXPECT_EQ(cache.Count(), 0);
}

// Mode 1 builds the mask from the bottom-left pixel's colour: pixels of that colour are white in
// the mask, all others black, and the entry records the mode it was first loaded with.
TEST_F(ImageCacheTest, TranspUsesTheBottomLeftPixel) {
    std::uint8_t transp = 1;
    const Bitmap *mask = nullptr;
    const Bitmap *p = Get(u"t.gif", transp, mask);
    ASSERT_NE(p, nullptr);
    ASSERT_NE(mask, nullptr);
    EXPECT_EQ(transp, 1);
    EXPECT_EQ(mask->PixelAt(0, 3), clWhite);  // red: transparent
    EXPECT_EQ(mask->PixelAt(1, 1), clBlack);
    EXPECT_EQ(cache.Find(u"T.GIF")->TranspKind, 1);
    // An opaque use of the same entry gets the mask but keeps its mode.
    std::uint8_t opaque = 0;
    Get(u"t.gif", opaque, mask);
    EXPECT_EQ(opaque, 0);
}

// An entry loaded without transparency gets its mask later, when an image asks for mode 1, without
// requesting the bitmap again.
TEST_F(ImageCacheTest, MaskMadeWhenALaterImageAsksForTransp) {
    Get(u"t.gif");
    EXPECT_EQ(cache.Find(u"T.GIF")->MaskPicture, nullptr);
    std::uint8_t transp = 1;
    const Bitmap *mask = nullptr;
    Get(u"t.gif", transp, mask);
    ASSERT_NE(mask, nullptr);
    EXPECT_EQ(mask->PixelAt(0, 3), clWhite);
    EXPECT_EQ(asked.size(), 1u);
}

// When the request answers a colour the entry uses mode 2, masking that colour (lime at (2,1));
// every later image of the entry is switched to mode 2 and shares that mask.
TEST_F(ImageCacheTest, RequestedTransparentColour) {
    answerColor = clLime;
    std::uint8_t transp = 0;
    const Bitmap *mask = nullptr;
    ASSERT_NE(Get(u"c.gif", transp, mask), nullptr);
    EXPECT_EQ(transp, 2);
    ASSERT_NE(mask, nullptr);
    EXPECT_EQ(mask->PixelAt(2, 1), clWhite);
    EXPECT_EQ(mask->PixelAt(0, 3), clBlack);
    // Later images of the entry take mode 2 and its mask, whatever they asked for.
    std::uint8_t again = 1;
    const Bitmap *mask2 = nullptr;
    Get(u"C.GIF", again, mask2);
    EXPECT_EQ(again, 2);
    EXPECT_EQ(mask2, mask);
}

// With no request event the cache resolves the source to a file name and reads it; the resolver
// gets the source as written, and a file that cannot be read gives no picture.
TEST(ImageCacheFiles, WithoutRequestTheResolvedFileIsRead) {
    TStringBitmapList cache;
    std::vector<std::u16string> resolved;
    cache.ResolveFileName = [&resolved](const std::u16string &src) {
        resolved.push_back(src);
        return std::string("/nonexistent/dir/x.gif");
    };
    std::uint8_t transp = 0;
    const Bitmap *mask = nullptr;
    EXPECT_EQ(cache.GetPicture(u" Pics\\x.gif", NoPictures(), transp, mask), nullptr);
    ASSERT_EQ(resolved.size(), 1u);
    EXPECT_EQ(resolved[0], u" Pics\\x.gif");
}

// A page naming one missing or broken picture hundreds of times looks for it once per
// document, however the source is spelled; the next document looks again.
TEST(ImageCacheFiles, APictureNotFoundIsRememberedForTheDocument) {
    // Per load, ResolveFileName is expected to run three times, because " MISSING.GIF" shares the
    // key of "missing.gif", and the loader once: a missing file is not decoded, and
    // "other/../broken.gif" resolves to a file already found broken.
    TempDir dir;
    WriteFileText(dir.File("broken.gif"), "not a picture");
    TStringBitmapList cache;
    std::vector<std::u16string> resolved;
    cache.ResolveFileName = [&](const std::u16string &src) {
        resolved.push_back(src);
        return src.find(u"broken") != std::u16string::npos ? dir.File("broken.gif") : dir.File("missing.gif");
    };
    RefusingImageLoader loader;
    std::uint8_t transp = 0;
    const Bitmap *mask = nullptr;
    const auto lookFor = [&](const char16_t *src) {
        for (int i = 0; i < 3; ++i) EXPECT_EQ(cache.GetPicture(src, loader, transp, mask), nullptr);
    };
    for (int load = 1; load <= 2; ++load) {
        lookFor(u"missing.gif");
        lookFor(u" MISSING.GIF");
        lookFor(u"broken.gif");
        lookFor(u"other/../broken.gif");  // another source, the same file: not decoded again
        EXPECT_EQ(resolved.size(), std::size_t(3 * load));
        EXPECT_EQ(loader.Asked, load);
        // Ageing starts the next document, so the next round must resolve and decode again.
        cache.AgeAll();
    }
}

// An exception from the request is caught inside GetPicture: it answers null and caches nothing.
TEST(ImageCacheFiles, ThrowingRequestGivesNoPicture) {
    TGetBitmapEvent request = [](const std::u16string &, std::unique_ptr<Bitmap> &, TColor &) {
        throw std::runtime_error("host failure");
    };
    TStringBitmapList cache(&request);
    std::uint8_t transp = 0;
    const Bitmap *mask = nullptr;
    EXPECT_EQ(cache.GetPicture(u"a.gif", NoPictures(), transp, mask), nullptr);
    EXPECT_EQ(cache.Count(), 0);
}

// MakeMaskFromCorner masks the colour of the bottom-left pixel (0,1), navy here, and MakeMask
// masks the given colour; both answer null for an empty bitmap.
TEST(ImageMasks, MakeMask) {
    TPixelBitmap b(3, 2, clWhite);
    b.SetPixel(0, 1, clNavy);
    b.SetPixel(2, 0, clNavy);
    auto bottomLeft = MakeMaskFromCorner(b);
    ASSERT_NE(bottomLeft, nullptr);
    EXPECT_EQ(bottomLeft->PixelAt(0, 1), clWhite);
    EXPECT_EQ(bottomLeft->PixelAt(2, 0), clWhite);
    EXPECT_EQ(bottomLeft->PixelAt(1, 0), clBlack);
    auto byColor = MakeMask(b, clWhite);
    EXPECT_EQ(byColor->PixelAt(1, 0), clWhite);
    EXPECT_EQ(byColor->PixelAt(0, 1), clBlack);
    EXPECT_EQ(MakeMaskFromCorner(TPixelBitmap(0, 0)), nullptr);
    EXPECT_EQ(MakeMask(TPixelBitmap(0, 0), clWhite), nullptr);
}

}  // namespace
}  // namespace mervo::test
