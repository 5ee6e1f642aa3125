#include "service/business/kel_business_base.h"

#include "common/byte_writer.h"

namespace Business {

bool CKelBusinessBase::BeforeStart(std::string& body) {
    if (!BeforeStartKel(m_request)) return false;
    vodZEP::KivOutputStream stream;
    m_request.doEncode(stream);
    common::ByteWriter framed;
    framed.U32(kel::kLengthPrefixSize + stream.bytes().size()).Put(stream.bytes());
    body = common::AsText(framed.View());
    return true;
}

bool CKelBusinessBase::OnReceivedBusinessData(const std::string& body) {
    kel::UniPacket reply;
    reply.requestId = s_nRequestId++;
    reply.decode(common::AsBytes(body).subspan(std::min(m_bodyOffset, body.size())));
    return OnReceivedKel(reply);
}

}  // namespace Business
