// Memory-to-memory compression. `dstLen` carries the capacity in and the size out; results are
// zlib's codes, 0 for success.
#pragma once

namespace LxGame {

enum class enmMemCompressType { Zlib = 1, Pluggable = 2 };

class ICompresser {
public:
    static constexpr int kUnsupportedType = -1;

    virtual ~ICompresser() = default;

    virtual int Compress(const unsigned char* src, unsigned long srcLen, unsigned char* dst, unsigned long& dstLen,
                         enmMemCompressType type = enmMemCompressType::Zlib) = 0;
    virtual int DeCompress(const unsigned char* src, unsigned long srcLen, unsigned char* dst, unsigned long& dstLen,
                           enmMemCompressType type = enmMemCompressType::Zlib) = 0;
    // 0 when the method cannot tell, as zlib cannot.
    virtual unsigned long GetDeCompressSize(const unsigned char* src, unsigned long srcLen,
                                            enmMemCompressType type) = 0;
};

class CCompresser : public ICompresser {
public:
    CCompresser() = default;
    explicit CCompresser(ICompresser* pluggable) : m_pluggable(pluggable) {}

    int Compress(const unsigned char* src, unsigned long srcLen, unsigned char* dst, unsigned long& dstLen,
                 enmMemCompressType type = enmMemCompressType::Zlib) override;
    int DeCompress(const unsigned char* src, unsigned long srcLen, unsigned char* dst, unsigned long& dstLen,
                   enmMemCompressType type = enmMemCompressType::Zlib) override;
    unsigned long GetDeCompressSize(const unsigned char* src, unsigned long srcLen, enmMemCompressType type) override;

private:
    bool UsesPluggable(enmMemCompressType type) const;

    ICompresser* m_pluggable = nullptr;
};

}  // namespace LxGame
