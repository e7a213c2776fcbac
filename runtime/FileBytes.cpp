#include "runtime/FileBytes.h"

#include <fcntl.h>
#include <limits.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>

#include "runtime/Errors.h"

namespace kivrel {
namespace {

// As many links as the kernel follows before it gives up with ELOOP.
constexpr int kMaxLinkHops = 40;

[[noreturn]] void ThrowCannotCreate(const std::string& shownPath, int err) {
    throw FileError("Cannot create file \"" + shownPath + "\". " + std::strerror(err));
}

[[noreturn]] void ThrowCannotWrite(const std::string& shownPath, int err) {
    throw FileError("Cannot write file \"" + shownPath + "\". " + std::strerror(err));
}

// "1 MiB", "4 bytes": a limit as a reader says it.
std::string SizeText(std::size_t bytes) {
    constexpr std::size_t kMiB = std::size_t{1} << 20;
    if (bytes >= kMiB && bytes % kMiB == 0)
        return std::to_string(bytes / kMiB) + " MiB";
    return std::to_string(bytes) + (bytes == 1 ? " byte" : " bytes");
}

// The message names the file as the user chose it, made absolute but with
// its links and dots left alone.
std::string AbsolutePath(const std::string& path) {
    std::error_code ec;
    std::filesystem::path absolute = std::filesystem::absolute(path, ec);
    return ec ? path : absolute.string();
}

std::string DirName(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos)
        return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

// Follows symbolic links at `path` to the file they end at, which may not
// exist yet. Returns 0, or the errno of the failure.
int ResolveLinks(const std::string& path, std::string& resolved) {
    std::string current = path;
    for (int hop = 0; hop < kMaxLinkHops; ++hop) {
        struct stat st {};
        if (lstat(current.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) {
            resolved = current;
            return 0;
        }
        std::array<char, PATH_MAX> buffer{};
        const ssize_t length = readlink(current.c_str(), buffer.data(), buffer.size());
        if (length < 0)
            return errno;
        if (static_cast<std::size_t>(length) == buffer.size())
            return ENAMETOOLONG;
        const std::string link(buffer.data(), static_cast<std::size_t>(length));
        current = link.front() == '/' ? link : DirName(current) + "/" + link;
    }
    return ELOOP;
}

// The program has a single thread, so no file is created between the two calls.
mode_t CurrentUmask() {
    const mode_t mask = umask(0);
    umask(mask);
    return mask;
}

bool WriteAll(int fd, std::string_view bytes) {
    const char* data = bytes.data();
    std::size_t left = bytes.size();
    while (left > 0) {
        const ssize_t written = write(fd, data, left);
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return false;
        data += written;
        left -= static_cast<std::size_t>(written);
    }
    return true;
}

// Makes the rename itself durable; a failure here loses nothing already saved.
void SyncFolder(const std::string& folder) {
    const int fd = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return;
    fsync(fd);
    close(fd);
}

}  // namespace

std::string ReadFileBytes(const std::string& path, std::size_t limit) {
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (file == nullptr)
        throw FileError(std::strerror(errno));
    std::string bytes;
    std::array<char, 65536> buffer{};
    std::size_t got = 0;
    while (bytes.size() <= limit && (got = std::fread(buffer.data(), 1, buffer.size(), file)) > 0)
        bytes.append(buffer.data(), got);
    // A folder opens but does not read.
    const int err = std::ferror(file) ? errno : 0;
    std::fclose(file);
    if (err != 0)
        throw FileError(std::strerror(err));
    if (bytes.size() > limit)
        throw FileError(std::string(std::strerror(EFBIG)) + ": it holds more than " +
                        SizeText(limit) + ", the most read");
    return bytes;
}

void SaveFileBytes(const std::string& path, std::string_view bytes) {
    const std::string shown = AbsolutePath(path);
    if (path.empty())
        ThrowCannotCreate(shown, ENOENT);
    std::string target;
    if (const int err = ResolveLinks(path, target))
        ThrowCannotCreate(shown, err);

    // Refuse what the final rename would either refuse or get wrong before
    // anything is written.
    struct stat st {};
    const bool exists = stat(target.c_str(), &st) == 0;
    if (!exists && errno != ENOENT)
        ThrowCannotCreate(shown, errno);
    mode_t mode = 0;
    if (exists) {
        if (S_ISDIR(st.st_mode))
            ThrowCannotCreate(shown, EISDIR);
        // A device or a pipe must not be replaced by a regular file.
        if (!S_ISREG(st.st_mode))
            ThrowCannotCreate(shown, ENOTSUP);
        if (faccessat(AT_FDCWD, target.c_str(), W_OK, AT_EACCESS) != 0)
            ThrowCannotCreate(shown, errno);
        mode = st.st_mode & 07777;
    } else {
        if (target.back() == '/')
            ThrowCannotCreate(shown, EISDIR);
        mode = 0666 & ~CurrentUmask();
    }

    const std::string folder = DirName(target);
    std::string temporary = folder + "/.kivrel-XXXXXX";
    const int fd = mkstemp(temporary.data());
    if (fd < 0)
        ThrowCannotCreate(shown, errno);
    // Drops the temporary file and hands back the errno of the failure.
    auto discard = [&](bool closeFirst) {
        const int err = errno;
        if (closeFirst)
            close(fd);
        unlink(temporary.c_str());
        return err;
    };

    // Only root can hand the file back to another owner; a copy that stays
    // the writer's own must not carry the owner's set-id bits.
    if (exists && (st.st_uid != geteuid() || st.st_gid != getegid()) &&
        fchown(fd, st.st_uid, st.st_gid) != 0)
        mode &= ~static_cast<mode_t>(S_ISUID | S_ISGID);
    if (fchmod(fd, mode) != 0)
        ThrowCannotCreate(shown, discard(true));
    if (!WriteAll(fd, bytes) || fsync(fd) != 0)
        ThrowCannotWrite(shown, discard(true));
    if (close(fd) != 0)
        ThrowCannotWrite(shown, discard(false));
    if (std::rename(temporary.c_str(), target.c_str()) != 0)
        ThrowCannotCreate(shown, discard(false));
    SyncFolder(folder);
}

}  // namespace kivrel
