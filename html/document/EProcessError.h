#pragma once
// A layout error: the cell that lays the offending section out shows the message and
// removes the section ("Table has too many Columns").
#include <stdexcept>
#include <string>

namespace mervo {

class EProcessError : public std::runtime_error {
  public:
    explicit EProcessError(const std::string &Message) : std::runtime_error(Message) {}
};

}  // namespace mervo
