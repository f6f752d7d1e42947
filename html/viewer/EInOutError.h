#pragma once
// The input/output error a load raises to its caller ("Can't locate file: " + name);
// the shell catches it and shows the message.
#include <cstring>
#include <stdexcept>
#include <string>

namespace mervo {

class EInOutError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// A print range in which the document has no page.
class ENothingToPrint : public EInOutError {
  public:
    using EInOutError::EInOutError;
};

// What + File, and the system's reason when Code (an errno) is not 0:
// "Cannot write file: /a/b (No space left on device)".
inline std::string FileErrorText(const std::string &What, const std::string &File, int Code) {
    std::string message = What + File;
    if (Code != 0) message += " (" + std::string(std::strerror(Code)) + ")";
    return message;
}

[[noreturn]] inline void ThrowFileError(const std::string &What, const std::string &File, int Code) {
    throw EInOutError(FileErrorText(What, File, Code));
}

}  // namespace mervo
