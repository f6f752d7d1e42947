#pragma once
// The input/output error a load raises to its caller ("Can't locate file: " + name);
// the shell catches it and shows the message.
#include <stdexcept>
#include <string>

namespace mervo {

class EInOutError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

}  // namespace mervo
