#pragma once
// Playing a sound file without waiting for it: a detached player program (paplay, else
// aplay) started through the program launcher with the file as its one argument.
// Failures are silent, as a sound that cannot be played is no error for the user.
#include <string>

namespace mervo {

void PlaySoundFile(const std::string &FileName);

}  // namespace mervo
