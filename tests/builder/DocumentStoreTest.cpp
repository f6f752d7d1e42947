// A document's parts live in its store: each is destroyed exactly once however it
// leaves, the store's room goes back when the document is cleared, a document rebuilt
// takes no more room than the first time, and a print copy owns all it points to.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "BuiltDocument.h"
#include "html/document/EProcessError.h"
#include "html/document/LayoutDump.h"
#include "platform/FixedMetricsCanvas.h"
#include "tests/support/ScriptedDialogs.h"

namespace mervo::test {
namespace {

// A section that counts its destructions; its layout fails when asked to.
class CountedSection : public TSectionBase {
  public:
    // Keeps a reference to the counter, which must outlive the section; the destructor bumps it
    // however the section is freed.
    CountedSection(int &Destroyed, bool FailLayout) : Destroyed_(Destroyed), FailLayout_(FailLayout) {}
    ~CountedSection() override { ++Destroyed_; }
    // The copy shares the counter but never fails its layout.
    Owned<TSectionBase> CreateCopy(TSectionList *ADocument) const override {
        return MakePart<CountedSection>(ADocument, Destroyed_, false);
    }
    std::int32_t Layout(Measurer &AMeasurer, std::int32_t Y, IndentManager &Indents, std::int32_t &MaxWidth,
                        std::int32_t &Curs) override {
        // The third way below expects the document's layout to catch this error and move the
        // section into RemovedSections.
        if (FailLayout_) throw EProcessError("Table has too many Columns");
        return TSectionBase::Layout(AMeasurer, Y, Indents, MaxWidth, Curs);
    }
    const char *ClassName() const override { return "CountedSection"; }

  private:
    int &Destroyed_;
    bool FailLayout_;
};

void LayOut(TSectionList &Document, std::int32_t Width = 600) {
    FixedMetricsCanvas canvas;
    std::int32_t maxWidth = 0, curs = 0;
    Document.Layout(canvas, 0, Width, maxWidth, curs);
}

TEST(DocumentStoreTest, EveryPartIsDestroyedOnceHoweverItLeaves) {
    struct Way {
        const char *Name;
        bool FailLayout;
        // Destructions seen while the document still exists; every way ends with exactly one once
        // the document is gone.
        int DestroyedBeforeTheDocument;
        // Lets the part go; the document is destroyed afterwards in any case.
        std::function<void(TSectionList &, Owned<TSectionBase>)> Leave;
    };
    // Counts the sections made inside the last way: one per pass, freed when the by-value handle
    // leaves the lambda, so two passes give 2 at the end.
    int replacements = 0;  // destructions of the parts put into a handle in use
    const std::vector<Way> ways = {
        {"the document is cleared", false, 1,
         [](TSectionList &Doc, Owned<TSectionBase> Part) {
             Doc.Add(std::move(Part));
             Doc.Clear();
         }},
        {"the document is destroyed", false, 0,
         [](TSectionList &Doc, Owned<TSectionBase> Part) { Doc.Add(std::move(Part)); }},
        {"layout removes it, then the document is cleared", true, 1,
         [](TSectionList &Doc, Owned<TSectionBase> Part) {
             Doc.Add(std::move(Part));
             LayOut(Doc);
             EXPECT_EQ(Doc.RemovedSections.size(), 1u);
             Doc.Clear();
         }},
        {"its handle is moved on and reset twice", false, 1,
         [](TSectionList &, Owned<TSectionBase> Part) {
             Owned<TSectionBase> other = std::move(Part);
             other.reset();
             // The second reset finds the handle empty and destroys nothing more, so the count
             // stays at 1.
             other.reset();
         }},
        {"its handle is assigned over", false, 1,
         [&replacements](TSectionList &, Owned<TSectionBase> Part) {
             // Assigning over the handle frees the original part at once, which the count of 1
             // checks.
             Part = Owned<TSectionBase>(std::make_unique<CountedSection>(replacements, false));
         }},
    };
    ScriptedDialogs dialogs;  // the failing layout reports its error
    for (const Way &way : ways) {
        // Each way runs once with the part made in the document's store and once with a part made
        // by MakePart without a document.
        for (const bool inStore : {true, false}) {
            SCOPED_TRACE(std::string(way.Name) + (inStore ? " (in the store)" : " (on the heap)"));
            int destroyed = 0;
            {
                TSectionList doc;
                Owned<CountedSection> part =
                    inStore ? doc.Store().Make<CountedSection>(destroyed, way.FailLayout)
                            : MakePart<CountedSection>(nullptr, destroyed, way.FailLayout);
                // Ownership moves into the way; after it returns, this scope holds only an empty
                // handle.
                way.Leave(doc, std::move(part));
                EXPECT_EQ(destroyed, way.DestroyedBeforeTheDocument);
            }
            EXPECT_EQ(destroyed, 1);
        }
    }
    EXPECT_EQ(replacements, 2);
}

const std::string kPage =
    "<h1>Title</h1><p>Some <b>bold</b> text<hr>"
    "<table border=1><caption>Cap</caption><tr><td rowspan=2>a<td>b<tr><td>"
    "<table><tr><td>inner<td>cell</table></table>"
    "<ul><li>one<li>two</ul><ol><li>three</ol><dl><dt>term<dd>def</dl><pre>pre\ntext</pre>";

TEST(DocumentStoreTest, ClearingGivesTheRoomBackAndARebuildTakesNoMore) {
    TBuiltDocument built;
    // A new document holds no bytes in its store.
    EXPECT_EQ(built.Document.Store().BytesHeld(), 0u);
    built.Parse(kPage);
    built.Layout();
    const std::size_t held = built.Document.Store().BytesHeld();
    const std::string dump = built.Dump();
    EXPECT_GT(held, 0u);
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE(round);
        built.Document.Clear();
        // The names are cleared too, so the next parse starts from the same state as the first.
        built.Names.Clear();
        EXPECT_EQ(built.Document.Store().BytesHeld(), 0u);
        built.Parse(kPage);
        built.Layout();
        // Each rebuild must use exactly the room of the first build and give the same layout.
        EXPECT_EQ(built.Document.Store().BytesHeld(), held);
        EXPECT_EQ(built.Dump(), dump);
    }
}

TEST(DocumentStoreTest, APrintCopyLivesInItsOwnStoreAndOutlivesTheOriginal) {
    auto built = std::make_unique<TBuiltDocument>();
    built->Parse(kPage);
    built->Layout();
    const std::size_t held = built->Document.Store().BytesHeld();
    const std::string dump = built->Dump();

    // The copy gets its own store: the original's byte count is unchanged, and the copy's is above
    // zero.
    std::unique_ptr<TSectionList> copy = TSectionList::CreateCopy(built->Document);
    EXPECT_EQ(built->Document.Store().BytesHeld(), held);
    EXPECT_GT(copy->Store().BytesHeld(), 0u);
    // The original is destroyed before the copy is laid out, so a layout that still matches the
    // original's dump shows the copy reads nothing the original held.
    built.reset();

    LayOut(*copy);
    EXPECT_EQ(DumpLayout(*copy), dump);
}

}  // namespace
}  // namespace mervo::test
