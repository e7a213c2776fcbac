/*
 * Checks how the results of an analysed frame become text and how that text reaches the disk. The
 * first tests compare lines built in memory; the later ones save into a temporary folder and look
 * at bytes, mode, owner, links and leftovers. The failing saves compare a snapshot of the folder
 * taken before with one taken after, since a refused or broken save must leave the old file as it
 * was. Expected sizes follow from the layout: two table columns per column line, four rows per
 * storey plus a heading row, and 12 characters a cell.
 */
#include "results/TextExport.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "model/Analysis.h"
#include "results/ResultTable.h"
#include "runtime/Errors.h"
#include "support/Frames.h"

namespace kivrel {
namespace {

namespace fs = std::filesystem;
using testing_support::UniformFrame;

// The analysis has to run before the table is filled, because the cells show its moments and
// shears. With 2 column lines and 1 storey the result is 5 lines of 48 characters.
std::vector<std::string> LinesOf(int columnLines, int storeys) {
    FrameModel frame = UniformFrame(columnLines, storeys, 4.0, 3.0, 1000.0);
    RunAnalysis(frame);
    MemoryTable table;
    FillResultTable(frame, table, '.');
    return BuildResultLines(table);
}

// Binary mode keeps CR LF as it stands on the disk. A file that cannot be opened reads as an empty
// string, not as an error, so callers that care must check that it exists.
std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The stream is a temporary that closes at the end of the statement, so the text is in the file
// when the function returns. Former content is dropped.
void WriteFile(const fs::path& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
}

// Compares with tests/data/<name>; a mismatch leaves <name>.out in the
// working directory (the build folder) for diff.
void ExpectGolden(const std::string& actual, const std::string& name) {
    const char* data = std::getenv("KIVREL_TEST_DATA");
    // The environment variable wins over the folder compiled in, so the tests can run against
    // other data without a rebuild.
    if (data == nullptr)
        data = KIVREL_TEST_DATA_DEFAULT;
    const fs::path golden = fs::path(data) / name;
    // Without this check a missing golden file would be compared as empty text. A failed ASSERT
    // leaves only this helper; the calling test goes on.
    ASSERT_TRUE(fs::exists(golden)) << golden;
    if (actual == ReadFile(golden))
        return;
    // Made absolute so that the printed diff command also works from another folder.
    const fs::path out = fs::absolute(name + ".out");
    WriteFile(out, actual);
    ADD_FAILURE() << "differs from the golden file: diff " << golden << " " << out;
}

TEST(BuildResultLines, SmallestFrameLines) {
    const std::vector<std::string> lines = LinesOf(2, 1);
    // Cells are right-aligned in 12 characters: "1" has 11 blanks before it, a nine-character
    // value three more than an empty cell's 12, hence 15. The values can be checked by hand: 1000
    // shared by two columns gives V=500, M = 500 × 3 / 2 = 750 at the column ends, and V = 2 × 750
    // / 4 = 375 in the beam.
    const std::string b11(11, ' '), b12(12, ' '), b15(15, ' ');
    EXPECT_EQ(lines, (std::vector<std::string>{
                         std::string(23, ' ') + "1" + b11 + "-" + b11 + "2",
                         b11 + "1" + b15 + "M=750.000" + b12,
                         std::string(27, ' ') + "V=375.000" + b12,
                         b15 + "M=750.000" + b15 + "M=750.000",
                         b15 + "V=500.000" + b15 + "V=500.000",
                     }));
}

TEST(BuildResultLines, LongTextWidensOnlyItsLine) {
    FrameModel frame = UniformFrame(2, 1, 4.0, 3.0, 1000.0);
    RunAnalysis(frame);
    MemoryTable table;
    FillResultTable(frame, table, '.');
    table.SetCell(2, 1, "M=1000000.000");
    const std::vector<std::string> lines = BuildResultLines(table);
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_EQ(lines[1], std::string(11, ' ') + "1" + std::string(12, ' ') + "M=1000000.000" +
                            std::string(12, ' '));
    EXPECT_EQ(lines[1].size(), 49u);
    for (std::size_t k : {0u, 2u, 3u, 4u})
        EXPECT_EQ(lines[k].size(), 48u) << "line " << k;
}

// For paper the columns widen instead: a cell of 12 characters or more
// widens its column, every line alike, to one blank more than the cell.
TEST(BuildTableLines, ShortCellsAsTheResultFileLongOnesWidenTheirColumn) {
    FrameModel frame = UniformFrame(3, 2, 4.0, 3.0, 1000.0);
    RunAnalysis(frame);
    MemoryTable table;
    FillResultTable(frame, table, '.');
    const std::vector<std::size_t> widths = TableColumnWidths(table);
    // The cells of this frame all leave a blank within 12 characters, so no column widens and both
    // builders must give the same lines.
    EXPECT_EQ(widths, std::vector<std::size_t>(static_cast<std::size_t>(table.ColCount()), 12));
    EXPECT_EQ(BuildTableLines(table, widths), BuildResultLines(table));

    // 15 characters, so column 2 becomes 16 wide.
    table.SetCell(2, 1, "M=175000000.000");
    table.SetCell(3, 3, "V=1000000.000");  // 13 characters
    table.SetCell(4, 2, "M=12345.6789");   // 12: the result file leaves it no blank
    const std::vector<std::size_t> wide = TableColumnWidths(table);
    // Columns without a long cell stay at the minimum of 12. The six widths 12, 12, 16, 14, 13 and
    // 12 add up to 79, the length expected of each line below.
    std::vector<std::size_t> expected(static_cast<std::size_t>(table.ColCount()), 12);
    expected[2] = 16;
    expected[3] = 14;
    expected[4] = 13;
    EXPECT_EQ(wide, expected);
    const std::vector<std::string> lines = BuildTableLines(table, wide);
    std::size_t total = 0;
    for (std::size_t w : wide)
        total += w;
    for (int r = 0; r < table.RowCount(); ++r) {
        const std::string& line = lines[static_cast<std::size_t>(r)];
        // Fatal, because the substr calls below cut fields at offsets up to this length.
        ASSERT_EQ(line.size(), total) << r;
        // Every cell right-aligned in its column with a blank before it.
        std::size_t end = 0;
        for (int c = 0; c < table.ColCount(); ++c) {
            const std::size_t width = wide[static_cast<std::size_t>(c)];
            const std::string cell = table.Cell(c, r);
            const std::string field = line.substr(end, width);
            // The width is at least one more than the cell, so the subtraction cannot wrap around
            // and the padding holds at least one blank.
            EXPECT_EQ(field, std::string(width - cell.size(), ' ') + cell) << r << " " << c;
            end += width;
        }
    }
}

TEST(ResultFileText, EveryLineEndsWithCrLf) {
    // An empty line still gets its line end, blanks within a line are kept, and no lines at all
    // give an empty file rather than a lone CR LF.
    EXPECT_EQ(ResultFileText({"a", "", " b "}), "a\r\n\r\n b \r\n");
    EXPECT_EQ(ResultFileText({}), "");
}

// A fresh folder per test, removed afterwards even when a test took away its
// write permission.
class ExportFolder : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp replaces the six X in place, so it needs a writable string, and dir_ takes the
        // name only after the call.
        std::string pattern = (fs::path(::testing::TempDir()) / "kivrel-export-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr) << std::strerror(errno);
        dir_ = pattern;
    }
    void TearDown() override {
        // The error code overloads keep a failing clean-up from throwing out of TearDown.
        std::error_code ec;
        // Removing an entry takes write permission on the folder that holds it, so folders get it
        // back and files need nothing. The permission is added before the iterator steps into the
        // folder. Links are passed over because fs::permissions would follow them.
        for (auto it = fs::recursive_directory_iterator(dir_, ec);
             it != fs::recursive_directory_iterator(); it.increment(ec))
            if (it->is_directory(ec) && !it->is_symlink(ec))
                fs::permissions(it->path(), fs::perms::owner_all, fs::perm_options::add, ec);
        // The iterator visits what lies below dir_ but not dir_ itself.
        fs::permissions(dir_, fs::perms::owner_all, fs::perm_options::add, ec);
        fs::remove_all(dir_, ec);
    }

    // Every entry below the folder with its kind, mode and content.
    std::map<std::string, std::string> Snapshot() const {
        // Keyed by relative path and sorted, so two snapshots compare equal whatever order the
        // file system lists the entries in.
        std::map<std::string, std::string> entries;
        for (const fs::directory_entry& entry : fs::recursive_directory_iterator(dir_)) {
            struct stat st {};
            // lstat describes a link itself, where stat would describe the file it points to.
            // st_mode holds both the kind and the permission bits, so a link replaced by a regular
            // file shows up as a difference.
            lstat(entry.path().c_str(), &st);
            std::string what = std::to_string(st.st_mode) + " ";
            if (S_ISREG(st.st_mode))
                what += ReadFile(entry.path());
            else if (S_ISLNK(st.st_mode))
                what += fs::read_symlink(entry.path()).string();
            entries[entry.path().lexically_relative(dir_).string()] = what;
        }
        return entries;
    }

    fs::path dir_;
};

// One frame size with its golden file and the size in bytes, which is rows × (12 × table columns +
// 2 for CR LF): 5 × 50 = 250 for 2x1 and 9 × 74 = 666 for 3x2.
struct GoldenCase {
    const char* name;
    int columnLines;
    int storeys;
    std::size_t bytes;
};

class GoldenExport : public ExportFolder, public ::testing::WithParamInterface<GoldenCase> {};

TEST_P(GoldenExport, SavedFileMatchesByteForByte) {
    const GoldenCase& c = GetParam();
    const fs::path target = dir_ / "Kivrel-Output.TXT";
    SaveResultLines(LinesOf(c.columnLines, c.storeys), target);
    // Read back from the disk, so the comparison covers the line ends and the writing as well as
    // the layout.
    const std::string saved = ReadFile(target);
    EXPECT_EQ(saved.size(), c.bytes);
    ExpectGolden(saved, c.name);
}

// GoogleTest finds this overload by its argument type and prints the name instead of the raw bytes
// of the struct.
void PrintTo(const GoldenCase& c, std::ostream* os) {
    *os << c.name;
}

const GoldenCase kGoldenCases[] = {
    {"result_2x1.txt", 2, 1, 250},
    {"result_3x2.txt", 3, 2, 666},
};

INSTANTIATE_TEST_SUITE_P(Frames, GoldenExport, ::testing::ValuesIn(kGoldenCases),
                         [](const ::testing::TestParamInfo<GoldenCase>& info) {
                             // Test names may hold only letters, digits and underscores, so the
                             // file name with its dot would not do.
                             return "Frame" + std::to_string(info.param.columnLines) + "x" +
                                    std::to_string(info.param.storeys);
                         });

TEST_F(ExportFolder, SecondSaveReplacesTheFirstEntirely) {
    const fs::path target = dir_ / "out.txt";
    // The long file comes first: 81 lines of 482 bytes, 39042 in all. If the second save merely
    // wrote over the start, the rest of them would remain after its 250 bytes.
    SaveResultLines(LinesOf(20, 20), target);
    EXPECT_EQ(fs::file_size(target), 81u * (40u * 12u + 2u));
    SaveResultLines(LinesOf(2, 1), target);
    ExpectGolden(ReadFile(target), "result_2x1.txt");
    EXPECT_EQ(Snapshot().size(), 1u) << "a temporary file was left behind";
}

TEST_F(ExportFolder, NewFileGetsTheUmaskModeAndAnExistingFileKeepsItsMode) {
    // A new file asks for 0666, from which the mask 027 takes away the group's write bit and all
    // bits of others, leaving 0640. The mask belongs to the whole process, so it is put back right
    // after the save.
    const mode_t old = umask(027);
    SaveResultLines({"x"}, dir_ / "new.txt");
    umask(old);
    EXPECT_EQ(fs::status(dir_ / "new.txt").permissions(), static_cast<fs::perms>(0640));

    WriteFile(dir_ / "old.txt", "old");
    // An uncommon mode on purpose: a file made afresh under the usual mask 022 would have 0644 and
    // give itself away.
    fs::permissions(dir_ / "old.txt", static_cast<fs::perms>(0604));
    SaveResultLines({"x"}, dir_ / "old.txt");
    EXPECT_EQ(fs::status(dir_ / "old.txt").permissions(), static_cast<fs::perms>(0604));
    EXPECT_EQ(ReadFile(dir_ / "old.txt"), "x\r\n");
}

TEST_F(ExportFolder, SymlinkKeepsPointingAtTheReplacedFile) {
    fs::create_directory(dir_ / "real");
    WriteFile(dir_ / "real" / "out.txt", "old");
    // A relative link target is resolved from the folder of the link, here dir_, not from the
    // working directory.
    fs::create_symlink("real/out.txt", dir_ / "link.txt");
    SaveResultLines({"new"}, dir_ / "link.txt");
    EXPECT_TRUE(fs::is_symlink(dir_ / "link.txt"));
    EXPECT_EQ(ReadFile(dir_ / "real" / "out.txt"), "new\r\n");
    // The three entries are the folder real, the file in it and the link.
    EXPECT_EQ(Snapshot().size(), 3u) << "a temporary file was left behind";
}

TEST_F(ExportFolder, ReplacedFileKeepsItsOwner) {
    if (geteuid() != 0)
        GTEST_SKIP() << "only root can give a file to another owner";
    const fs::path target = dir_ / "out.txt";
    WriteFile(target, "old");
    // The numbers need not belong to existing accounts. A file newly made by root would belong to
    // root, so the save has to carry the owner and the group over.
    ASSERT_EQ(chown(target.c_str(), 4242, 4343), 0) << std::strerror(errno);
    SaveResultLines({"new"}, target);
    struct stat st {};
    ASSERT_EQ(stat(target.c_str(), &st), 0);
    EXPECT_EQ(st.st_uid, 4242u);
    EXPECT_EQ(st.st_gid, 4343u);
}

TEST_F(ExportFolder, RelativePathIsShownInFull) {
    const fs::path cwd = fs::current_path();
    // The working directory belongs to the whole process. It is put back before the check, so
    // later tests start from the usual place.
    fs::current_path(dir_);
    // Stays empty when nothing is thrown, which then fails the comparison.
    std::string message;
    try {
        SaveResultLines({"x"}, "missing/out.txt");
    } catch (const FileError& e) {
        message = e.what();
    }
    fs::current_path(cwd);
    EXPECT_EQ(message, "Cannot create file \"" + (dir_ / "missing/out.txt").string() +
                           "\". No such file or directory");
}

// One way for a save to be refused. The preparing lambdas capture nothing, so they convert to the
// plain function pointer.
struct FailureCase {
    const char* name;
    // Prepares the folder and returns the target, relative to it.
    std::string (*prepare)(const fs::path& dir);
    const char* reason;
    // A path, relative to the folder, that must not be writable for the case
    // to mean anything; root writes everywhere.
    const char* unwritable;
};

void PrintTo(const FailureCase& c, std::ostream* os) {
    *os << c.name;
}

const FailureCase kFailureCases[] = {
    {"MissingFolder", [](const fs::path&) { return std::string("missing/out.txt"); },
     "No such file or directory", nullptr},
    {"PathThroughRegularFile",
     [](const fs::path& dir) {
         WriteFile(dir / "plain.txt", "plain");
         return std::string("plain.txt/out.txt");
     },
     "Not a directory", nullptr},
    {"TargetIsFolder",
     [](const fs::path& dir) {
         fs::create_directory(dir / "sub");
         // Gives the snapshot something inside the folder that a wrong replacement would lose.
         WriteFile(dir / "sub" / "inside.txt", "inside");
         return std::string("sub");
     },
     "Is a directory", nullptr},
    {"ReadOnlyFile",
     [](const fs::path& dir) {
         WriteFile(dir / "out.txt", "old text");
         // The folder stays writable, so renaming a new file over this one would succeed. The
         // refusal therefore has to come from the permission of the file itself.
         fs::permissions(dir / "out.txt", static_cast<fs::perms>(0444));
         return std::string("out.txt");
     },
     "Permission denied", "out.txt"},
    {"FolderWithoutWritePermission",
     [](const fs::path& dir) {
         fs::create_directory(dir / "locked");
         WriteFile(dir / "locked" / "out.txt", "old text");
         // The reverse case: out.txt may be written, but no entry can be made or replaced in its
         // folder. Set last, since the file could not be created afterwards.
         fs::permissions(dir / "locked", static_cast<fs::perms>(0555));
         return std::string("locked/out.txt");
     },
     "Permission denied", "locked"},
};

class SaveFailure : public ExportFolder, public ::testing::WithParamInterface<FailureCase> {};

TEST_P(SaveFailure, ThrowsCannotCreateAndChangesNothing) {
    const FailureCase& c = GetParam();
    // The preparation runs first because the permission check and the snapshot below need its
    // files in place.
    const fs::path target = dir_ / c.prepare(dir_);
    // AT_EACCESS asks for the effective user, the one that counts when a file is opened; plain
    // access would ask for the real one.
    if (c.unwritable != nullptr &&
        faccessat(AT_FDCWD, (dir_ / c.unwritable).c_str(), W_OK, AT_EACCESS) == 0)
        GTEST_SKIP() << c.unwritable << " stays writable for this user (root?)";
    const auto before = Snapshot();
    try {
        SaveResultLines(LinesOf(3, 2), target.string());
        ADD_FAILURE() << "no error";
    } catch (const FileError& e) {
        EXPECT_EQ(std::string(e.what()),
                  "Cannot create file \"" + target.string() + "\". " + c.reason);
    }
    EXPECT_EQ(Snapshot(), before);
}

INSTANTIATE_TEST_SUITE_P(Targets, SaveFailure, ::testing::ValuesIn(kFailureCases),
                         [](const ::testing::TestParamInfo<FailureCase>& info) {
                             return std::string(info.param.name);
                         });

// Runs the save in a child whose files may not grow beyond `limit` bytes, as
// on a disk that fills up; returns the message it failed with.
std::string SaveWithFileSizeLimit(const std::vector<std::string>& lines, const fs::path& target,
                                  rlim_t limit) {
    // The child cannot hand its string back through memory, so the message travels through this
    // pipe. The limit is set in a child because a lowered hard limit cannot be raised again
    // without privileges and would hamper the later tests.
    int channel[2];
    if (pipe(channel) != 0)
        return std::string("pipe: ") + std::strerror(errno);
    const pid_t child = fork();
    if (child == 0) {
        close(channel[0]);
        std::string message = "no error";
        // By default this signal kills a process that writes beyond the limit. Ignored, it lets
        // the write fail with EFBIG, whose text is "File too large".
        signal(SIGXFSZ, SIG_IGN);
        const rlimit size{limit, limit};
        if (setrlimit(RLIMIT_FSIZE, &size) != 0) {
            message = std::string("setrlimit: ") + std::strerror(errno);
        } else {
            try {
                SaveResultLines(lines, target.string());
            } catch (const FileError& e) {
                message = e.what();
            } catch (...) {
                message = "another exception";
            }
        }
        const ssize_t written = write(channel[1], message.data(), message.size());
        // _exit skips the exit handlers and the buffered output copied from the parent, which
        // would otherwise run or appear twice.
        _exit(written == static_cast<ssize_t>(message.size()) ? 0 : 1);
    }
    // While the parent holds its own write end open, the read loop below would never see the end
    // of the data.
    close(channel[1]);
    if (child < 0) {
        close(channel[0]);
        return std::string("fork: ") + std::strerror(errno);
    }
    std::string message;
    char buffer[256];
    ssize_t n;
    // Reads until the child has closed its end, and waits for it only afterwards; a child blocked
    // on a full pipe would never exit.
    while ((n = read(channel[0], buffer, sizeof buffer)) > 0)
        message.append(buffer, static_cast<std::size_t>(n));
    close(channel[0]);
    int status = 0;
    waitpid(child, &status, 0);
    // A child that crashed or could not send its whole message makes the text differ from any
    // expected one.
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        message += " (child did not exit cleanly)";
    return message;
}

TEST_F(ExportFolder, FullDiskLeavesTheOldFileAsItWas) {
    const fs::path target = dir_ / "out.txt";
    SaveResultLines(LinesOf(2, 1), target);
    // The old file has 250 bytes. The new one needs 39042 and stops at 4000, so the failure comes
    // in the middle of writing and the message says write instead of create.
    const auto before = Snapshot();
    // Room for the start of the 20 by 20 file, not for all of it.
    EXPECT_EQ(SaveWithFileSizeLimit(LinesOf(20, 20), target, 4000),
              "Cannot write file \"" + target.string() + "\". File too large");
    EXPECT_EQ(Snapshot(), before);
    ExpectGolden(ReadFile(target), "result_2x1.txt");
}

}  // namespace
}  // namespace kivrel
