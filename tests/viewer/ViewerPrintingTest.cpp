// Printing from the viewer into a PDF file: the view is left exactly as it was, and
// nothing is printed while the viewer is busy loading.
#include <QPrinter>
#include <filesystem>

#include "html/document/LayoutDump.h"
#include "tests/viewer/ViewerFixture.h"

namespace mervo::test {
namespace {

// Each test prints to a PDF file, out.pdf, in the test folder. The printer is made in SetUp after
// the base set-up, and Pdf is ready by then because members are initialised at construction.
class ViewerPrintingTest : public ViewerTest {
  protected:
    void SetUp() override {
        ViewerTest::SetUp();
        // A printer needs the application, which the viewer's set-up makes.
        PrinterPtr = std::make_unique<QPrinter>(QPrinter::HighResolution);
        PrinterPtr->setOutputFormat(QPrinter::PdfFormat);
        PrinterPtr->setOutputFileName(QString::fromStdString(Pdf));
    }
    const std::string Pdf = Dir.File("out.pdf");
    std::unique_ptr<QPrinter> PrinterPtr;
    QPrinter &Printer() { return *PrinterPtr; }
};

// Records the layout dump, scroll offset, position word, document height and the selection left by
// a find, then prints. Afterwards each value must be back unchanged, the Printing flag off and the
// page's yellow background restored.
TEST_F(ViewerPrintingTest, TheViewIsTheSameAfterPrinting) {
    Viewer->LoadFromFile(Write("long.htm", "<body bgcolor=yellow>" + LongPage(200)));
    Viewer->ScrollTo(480);
    ASSERT_TRUE(Viewer->FindString("Paragraph 31", true));
    const std::string layout = DumpLayout(Viewer->Document);
    const std::int32_t yOff = Viewer->YOff(), selB = Viewer->Document.SelB, selE = Viewer->Document.SelE;
    const std::int32_t maxVertical = Viewer->MaxVertical();
    const TPositionWord position = Viewer->Position();

    // The range 1 to 999 asks for every page of this document, and the result is compared as a
    // page count.
    const std::int32_t pages = Viewer->Print(Printer(), 1, 999);

    EXPECT_GT(pages, 1);
    EXPECT_TRUE(std::filesystem::file_size(Pdf) > 0);
    EXPECT_EQ(DumpLayout(Viewer->Document), layout);
    EXPECT_EQ(Viewer->YOff(), yOff);
    EXPECT_EQ(Viewer->Position(), position);
    EXPECT_EQ(Viewer->MaxVertical(), maxVertical);
    EXPECT_EQ(Viewer->Document.SelB, selB);
    EXPECT_EQ(Viewer->Document.SelE, selE);
    EXPECT_FALSE(Viewer->Document.Printing);
    EXPECT_EQ(Viewer->Document.Background, clYellow);
}

// The print request comes from OnProcessing while it reports On, so it happens during the load;
// starting at -1 makes a handler that never ran fail the check for 0.
TEST_F(ViewerPrintingTest, NothingIsPrintedWhileLoading) {
    std::int32_t pagesDuringLoad = -1;
    Viewer->OnProcessing = [&](THTMLViewer &Sender, bool On) {
        if (On) pagesDuringLoad = Sender.Print(Printer(), 1, 999);
    };
    Viewer->LoadFromFile(Write("page.htm", LongPage(20)));
    EXPECT_EQ(pagesDuringLoad, 0);
    EXPECT_FALSE(std::filesystem::exists(Pdf));
}

TEST_F(ViewerPrintingTest, AnUnwritableFileIsReported) {
    Viewer->LoadFromFile(Write("page.htm", LongPage(3)));
    Printer().setOutputFileName(QString::fromStdString(Dir.File("no/such/folder/out.pdf")));
    EXPECT_THROW(Viewer->Print(Printer(), 1, 999), EInOutError);
}

}  // namespace
}  // namespace mervo::test
