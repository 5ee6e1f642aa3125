// The RSA type of this class's interface belongs to the API of OpenSSL 1.1.1.
#define OPENSSL_API_COMPAT 10101

#include "hall/runtime/crypto/openssl_rsa.h"

#include <openssl/pem.h>
#include <openssl/rsa.h>
#include <unistd.h>

#include <memory>

#include "common/atomic_file.h"
#include "common/strings.h"
#include "hall/runtime/crypto/base64.h"
#include "hall/runtime/crypto/symmetry_encryption.h"

namespace {

constexpr int kKeyBits = 2048;
constexpr size_t kMaxPathLength = 255;
constexpr short kMaxSymmetricCipher = 4096;

template <class T, auto Free>
struct Deleter {
    void operator()(T* object) const { Free(object); }
};
template <class T, auto Free>
using Owned = std::unique_ptr<T, Deleter<T, Free>>;
using Key = Owned<RSA, RSA_free>;
using Stream = Owned<BIO, BIO_free>;

// Without this, OpenSSL would ask the terminal for the pass phrase of a protected key.
int NoPassPhrase(char*, int, int, void*) {
    return -1;
}

int WritePrivateKey(BIO* stream, const RSA* key) {
    return PEM_write_bio_RSAPrivateKey(stream, key, nullptr, nullptr, 0, nullptr, nullptr);
}

unsigned char* Raw(char* bytes) {
    return reinterpret_cast<unsigned char*>(bytes);
}

std::string ToBase64(std::string_view bytes) {
    unsigned length = Base64Length(bytes.size()) + 1;
    std::string text(length, '\0');
    base64_encode(common::AsBytes(bytes).data(), bytes.size(), Raw(text.data()), length);
    return text.erase(length);
}

std::string FromBase64(std::string_view text) {
    unsigned length = text.size() + 1;
    std::string bytes(length, '\0');
    base64_decode(common::AsBytes(text).data(), text.size(), Raw(bytes.data()), length);
    return bytes.erase(length);
}

}  // namespace

// All that differs between the two halves of the pair.
struct COpensslRSA::KeyKind {
    const char* name;
    common::FileAccess access;
    int (*write)(BIO*, const RSA*);
    RSA* (*read)(BIO*, RSA**, pem_password_cb*, void*);
    const char* readError;
    int (*apply)(int, const unsigned char*, unsigned char*, RSA*, int);
    const char* applyError;
};

const COpensslRSA::KeyKind COpensslRSA::kPublic{
    .name = "public",
    .access = common::FileAccess::Shared,
    .write = PEM_write_bio_RSAPublicKey,
    .read = PEM_read_bio_RSAPublicKey,
    .readError = "PEM_read_RSAPublicKey failed",
    .apply = RSA_public_encrypt,
    .applyError = "RSA_public_encrypt failed",
};

const COpensslRSA::KeyKind COpensslRSA::kPrivate{
    .name = "private",
    .access = common::FileAccess::OwnerOnly,
    .write = WritePrivateKey,
    .read = PEM_read_bio_RSAPrivateKey,
    .readError = "PEM_read_RSAPrivateKey failed",
    .apply = RSA_private_decrypt,
    .applyError = "RSA_private_decrypt failed",
};

int COpensslRSA::InitalKeyFile(const char* publicPath, const char* privatePath) {
    if (!publicPath || !privatePath) return Fail(-1, "a key path is NULL");
    m_publicPath = std::string_view(publicPath).substr(0, kMaxPathLength);
    m_privatePath = std::string_view(privatePath).substr(0, kMaxPathLength);
    return 0;
}

int COpensslRSA::GenPairKey() {
    const Key key(RSA_new());
    const Owned<BIGNUM, BN_free> exponent(BN_new());
    const bool ready = key && exponent && BN_set_word(exponent.get(), RSA_3);
    const int result = ready ? RSA_generate_key_ex(key.get(), kKeyBits, exponent.get(), nullptr) : 0;
    if (result != 1) return Fail(-1, common::Format("RSA_generate_key_ex failed, iRet = %d", result));

    // Half a new pair is no pair. The public half goes first, and is put back when the private one cannot follow.
    const std::optional<common::Bytes> oldPublic = common::ReadWholeFile(m_publicPath);
    if (SavePubKeyIntoFile(key.get()) != 0) return -1;
    if (SavePriKeyIntoFile(key.get()) == 0) return 0;
    if (oldPublic) {
        static_cast<void>(common::WriteFileAtomically(m_publicPath, *oldPublic, kPublic.access));
    } else {
        ::unlink(m_publicPath.c_str());
    }
    return -1;
}

int COpensslRSA::SavePriKeyIntoFile(const RSA* key) {
    return Save(kPrivate, m_privatePath, key);
}

int COpensslRSA::SavePubKeyIntoFile(const RSA* key) {
    return Save(kPublic, m_publicPath, key);
}

int COpensslRSA::Save(const KeyKind& kind, const std::string& path, const RSA* key) {
    if (!key) return Fail(-1, "pRsa is NULL");
    const Stream stream(BIO_new(BIO_s_secmem()));
    char* text = nullptr;
    const long length = stream && kind.write(stream.get(), key) ? BIO_get_mem_data(stream.get(), &text) : 0;
    if (length > 0 && common::WriteFileAtomically(path, common::ByteView(Raw(text), length), kind.access)) return 0;
    return Fail(-2, common::Format("create file %s failed!", path.c_str()));
}

std::optional<std::string> COpensslRSA::Apply(const KeyKind& kind, const std::string& path, std::string_view block) {
    const Stream file(BIO_new_file(path.c_str(), "rb"));
    if (!file) return Fail(std::nullopt, common::Format("open %s key file error, path is %s", kind.name, path.c_str()));
    const Key key(kind.read(file.get(), nullptr, NoPassPhrase, nullptr));
    if (!key) return Fail(std::nullopt, kind.readError);

    const int size = RSA_size(key.get());
    if (std::ssize(block) < size) return Fail(std::nullopt, "the block is shorter than the key");
    std::string result(size, '\0');
    if (kind.apply(size, common::AsBytes(block).data(), Raw(result.data()), key.get(), RSA_NO_PADDING) != size) {
        return Fail(std::nullopt, kind.applyError);
    }
    return result;
}

std::optional<std::string> COpensslRSA::PublicEncrypt(std::string_view block) {
    return Apply(kPublic, m_publicPath, block);
}

std::optional<std::string> COpensslRSA::PrivateDecrypt(std::string_view block) {
    return Apply(kPrivate, m_privatePath, block);
}

std::optional<std::string> COpensslRSA::PublicEncryptBase64(std::string_view block) {
    const auto cipher = PublicEncrypt(block);
    return cipher ? std::optional(ToBase64(*cipher)) : std::nullopt;
}

std::optional<std::string> COpensslRSA::PrivateDecryptBase64(std::string_view text) {
    return PrivateDecrypt(FromBase64(text));
}

int COpensslRSA::SymmetricEncBase64(const char* in, short inLen, char* out, short& outLen, const char* key) {
    char cipher[kMaxSymmetricCipher];
    short length = kMaxSymmetricCipher;
    const int result =
        CSymmetryEncryption::EncryptData(CSymmetryEncryption::kChainedTea, key, in, inLen, cipher, &length);
    if (result != 0) return Fail(-1, common::Format("EncryptData error!iRet = %d", result));

    const std::string text = ToBase64(std::string_view(cipher, length));
    if (!out || std::ssize(text) >= outLen) return Fail(-2, "base64_encode failed!");
    std::copy_n(text.c_str(), text.size() + 1, out);
    outLen = static_cast<short>(text.size());
    return 0;
}

int COpensslRSA::SymmetricDecBase64(const char* in, short inLen, char* out, short& outLen, const char* key) {
    const std::string cipher = in && inLen > 0 ? FromBase64(std::string_view(in, inLen)) : std::string();
    if (cipher.empty()) return Fail(-1, "base64_decode failed!");
    const int result = CSymmetryEncryption::DecryptData(CSymmetryEncryption::kChainedTea, key, cipher.data(),
                                                        static_cast<short>(cipher.size()), out, &outLen);
    return result == 0 ? 0 : Fail(-2, common::Format("DecryptData error!iRet = %d", result));
}
