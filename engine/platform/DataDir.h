#pragma once

#include <filesystem>
#include <string>

namespace engine {

/// Where the game keeps its saved data: `$XDG_DATA_HOME/riverbound`, else `$HOME/.local/share/riverbound`.
/// A relative XDG_DATA_HOME is ignored, as the XDG rules ask. Read at each call; nothing is created.
std::filesystem::path DefaultDataDir();

/// Creates `dir` and its parents when missing and checks that it is a folder the game may write into.
/// On failure returns false with `err` naming the folder and the reason.
bool EnsureDir(const std::filesystem::path& dir, std::string& err);

}  // namespace engine
