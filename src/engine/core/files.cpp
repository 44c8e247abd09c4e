#include "engine/core/files.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <system_error>

namespace lw {
namespace {

namespace fs = std::filesystem;

constexpr std::uintmax_t LARGEST_FILE = 64 << 20;

bool writeAndSync(const fs::path& path, std::span<const std::uint8_t> bytes) {
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (!file)
        return false;
    const bool written = (bytes.empty() || std::fwrite(bytes.data(), bytes.size(), 1, file) == 1) &&
                         std::fflush(file) == 0 && fsync(fileno(file)) == 0;
    return std::fclose(file) == 0 && written;
}

// Makes a rename survive a power cut. If this fails the file is still whole, so the failure is not reported.
void syncFolder(const fs::path& folder) {
    if (const int descriptor = open(folder.c_str(), O_RDONLY | O_DIRECTORY); descriptor >= 0) {
        fsync(descriptor);
        close(descriptor);
    }
}

fs::path findAssetFolder() {
    std::error_code ignored;
    const fs::path programFolder = fs::read_symlink("/proc/self/exe", ignored).parent_path();
    const fs::path beside = programFolder / "assets";
    return fs::exists(beside, ignored) ? beside : programFolder.parent_path() / "share" / "longwatch";
}

} // namespace

std::optional<std::vector<std::uint8_t>> readFile(const fs::path& path) {
    std::error_code failure;
    const std::uintmax_t size = fs::file_size(path, failure);
    if (failure || size > LARGEST_FILE)
        return std::nullopt;
    std::vector<std::uint8_t> bytes(size);
    if (!std::ifstream(path, std::ios::binary).read(reinterpret_cast<char*>(bytes.data()), std::streamsize(size)))
        return std::nullopt;
    return bytes;
}

void replaceFile(const fs::path& path, std::span<const std::uint8_t> bytes) {
    const fs::path temporary = path.string() + ".tmp";
    if (!writeAndSync(temporary, bytes) || std::rename(temporary.c_str(), path.c_str()) != 0) {
        const int cause = errno;
        unlink(temporary.c_str());
        throw std::system_error(cause, std::generic_category(), "cannot write " + path.string());
    }
    syncFolder(path.parent_path());
}

fs::path assetPath(std::string_view name) {
    static const fs::path folder = findAssetFolder();
    return folder / name;
}

} // namespace lw
