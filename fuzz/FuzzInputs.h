#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace engine {
class TestWorld;
}

namespace fuzz {

// What each fuzz target does with one input, shared with the tests that replay the inputs the fuzzer found.
// Each returns the broken promise when the code under test misbehaves without crashing (a failure with no
// message, a result that contradicts itself), nothing when all is well; a crash is the sanitizers' to report.

/// Loads the text as a scene (includes found under content/scenes) without running it.
std::optional<std::string> LoadScene(engine::TestWorld& world, std::string_view text);
/// Loads the text as the running scene and runs three frames; the world is restarted afterwards, so every
/// input starts from the same state.
std::optional<std::string> RunScene(engine::TestWorld& world, std::string_view text);
/// Parses the text as a replay and hands out every action.
std::optional<std::string> ParseReplay(std::string_view text);
/// Reads the text as a Wavefront OBJ mesh.
std::optional<std::string> ReadObj(std::string_view text);

/// For the scene targets: one world for the whole run, made on first use and never torn down (the fuzzer
/// ends the process).
engine::TestWorld& TargetWorld();

/// For the fuzz targets: a broken promise is reported like a crash, so the fuzzer keeps the input.
void AbortIfBroken(const std::optional<std::string>& broken);

}  // namespace fuzz
