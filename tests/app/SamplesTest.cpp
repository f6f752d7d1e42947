// The bundled sample collection is whole: every page, image and anchor a link names
// exists, and every image decodes.
#include <gtest/gtest.h>

#include <QImageReader>
#include <filesystem>
#include <regex>
#include <set>

#include "tests/support/qt/QtTestApp.h"

namespace mervo::test {
namespace {

// The samples are read from the source tree given by MERVO_SOURCE_DIR, not from a copy made at
// build time.
const std::string kSamples = std::string(MERVO_SOURCE_DIR) + "/samples/";

// Lists only the top level of the samples folder, and only names ending in exactly ".htm" or
// ".HTM"; mixed-case endings and ".html" are not included.
std::vector<std::string> Pages() {
    std::vector<std::string> pages;
    for (const auto &entry : std::filesystem::directory_iterator(kSamples)) {
        const std::string ext = entry.path().extension().string();
        if (ext == ".htm" || ext == ".HTM") pages.push_back(entry.path().filename().string());
    }
    return pages;
}

// Returns the distinct first capture group of every match; duplicates collapse, so the set only
// answers whether a name occurs.
std::set<std::string> Matches(const std::string &text, const std::regex &pattern) {
    std::set<std::string> found;
    for (std::sregex_iterator it(text.begin(), text.end(), pattern), end; it != end; ++it)
        found.insert((*it)[1]);
    return found;
}

// Each HREF, SRC or BACKGROUND value must name a file that exists, and each checkable fragment
// must name an anchor or map in its target page.
TEST(Samples, EveryLinkImageAndAnchorExists) {
    EnsureQtApp();
    const std::vector<std::string> pages = Pages();
    // At least six pages must be found, so an empty or misplaced folder cannot pass with nothing
    // to check.
    ASSERT_GE(pages.size(), 6u);
    // Group 1 is the file part, which stops at a quote, a space, ">" or "#"; group 2 is the
    // optional fragment after "#". Quotes are optional, as HTML allows.
    const std::regex reference(R"(<[A-Za-z][^>]*?\s(?:HREF|SRC|BACKGROUND)="?([^" >#]*)(?:#([^" >]*))?)",
                               std::regex::icase);
    const std::regex anchor(R"(<A\s+NAME="?([^" >]+))", std::regex::icase);
    for (const std::string &page : pages) {
        const std::string text = ReadFileText(kSamples + page);
        for (std::sregex_iterator it(text.begin(), text.end(), reference), end; it != end; ++it) {
            const std::string file = (*it)[1], fragment = (*it)[2];
            // A link of only "#name" has an empty file part, so it refers to the page that
            // contains it.
            const std::string target = file.empty() ? page : file;
            ASSERT_TRUE(std::filesystem::exists(kSamples + target)) << page << " names " << target;
            // Only fragments made wholly of lowercase ASCII letters are looked up; any other
            // fragment has its file checked but not its anchor.
            if (!fragment.empty() &&
                fragment.find_first_not_of("abcdefghijklmnopqrstuvwxyz") == std::string::npos) {
                const std::set<std::string> names = Matches(ReadFileText(kSamples + target), anchor);
                // A map name is a fragment too; maps are named by <MAP NAME=...>.
                const std::set<std::string> maps =
                    Matches(ReadFileText(kSamples + target),
                            std::regex(R"(<MAP\s+NAME="?([^" >]+))", std::regex::icase));
                // For example, "#top" passes if the target has <A NAME="top"> or <MAP NAME="top">.
                EXPECT_TRUE(names.count(fragment) || maps.count(fragment)) << page << " names #" << fragment;
            }
        }
    }
}

// Every file that Qt recognizes as an image must decode, and together the files must cover exactly
// four formats.
TEST(Samples, ImagesInAllFourFormatsDecode) {
    EnsureQtApp();
    std::set<std::string> formats;
    for (const auto &entry : std::filesystem::directory_iterator(kSamples)) {
        const std::string name = entry.path().filename().string();
        QImageReader reader(QString::fromStdString(entry.path().string()));
        // QImageReader detects the format from the file's contents, so an empty format means Qt
        // cannot read the file as an image.
        const std::string format = reader.format().toLower().toStdString();
        // Pages are skipped by name even if their bytes would be recognized as an image.
        if (format.empty() || name.ends_with(".htm") || name.ends_with(".HTM")) continue;
        EXPECT_FALSE(reader.read().isNull()) << name;
        formats.insert(format);
    }
    // "jpeg" is the name Qt reports for JPEG files; a fifth format or a missing one fails the
    // test.
    EXPECT_EQ(formats, (std::set<std::string>{"bmp", "gif", "jpeg", "png"}));
}

}  // namespace
}  // namespace mervo::test
