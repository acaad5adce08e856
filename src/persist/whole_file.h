#pragma once
// Files read and replaced whole: the save file and the score list are never written in place,
// so that a game killed while writing leaves either the old file or the new one.
#include <sys/types.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// Everything from the descriptor's position to the end, at most `largest` bytes. false when a
// read fails (errno tells why) or the file is larger than that.
bool read_whole_file(int fd, std::vector<uint8_t>& bytes, size_t largest);

enum class replace_result { replaced, cannot_create, cannot_write };

// A new file beside `path`, with permissions `mode` and (when `group` is not -1) that group,
// takes the bytes; it is made lasting and renamed over `path`, and the rename is made lasting
// too. Until the rename the old file is untouched; on any failure before it the new one is
// removed and errno tells why. When the rename cannot be made lasting the new file stays in
// place and that is reported too: a power cut could still bring the old one back. A group
// that may not be given is left as it falls.
replace_result replace_whole_file(const char* path, const std::vector<uint8_t>& bytes, mode_t mode,
                                  gid_t group = static_cast<gid_t>(-1));

// The steps of a replacement, in the order they are taken: the new file created, its bytes
// written (one step for each write() call), made lasting, closed, renamed over the old one,
// and the folder made lasting with the rename in it.
enum class replace_step { create, write, sync_file, close, rename, sync_folder };
inline constexpr int REPLACE_STEP_COUNT = 6;
// For tests: asked before each step is taken; when it answers true, the step fails as the
// system would fail it, with EIO. Unset in play.
extern bool (*replace_step_fails)(replace_step step);
