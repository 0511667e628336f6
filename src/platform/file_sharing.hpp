#pragma once

namespace platform {

// Who a written file or a made folder is for. In the per-user folder the user's umask decides its mode; in
// the folder shared by all users of the machine the game's own files are readable and writable by all
// (folders also searchable), and a write there never follows a symbolic link.
enum class FileSharing { PerUser, Shared };

} // namespace platform
