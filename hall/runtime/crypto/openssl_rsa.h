// An RSA key pair in two PKCS#1 PEM files, and single raw blocks enciphered with it. There is no padding: a block
// has exactly the key's size, a value below its modulus, and whatever randomness the caller puts in.
#pragma once

#include <openssl/types.h>

#include <optional>
#include <string>
#include <string_view>

// A result of 0 is success. Every failure leaves its reason in GetError.
class COpensslRSA {
public:
    const std::string& GetError() const { return m_error; }

    // -1 for a null path.
    int InitalKeyFile(const char* publicPath, const char* privatePath);
    // Writes a new 2048-bit pair; -1 on failure, which leaves the old pair.
    int GenPairKey();
    // -1 without a key, -2 when the file cannot be written. Only its owner may read the private key.
    int SavePriKeyIntoFile(const RSA* key);
    int SavePubKeyIntoFile(const RSA* key);

    // Bytes beyond one block are ignored; a shorter block fails.
    std::optional<std::string> PublicEncrypt(std::string_view block);
    std::optional<std::string> PrivateDecrypt(std::string_view block);
    std::optional<std::string> PublicEncryptBase64(std::string_view block);
    std::optional<std::string> PrivateDecryptBase64(std::string_view text);

    // The chained TEA mode as base64 text; `outLen` is the capacity on entry. -1 when the first step fails, -2 when
    // the second does, as when the text and its terminator do not fit.
    int SymmetricEncBase64(const char* in, short inLen, char* out, short& outLen, const char* key);
    int SymmetricDecBase64(const char* in, short inLen, char* out, short& outLen, const char* key);

private:
    struct KeyKind;
    static const KeyKind kPublic;
    static const KeyKind kPrivate;

    int Save(const KeyKind& kind, const std::string& path, const RSA* key);
    std::optional<std::string> Apply(const KeyKind& kind, const std::string& path, std::string_view block);
    template <class Result>
    Result Fail(Result result, const std::string& error) {
        m_error = error;
        return result;
    }

    std::string m_error;
    std::string m_publicPath;
    std::string m_privatePath;
};
