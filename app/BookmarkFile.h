#pragma once
// The bookmark file: one bookmark a line, the location, one blank, then the title.
// Written as UTF-8 with CR LF line ends; read with CR LF or LF line ends, each line as
// UTF-8 when it is valid UTF-8, else as windows-1252 (files from the old platform).
#include <string>
#include <vector>

namespace mervo {

struct TBookmark {
    std::string Location;
    std::string Title;

    bool operator==(const TBookmark &) const = default;
};

// A line split at its first blank: the location before it (its "%20", "%0D" and "%0A"
// read as blank, CR and LF), the title after it. A line without a blank is an empty
// location with the whole line as title.
TBookmark ParseBookmarkLine(const std::string &Line);

// The line of a bookmark, without its line end. A location cannot hold a blank (the
// first blank ends it), so its blanks, CRs and LFs are written as "%20", "%0D" and
// "%0A"; a title's line breaks become blanks, so one bookmark is always one line.
std::string BookmarkLine(const TBookmark &Bookmark);

// Every bookmark of the file, in file order; a missing file holds none. Throws
// EInOutError naming the file when it exists but cannot be read.
std::vector<TBookmark> ReadBookmarkFile(const std::string &FileName);

// Adds one line at the end of the file, creating the file when it does not exist.
// Throws EInOutError naming the file when it cannot be written.
void AppendBookmark(const std::string &FileName, const TBookmark &Bookmark);

// Replaces the file with these bookmarks. The lines go to a temporary file beside it
// that then takes the file's name, so a failed write leaves the old file whole. Throws
// EInOutError naming the file when it cannot be written.
void WriteBookmarkFile(const std::string &FileName, const std::vector<TBookmark> &Bookmarks);

}  // namespace mervo
