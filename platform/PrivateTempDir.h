#pragma once
// A folder for the program's passing files (the plain-text export) that only the user
// can enter, so that other users can neither read those files nor plant a link where
// one is about to be written.
#include <string>

namespace mervo {

// The folder "mervo" in XDG_RUNTIME_DIR, or "mervo-UID" in TMPDIR (else /tmp), made
// with access for the user alone when missing; ends in "/". Throws std::runtime_error
// when it cannot be made, or when what stands there is not a directory of the user's
// own that only the user can enter (a link, another user's folder, open permissions).
std::string PrivateTempDirectory();

}  // namespace mervo
