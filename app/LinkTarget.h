#pragma once
// What the link dispatch and the location bar read from a link or location text: the
// extension that picks a helper, the split of a program link into program and
// parameters, whether a file is a program, and the file name a location loads.
#include <string>
#include <vector>

#include "html/links/LinkResolver.h"

namespace mervo {

// The extension of a link: from its last "." after the last "/", "\" or ":", with the
// ".", ASCII letters lower-cased, cut to 10 characters; empty when there is no ".".
std::string LinkExtension(const std::string &SRC);

// A program link: the address, and the parameter text after the first blank or, when
// there is no blank, after the first "?" (empty when there is neither).
struct TProgramLink {
    std::string Address;
    std::string Parameters;
};
TProgramLink SplitProgramLink(const std::string &SRC);

// The parameter text as the program's argument list: split at blanks, empty pieces
// dropped. No quoting, no shell: each piece reaches the program as it is.
std::vector<std::string> SplitParameters(const std::string &Text);

// True for a link address the dispatch starts as a program: a name ending ".exe" as
// written, or an executable regular file that holds a program (a binary or a "#!"
// script). The content check keeps documents and pictures on media that mark every
// file executable from being started.
bool IsProgramFile(const std::string &FileName);

// The file name a typed or handed-over location loads: "\" read as "/"; when the file
// does not exist as written, the letter-case-blind match and the .htm/.html twin are
// tried, relative to the current directory. A "#anchor" is kept at the end.
std::string LocationFileName(const std::string &Text);

// A typed or handed-over location as a link target: its file as LocationFileName
// finds it, made full, with the "#anchor" apart.
TLinkTarget LocationTarget(const std::string &Text);

// The location a later start hands to the running instance for its first argument: a
// relative name of an existing file becomes the full name, with its "#anchor", because
// the running instance resolves names in its own current directory. Anything else (an
// absolute name, the texts "MERVO" and "MERVO RESULTS", a name of no file) stays as
// written.
std::string HandOverText(const std::string &Argument);

}  // namespace mervo
