#pragma once
// The stored values a fresh game of a mode starts from.
namespace mode_table {
struct ModeEntry;
}

// Score 0, two scissors and two refreshes, Crazy Time reset: written before
// the mode's scene opens, for modes whose board saves a fresh game at once.
void WriteFreshGameValues(const mode_table::ModeEntry& entry);
