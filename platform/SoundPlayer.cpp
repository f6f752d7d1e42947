#include "platform/SoundPlayer.h"

#include "platform/ProgramLauncher.h"

namespace mervo {

void PlaySoundFile(const std::string &FileName) {
    if (FileName.empty()) return;
    // A name beginning with "-" must not read as an option of the player.
    const std::string file = FileName.front() == '-' ? "./" + FileName : FileName;
    for (const char *player : {"paplay", "aplay"})
        if (Launcher().Start(player, {file}) != LaunchResult::NotFound) return;
}

}  // namespace mervo
