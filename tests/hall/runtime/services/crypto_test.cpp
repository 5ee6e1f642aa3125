/*
 * Checks the hashes, the symmetric cipher and the compressor by comparing them with the common
 * code, with known values and with their own round trips. Several calls take a length that is the
 * buffer's capacity on the way in and the size of the result on the way out, so the tests set it
 * anew where a call depends on it. Failures are tested for what they leave behind as well: a hash
 * that cannot be made must be all zeros.
 */
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <future>

#include "common/bytes.h"
#include "common/tea.h"
#include "hall/runtime/crypto/hashes.h"
#include "hall/runtime/crypto/symmetry_crypt.h"
#include "hall/runtime/files/compresser.h"
#include "tests/support/files/temp_dir.h"

namespace LxGame {
namespace {

using common::AsBytes;
using common::Bytes;

TEST(Hashes, FileHashCoversEveryChunkAndIsZeroForAnUnreadableFile) {
    const test::TempDir dir;
    // 9003 bytes with a different tail: losing or repeating a piece, above all the short last one,
    // would change the digest.
    const std::string content = std::string(9000, 'k') + "end";
    common::Md5::Digest digest;
    EXPECT_TRUE(CMd5Hash().MD5HashFile(digest.data(), dir.Write("a", content).c_str()));
    EXPECT_EQ(digest, common::Md5::Of(content));

    // A missing file and a directory: neither can be read as a file.
    for (const std::string& path : {dir.File("missing"), dir.Path()}) {
        // Filled with ones first, so the zeros expected below can only come from the failing call.
        digest.fill(1);
        EXPECT_FALSE(GetFileHash(path.c_str(), digest.data()));
        EXPECT_EQ(digest, common::Md5::Digest{});
    }
}

// A downloaded item in the save folder may be a FIFO that nobody writes: the hash must not wait for a writer.
TEST(Hashes, FileHashOfAFifoIsZeroWithoutWaiting) {
    const test::TempDir dir;
    const std::string fifo = dir.File("fifo");
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    common::Md5::Digest digest;
    digest.fill(1);
    // Runs on another thread, so a hash that blocks can be noticed here instead of hanging the
    // test.
    auto hashed = std::async(std::launch::async, [&] { return GetFileHash(fifo.c_str(), digest.data()); });
    // After five seconds the hash counts as stuck. It has to be released before going on, because
    // get() and the destructor of an std::async future both wait for the thread.
    if (hashed.wait_for(std::chrono::seconds(5)) != std::future_status::ready) {
        ::close(::open(fifo.c_str(), O_WRONLY | O_NONBLOCK));  // lets the waiting open go on
        ADD_FAILURE() << "the hash waits for a writer";
    }
    EXPECT_FALSE(hashed.get());
    EXPECT_EQ(digest, common::Md5::Digest{});
}

TEST(Hashes, CrcGivesTheStandardCheckValueInPieces) {
    const auto* digits = AsBytes("123456789").data();
    // The first argument is the CRC so far: hashing "1234" and then "56789" from that result
    // equals hashing all nine digits at once.
    EXPECT_EQ(CRC32(CRC32(0, digits, 4), digits + 4, 5), 0xCBF43926);
    // With no data or a negative length, the starting value comes back unchanged.
    EXPECT_EQ(CRC32(7, nullptr, 3), 7u);
    EXPECT_EQ(CRC32(7, digits, -1), 7u);
}

TEST(SymmetryCrypt, HonoursTheCapacityAndKeepsTheModesApart) {
    const common::tea::Key key = AsBytes("0123456789abcdef").first<16>();
    const auto plain = AsBytes("1234567");
    const CSymmetryCrypt crypt;
    // The ciphertext is longer than the plaintext, 24 bytes for 7, so its buffer is sized by
    // asking the class.
    Bytes cipher(crypt.GetEnCryptLength(7));
    Bytes out(7);
    int length = 0;
    crypt.SymEnCrypt(plain.data(), 7, key.data(), cipher.data(), length);
    EXPECT_EQ(length, 24);
    EXPECT_EQ(common::AsText(common::tea::Decrypt(cipher, key).value()), "1234567");

    // The assignment sets the capacity for this call: 6 bytes cannot hold the 7 of the plaintext.
    EXPECT_FALSE(crypt.SymDeCrypt(cipher.data(), 24, key.data(), out.data(), length = 6));
    EXPECT_FALSE(crypt.SymDeCrypt(cipher.data(), -8, key.data(), out.data(), length = 7));
    EXPECT_FALSE(crypt.SymDeCrypt(cipher.data(), 24, nullptr, out.data(), length));
    // Still uses the capacity set two calls earlier, so the refused calls must not have lowered
    // it.
    EXPECT_TRUE(crypt.SymDeCrypt(cipher.data(), 24, key.data(), out.data(), length));
    // The two modes do not mix: what the class encrypted is refused by the free function, which
    // reads only its own output below.
    EXPECT_FALSE(ek_symmetry_decrypt(cipher.data(), 24, key.data(), out.data(), &length));

    ek_symmetry_encrypt(plain.data(), 7, key.data(), cipher.data(), &length);
    EXPECT_TRUE(ek_symmetry_decrypt(cipher.data(), 24, key.data(), out.data(), &length));
    EXPECT_EQ(length, 7);
    EXPECT_EQ(common::AsText(out), "1234567");
}

TEST(Compresser, RestoresWhatItPackedAndReportsItsFailures) {
    constexpr int kZlibBufferError = -5;
    const Bytes plain(1000, 7);
    Bytes packed(100);
    Bytes restored(1000);
    // Goes in as the room in `packed` and comes out as the number of bytes used; unpacking needs
    // the latter.
    unsigned long packedSize = packed.size();
    // One byte short of the 1000 that were packed, so the first attempt must fail with zlib's
    // buffer error.
    unsigned long size = 999;
    CCompresser compresser;
    ASSERT_EQ(compresser.Compress(plain.data(), plain.size(), packed.data(), packedSize), 0);
    EXPECT_EQ(compresser.DeCompress(packed.data(), packedSize, restored.data(), size), kZlibBufferError);
    EXPECT_EQ(compresser.DeCompress(packed.data(), packedSize, restored.data(), size = 1000), 0);
    EXPECT_EQ(restored, plain);
    // This compression type is refused with -1, whatever the data.
    EXPECT_EQ(compresser.Compress(plain.data(), 1, packed.data(), packedSize, enmMemCompressType::Pluggable), -1);
}

}  // namespace
}  // namespace LxGame
