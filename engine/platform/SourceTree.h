#pragma once
#include <filesystem>

namespace engine {

/// The source tree this build was configured from: where the game's content and the tests' fixtures are read
/// when nothing else says where they are. Kept out of the compile flags so that only one file knows the path.
std::filesystem::path SourceDir();

}  // namespace engine
