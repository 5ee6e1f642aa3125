#include "hall/transport/packet/inner_message.h"

#include "hall/api/nox_logger.h"

namespace LxGame {
namespace {

constexpr size_t kLengthFieldSize = sizeof(uint16_t);

void LogDiscarded() {
    INoxLogger* log = GetNoxLoggerInstance();
    log->OutputErrLog("\n\n************************************");
    log->OutputErrLog("Length specified in package is bigger than total package size");
    log->OutputErrLog("Package is discarded!");
    log->OutputErrLog("************************************\n\n");
}

}  // namespace

size_t EncodeMessageHeader(IEncodeHelper& encoder, const _tagMsgHead& head) {
    const size_t start = encoder.GetCurrentPosition();
    encoder.Encode(head.command, head.type, head.sequence, head.firstByte, head.secondByte, head.firstWord,
                   head.secondWord);
    return encoder.GetCurrentPosition() - start;
}

size_t DecodeMessageHeader(IDecodeHelper& decoder, _tagMsgHead& head) {
    const size_t start = decoder.GetCurrentPosition();
    decoder.Decode(head.command, head.type, head.sequence, head.firstByte, head.secondByte, head.firstWord,
                   head.secondWord);
    return decoder.GetCurrentPosition() - start;
}

void EncodeBodyLength(IEncodeHelper& encoder) {
    encoder.EncodeInt16At(encoder.GetTotalEncodedLen() - kMessageHeadLength, kMessageHeadLength);
}

std::optional<std::span<const uint8_t>> DecodeBodyLength(IDecodeHelper& decoder) {
    const size_t stated = decoder.Read<uint16_t>();
    const std::span<const uint8_t> rest = decoder.GetRest();
    if (stated > decoder.GetTotalDecodeLen() + rest.size()) {
        LogDiscarded();
        return std::nullopt;
    }
    return rest.first(std::min(std::max(stated, kLengthFieldSize) - kLengthFieldSize, rest.size()));
}

}  // namespace LxGame
