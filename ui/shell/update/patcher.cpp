/*
 * Rebuilds a file by running a patch's list of steps over the old file. The Java entry point goes
 * through bspatch to Apply, which reads the header, opens the three blocks, loads the old file and
 * lets Rebuild consume the blocks in parallel. Failures travel up as empty optionals once a line
 * has been logged. The result is written only after it has been rebuilt completely in memory, so a
 * corrupt patch never touches the new path.
 */
#include "ui/shell/update/patcher.h"

#include <array>
#include <limits>
#include <optional>

#include "common/atomic_file.h"
#include "common/byte_reader.h"
#include "common/strings.h"
#include "platform/java/convert.h"
#include "platform/java/env.h"
#include "ui/shell/update/patch_block.h"

namespace update {
namespace {

using common::ByteReader;
using common::Bytes;

constexpr std::string_view kMagic = "BSDIFF40";
constexpr size_t kHeaderSize = 32;
// Three numbers of eight bytes each. The header holds three as well, after the eight characters of
// the magic.
constexpr size_t kStepSize = 24;
constexpr const char* kCorrupt = "Corrupt patch\n";

struct Header {
    int64_t controlLength;
    int64_t diffLength;
    int64_t newSize;
};

// Add so many diff bytes to the old file's, copy so many extra bytes, then move within the old file.
struct Step {
    int64_t diffLength;
    int64_t extraLength;
    int64_t seek;
};

// Each block has its own file handle and decompressor, so reading one does not move the position
// of the others.
struct Blocks {
    PatchBlock control;
    PatchBlock diff;
    PatchBlock extra;
};

// Lets a function that returns any kind of optional log and fail in one statement.
std::nullopt_t Fail(const std::string& message) {
    Report(message);
    return std::nullopt;
}

// Sign and magnitude, the sign in the top bit.
int64_t ReadNumber(ByteReader& reader) {
    constexpr uint64_t kSign = uint64_t{1} << 63;
    const uint64_t bits = reader.U64();
    const auto magnitude = static_cast<int64_t>(bits & ~kSign);
    // The limit keeps sums of lengths and positions far from overflowing 64 bits. The number is
    // still returned, so callers must look at the reader's Ok() before they use it. For example, a
    // magnitude of 5 with the top bit set gives -5.
    if (magnitude > std::numeric_limits<int32_t>::max()) reader.Fail();
    return bits & kSign ? -magnitude : magnitude;
}

int64_t ReadLength(ByteReader& reader) {
    const int64_t length = ReadNumber(reader);
    if (length < 0) reader.Fail();
    return length;
}

std::optional<Header> ReadHeader(const std::string& path) {
    const File file(std::fopen(path.c_str(), "rb"));
    if (!file) return Fail("fopen(" + path + ")");
    std::array<uint8_t, kHeaderSize> bytes;
    if (std::fread(bytes.data(), bytes.size(), 1, file.get()) != 1) {
        // A file that ends too early is a corrupt patch; anything else is a read error and is
        // logged with the path.
        return Fail(std::feof(file.get()) ? kCorrupt : "fread(" + path + ")");
    }

    ByteReader reader(bytes, common::ByteOrder::Little);
    if (reader.Text(kMagic.size()) != kMagic) reader.Fail();
    // The braces guarantee evaluation from left to right, so the fields are read in the order they
    // have in the file. ReadStep relies on the same rule.
    const Header header{ReadLength(reader), ReadLength(reader), ReadLength(reader)};
    if (!reader.Ok()) return Fail(kCorrupt);
    return header;
}

bool OpenBlocks(Blocks& blocks, const std::string& path, const Header& header) {
    // With a control length of 100 and a diff length of 50, the blocks start at 32, 132 and 182.
    const int64_t diffAt = kHeaderSize + header.controlLength;
    return blocks.control.Open(path, kHeaderSize) && blocks.diff.Open(path, diffAt) &&
           blocks.extra.Open(path, diffAt + header.diffLength);
}

std::optional<Step> ReadStep(PatchBlock& control) {
    Bytes bytes;
    // Nothing is logged here, because Rebuild reports the missing step.
    if (!control.AppendTo(bytes, kStepSize)) return std::nullopt;
    ByteReader reader(bytes, common::ByteOrder::Little);
    const Step step{ReadLength(reader), ReadLength(reader), ReadNumber(reader)};
    return reader.Ok() ? std::optional(step) : std::nullopt;
}

// Positions outside the old file add nothing.
void AddOldBytes(std::span<uint8_t> diff, const Bytes& old, int64_t position) {
    for (uint8_t& byte : diff) {
        // The sum wraps at 256, as the format needs: a diff byte of 250 and an old byte of 10 give
        // 4.
        if (position >= 0 && position < std::ssize(old)) byte += old[position];
        ++position;
    }
}

std::optional<Bytes> Rebuild(const Bytes& old, Blocks& blocks, int64_t newSize) {
    Bytes rebuilt;
    for (int64_t oldPosition = 0; std::ssize(rebuilt) < newSize;) {
        const std::optional<Step> step = ReadStep(blocks.control);
        // Checked before anything is appended, so the result can't outgrow the announced size:
        // with 90 of 100 bytes built, a step of 8 and 4 is refused. A step of two zero lengths
        // passes, but it still uses up 24 control bytes, so the loop ends at the latest with that
        // block.
        if (!step || step->diffLength + step->extraLength > newSize - std::ssize(rebuilt)) return Fail(kCorrupt);

        if (!blocks.diff.AppendTo(rebuilt, step->diffLength)) return Fail(kCorrupt);
        // The diff bytes already lie at the end of the result, and the old bytes are added to them
        // in place.
        AddOldBytes(std::span(rebuilt).last(step->diffLength), old, oldPosition);
        if (!blocks.extra.AppendTo(rebuilt, step->extraLength)) return Fail(kCorrupt);
        // Extra bytes don't count, as they have no counterpart in the old file. From position 100,
        // a step with 40 diff bytes, 10 extra bytes and a seek of -20 leads to 120.
        oldPosition += step->diffLength + step->seek;
    }
    return rebuilt;
}

std::optional<Bytes> Patched(const std::string& oldPath, const std::string& patchPath) {
    const std::optional<Header> header = ReadHeader(patchPath);
    Blocks blocks;
    // Whichever of the two failed has already logged why.
    if (!header || !OpenBlocks(blocks, patchPath, *header)) return std::nullopt;
    const std::optional<Bytes> old = common::ReadWholeFile(oldPath, nullptr, common::kPackageReadLimit);
    return old ? Rebuild(*old, blocks, header->newSize) : Fail(oldPath);
}

bool Apply(const std::string& oldPath, const std::string& newPath, const std::string& patchPath) {
    const std::optional<Bytes> rebuilt = Patched(oldPath, patchPath);
    if (!rebuilt) return false;
    const bool written = common::WriteFileAtomically(newPath, *rebuilt);
    if (!written) Report(newPath);
    return written;
}

std::string TakePath(JNIEnv* env, const char* role, jstring text) {
    std::string path = jni::ToString(env, text);
    Report(common::Format("%s:%s", role, path.c_str()));
    return path;
}

}  // namespace
}  // namespace update

int bspatch(int argc, const char* const* argv) {
    if (argc == 4) return update::Apply(argv[1], argv[2], argv[3]) ? 0 : 1;
    update::Report(common::Format("usage: %s oldfile newfile patchfile\n", argc > 0 ? argv[0] : ""));
    return 1;
}

extern "C" JNIEXPORT jint JNICALL Java_com_norvane_vistro_kestr_wexalDownloader_restoreApk(JNIEnv* env, jclass,
                                                                                           jstring oldApk,
                                                                                           jstring newApk,
                                                                                           jstring diffApk) {
    // The name is captured out here because inside the lambda __func__ would name the lambda's
    // call operator.
    return jni::Guard([&, name = __func__] {
        update::Report(name);
        const std::string oldPath = update::TakePath(env, "oldapk", oldApk);
        const std::string newPath = update::TakePath(env, "newapk", newApk);
        const std::string patchPath = update::TakePath(env, "diffapk", diffApk);
        // These pointers lead into the three strings above, which must therefore live until
        // bspatch returns.
        const char* const arguments[] = {"restoreApk", oldPath.c_str(), newPath.c_str(), patchPath.c_str()};
        // Java gets 1 for success and 0 for failure, the reverse of bspatch.
        return bspatch(std::size(arguments), arguments) == 0 ? 1 : 0;
    });
}
