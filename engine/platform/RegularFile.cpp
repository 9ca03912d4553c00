/*
 * Reads a whole file into a string once its type and size have been checked. ReadRegularFile asks
 * WhyNotReadable first and takes an empty answer as leave to open the file, so a pipe or device is
 * turned down before an open that could block.
 */
#include "engine/platform/RegularFile.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <system_error>

namespace engine {

namespace {
const char* KindName(std::filesystem::file_type type) {
  switch (type) {
    case std::filesystem::file_type::directory:
      return "a folder";
    case std::filesystem::file_type::fifo:
      return "a pipe";
    case std::filesystem::file_type::socket:
      return "a socket";
    case std::filesystem::file_type::block:
    case std::filesystem::file_type::character:
      return "a device";
    default:
      return "not a plain file";
  }
}
}  // namespace

std::string WhyNotReadable(const std::filesystem::path& file, std::uintmax_t maxBytes) {
  std::error_code ec;
  const std::filesystem::file_status status = std::filesystem::status(file, ec);
  // A missing file is reported by its type, with or without an error code; other errors, such as a
  // denied folder, give the system's own message.
  if (ec || status.type() == std::filesystem::file_type::not_found) {
    if (ec && ec != std::errc::no_such_file_or_directory) return ec.message();
    return "no such file";
  }
  if (status.type() == std::filesystem::file_type::directory) return "is a folder";
  if (status.type() != std::filesystem::file_type::regular)
    return std::string("is not a regular file (") + KindName(status.type()) + ")";
  const std::uintmax_t size = std::filesystem::file_size(file, ec);
  if (ec) return ec.message();
  if (size > maxBytes)
    return "is " + std::to_string(size) + " bytes, more than the " + std::to_string(maxBytes) + " allowed";
  return {};
}

bool ReadRegularFile(const std::filesystem::path& file, std::uintmax_t maxBytes, std::string& out,
                     std::string& why) {
  why = WhyNotReadable(file, maxBytes);
  if (!why.empty()) return false;
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    why = std::strerror(errno);
    return false;
  }
  out.clear();
  // Read in pieces up to the limit rather than trusting the size told, which may change under us.
  char buffer[1 << 16];
  while (in) {
    in.read(buffer, sizeof buffer);
    const std::streamsize got = in.gcount();
    // The last, short piece ends the stream but still has a count above 0, so it is appended
    // before the loop stops.
    if (got <= 0) break;
    // Tested before appending, so `out` stays within the limit: with 100000 allowed, one full
    // piece of 65536 fits and a second would make 131072.
    if (out.size() + static_cast<size_t>(got) > maxBytes) {
      why = "grew past the " + std::to_string(maxBytes) + " bytes allowed while being read";
      return false;
    }
    out.append(buffer, static_cast<size_t>(got));
  }
  if (in.bad()) {
    why = "read failed";
    return false;
  }
  return true;
}

}  // namespace engine
