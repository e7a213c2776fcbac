/*
 * Checks that bytes saved to a file come back unchanged and that reading reports its failures in
 * the system's words. The fixture gives each test a folder of its own, and its helper turns a
 * FileError into text that can be compared.
 */
#include "runtime/FileBytes.h"

#include <stdlib.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "runtime/Errors.h"

namespace kivrel {
namespace {

namespace fs = std::filesystem;

// The replacing itself (modes, links, full disks, refusals) is tested through
// SaveResultLines in tests/results; here only what the bytes go through.
class FileBytes : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (fs::path(::testing::TempDir()) / "kivrel-bytes-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        dir_ = pattern;
    }
    void TearDown() override {
        std::error_code ec;
        fs::remove_all(dir_, ec);
    }

    // Catches FileError alone, so an exception of another type still fails the test.
    static std::string ErrorOf(const std::string& path, std::size_t limit) {
        try {
            ReadFileBytes(path, limit);
        } catch (const FileError& e) {
            return e.what();
        }
        return "no error";
    }

    fs::path dir_;
};

TEST_F(FileBytes, SavedBytesReadBackUnchanged) {
    const std::string path = (dir_ / "f").string();
    // The explicit length keeps the zero byte in the middle from ending the string. It also takes
    // in the literal's closing zero: 11 characters and one more.
    const std::string bytes("a\nb\r\n\0\xFF end", 12);
    SaveFileBytes(path, bytes);
    // A limit equal to the size is enough; the same holds for 0 and an empty file.
    EXPECT_EQ(ReadFileBytes(path, bytes.size()), bytes);
    SaveFileBytes(path, "");
    EXPECT_EQ(ReadFileBytes(path, 0), "");
    EXPECT_EQ(fs::file_size(path), 0u);
}

TEST_F(FileBytes, ReadFailuresCarryTheSystemsText) {
    const std::string path = (dir_ / "f").string();
    std::ofstream(path) << "12345";
    EXPECT_EQ(ReadFileBytes(path, 5), "12345");
    EXPECT_EQ(ErrorOf(path, 4), "File too large: it holds more than 4 bytes, the most read");
    // The singular "byte" is part of what is checked.
    EXPECT_EQ(ErrorOf(path, 1), "File too large: it holds more than 1 byte, the most read");
    EXPECT_EQ(ErrorOf((dir_ / "missing").string(), 100), "No such file or directory");
    EXPECT_EQ(ErrorOf(dir_.string(), 100), "Is a directory");
}

}  // namespace
}  // namespace kivrel
