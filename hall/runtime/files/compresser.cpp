#include "hall/runtime/files/compresser.h"

#include <zlib.h>

namespace LxGame {

int CCompresser::Compress(const unsigned char* src, unsigned long srcLen, unsigned char* dst, unsigned long& dstLen,
                          enmMemCompressType type) {
    if (type == enmMemCompressType::Zlib) {
        return compress2(dst, &dstLen, src, srcLen, Z_BEST_COMPRESSION);
    }
    return UsesPluggable(type) ? m_pluggable->Compress(src, srcLen, dst, dstLen, type) : kUnsupportedType;
}

int CCompresser::DeCompress(const unsigned char* src, unsigned long srcLen, unsigned char* dst, unsigned long& dstLen,
                            enmMemCompressType type) {
    if (type == enmMemCompressType::Zlib) return uncompress(dst, &dstLen, src, srcLen);
    return UsesPluggable(type) ? m_pluggable->DeCompress(src, srcLen, dst, dstLen, type) : kUnsupportedType;
}

unsigned long CCompresser::GetDeCompressSize(const unsigned char* src, unsigned long srcLen, enmMemCompressType type) {
    return UsesPluggable(type) ? m_pluggable->GetDeCompressSize(src, srcLen, type) : 0;
}

bool CCompresser::UsesPluggable(enmMemCompressType type) const {
    return type == enmMemCompressType::Pluggable && m_pluggable;
}

}  // namespace LxGame
