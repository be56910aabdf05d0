// What every fuzz target shares: the toolkit started once (a GUI toolkit:
// the readers make fonts and colours, so the targets run under a virtual
// display), assertions and log messages kept quiet, and a private folder
// for targets that read from files.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace pelkofuzz
{

// Starts the toolkit on the first call; later calls do nothing.
void Start();
// A folder of this process for files the target writes and reads.
const std::string& WorkDir();
// Settings in portable mode inside WorkDir (made once, with the German
// language, as the program runs by default).
void UsePortableSettings();
// The program settings made once in that folder, the program running in
// German.
void UseGermanSettings();
// Writes the bytes to path, replacing what was there.
void PutFile(const std::string& path, const uint8_t* data, size_t size);

} // namespace pelkofuzz
