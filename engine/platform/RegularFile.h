#pragma once
#include <cstdint>
#include <filesystem>
#include <string>

namespace engine {

/// Files the game reads whole (scenes, replays, meshes, sounds) come from ordinary files of a sane size: a
/// folder, a device, a pipe or a socket given by mistake would read for ever, block or fill the memory.
/// Empty when `file` is a regular file (links followed) of at most `maxBytes`, else why it is not, in a few
/// words ("is a folder", "is not a regular file (a pipe)", "is 9000000 bytes, more than the 8388608
/// allowed").
std::string WhyNotReadable(const std::filesystem::path& file, std::uintmax_t maxBytes);

/// The whole of `file` into `out` after the checks above; false with `why` when it cannot be read.
bool ReadRegularFile(const std::filesystem::path& file, std::uintmax_t maxBytes, std::string& out,
                     std::string& why);

/// Limits for the kinds of files the game reads.
inline constexpr std::uintmax_t kMaxSceneFileBytes = 64u << 20;
inline constexpr std::uintmax_t kMaxReplayFileBytes = 64u << 20;
inline constexpr std::uintmax_t kMaxMeshFileBytes = 256u << 20;
inline constexpr std::uintmax_t kMaxSoundFileBytes = 256u << 20;

}  // namespace engine
