#pragma once
// The game's sounds: 16-bit mono WAV files at 22,050 Hz. Effects and music are synthesised here;
// the spoken lines are said by espeak-ng at generation time in English, French and German (the
// output is committed, so the game never needs it). Each clip keeps the length the game's timing
// was written for, and its loudness comes from one level table so the clips sit right against each
// other. Generating twice writes the same bytes.
#include <filesystem>
#include <string>
#include <vector>

#include "Json.h"

namespace gen {

enum class SoundKind {
    Click,
    Tick,
    Music,
    Voice,
    Blast,
    Chime,
    Fall,
    Alarm,
    Shot,
    Reload,
    Step,
    Spoken
};

// How loud a clip is against the others: each group has one loudness in the level table.
enum class Loudness { Gun, Blast, Handling, Step, Hit, Speech, Music, Interface };

struct SoundSpec {
    std::string name;  // file "Sounds/<name>.wav" under the resources
    float length = 0;  // seconds (for spoken lines: the longest the line may take)
    SoundKind kind = SoundKind::Click;
    int variant = 0;
    Loudness loudness = Loudness::Interface;
};

// A group's loudness: the RMS of a clip's loudest tenth of a second, in dB below full scale.
float loudnessDb(Loudness group);

const std::vector<SoundSpec>& soundTable();
// A clip field's value for the named sound of the table (throws when it is not there).
Object soundRef(const std::string& name);
// The table's sounds whose names start with `prefix`, in order.
Object soundRefs(const std::string& prefix);
// The spoken clips in the languages besides English: one set per language, as the sound
// controller's `voicesByLanguage` takes them.
Object voiceSets();
// The shot of the catalogue gun `gunId`: each gun kind sounds its own.
Object gunShotRef(int gunId);
// Writes every clip; the spoken ones in each language ("Sounds/<name>", "Sounds/fr/<name>",
// "Sounds/de/<name>"). Throws when espeak-ng is missing or a line runs past its length.
void writeSounds(const std::filesystem::path& resources);

}  // namespace gen
