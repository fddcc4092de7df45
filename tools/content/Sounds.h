#pragma once
// The game's sounds, synthesised: short, small WAV files (8-bit mono), distinct enough to tell
// apart by ear. Each clip keeps the length the game's timing was written for.
#include <filesystem>
#include <string>
#include <vector>

#include "Json.h"

namespace gen {

enum class SoundKind { Click, Tick, Music, Voice, Blast, Chime, Fall, Alarm };

struct SoundSpec {
    std::string name;  // file "Sounds/<name>.wav" under the resources
    float length = 0;  // seconds
    SoundKind kind = SoundKind::Click;
    int variant = 0;
};

const std::vector<SoundSpec>& soundTable();
// A clip field's value for the named sound of the table (throws when it is not there).
Object soundRef(const std::string& name);
// The table's sounds whose names start with `prefix`, in order.
Object soundRefs(const std::string& prefix);
void writeSounds(const std::filesystem::path& resources);

}  // namespace gen
