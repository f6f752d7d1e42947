#pragma once
// The one error the reader raises: the input ended inside a comment.
#include <stdexcept>

namespace mervo {

class EParseError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

/// The message of the unterminated-comment error.
inline constexpr const char *OpenCommentMessage = "Open Comment at End of HTML File";

}  // namespace mervo
