#pragma once
// The file rules shared by a clicked link and a typed location: a helper application
// (or the desktop's opener), "(Save to disk)", a sound, a program; and web addresses for
// the web browser program. What none of them takes is left to the viewer.
#include <functional>
#include <string>

#include "html/links/LinkResolver.h"

namespace mervo {

class TLinkDispatcher {
  public:
    // What became of a link to a file or program. NotHandled leaves the link to the
    // viewer; Declined keeps everything as it was; Missing names no existing file.
    enum class TOutcome { NotHandled, Handled, Declined, Missing };
    // Turns a link address into a full file name.
    using TNameResolver = std::function<std::string(const std::string &)>;

    // SettingsFilePath: the window's settings file, read afresh at every dispatch so a
    // changed helper table takes effect at once. It must outlive the dispatcher.
    explicit TLinkDispatcher(const std::string &SettingsFilePath) : SettingsFilePath_(SettingsFilePath) {}

    // Applies the file rules to Link. ResolveProgram is asked only for the address of a
    // program link with parameters.
    TOutcome Dispatch(const TLinkTarget &Link, const TNameResolver &ResolveProgram) const;
    // Hands a web or mail address to the web browser program, when one is set.
    void OpenWebAddress(const std::string &Address) const;

  private:
    // "(Save to disk)": asks for the destination and copies Target there. False when
    // the user declined to overwrite an existing file.
    static bool SaveLinkedFile(const std::string &Target);

    const std::string &SettingsFilePath_;
};

}  // namespace mervo
